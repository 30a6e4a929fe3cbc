// The stored settings: typed values, read-after-write, durable and atomic flushes, hostile files
// moved aside untouched, read-only stores read, keys kept as data.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/store/StoreFiles.h"
#include "engine/store/StoreLock.h"
#include "engine/store/UserDefault.h"
#include "temp_dir.h"

namespace {

using eng::StoreType;
using eng::UserDefault;

// The store is one instance for the whole process, so the fixture closes it before and after a
// test and gives the test its own directory and path. Opening is left to the test, since many
// first prepare the file. Error lines from the log are collected in errors_, where tests look for
// the reports they expect.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        store().close();
        path_ = dir_.file("UserDefault.sqlite");
        eng::setLogHook([this](eng::LogLevel level, const char*, const std::string& line) {
            if (level == eng::LogLevel::Error) errors_.push_back(line);
        });
    }
    // The store is closed while the hook is still set, so errors from that last flush still reach
    // errors_. The hook captures this fixture and has to be cleared before the fixture is gone.
    void TearDown() override {
        store().close();
        eng::clearLogHook();
    }
    static UserDefault& store() { return UserDefault::instance(); }
    // Closing writes what is pending, and opening reads the file again, so checks after this see
    // what was stored and not what was held in memory. A failed ASSERT here ends this helper, not
    // the calling test.
    void reopen() {
        store().close();
        ASSERT_TRUE(store().open(path_));
    }
    // Values as another connection (the host) sees them on disk.
    std::vector<std::string> diskKeys() const {
        sqlite3* db = nullptr;
        std::vector<std::string> keys;
        // The connection is read-only, so looking at the disk cannot create the file. A file that
        // does not open, or has no store table, gives an empty list.
        if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, "SELECT key FROM store ORDER BY key", -1, &stmt, nullptr);
            // stmt stays null when the prepare fails, for example because the table does not exist
            // yet.
            while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
                keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            sqlite3_finalize(stmt);
        }
        // SQLite usually hands out a connection even when opening fails, so it is closed on both
        // paths; closing null does nothing.
        sqlite3_close(db);
        return keys;
    }

    test::TempDir dir_;
    std::string path_;
    std::vector<std::string> errors_;
};

TEST_F(StoreTest, TypedValuesSurviveFlushAndReopen) {
    ASSERT_TRUE(store().open(path_));
    store().setIntegerForKey("BORN_NO_KEY_00", -1);
    store().setIntegerForKey("big", 2147483647);
    store().setFloatForKey("UDEF_SAVE_X_03", 123.456f);
    store().setFloatForKey("COUNT_DOWN_TIMER_15", -2.0f);
    store().setDoubleForKey("totalgameTime", 1234567.890123456789);
    // Read-after-write before any flush.
    EXPECT_EQ(store().getIntegerForKey("BORN_NO_KEY_00", 7), -1);
    EXPECT_EQ(store().getFloatForKey("UDEF_SAVE_X_03", 0), 123.456f);
    ASSERT_TRUE(store().flush());
    reopen();
    EXPECT_EQ(store().getIntegerForKey("BORN_NO_KEY_00", 7), -1);
    EXPECT_EQ(store().getIntegerForKey("big", 0), 2147483647);
    // Exact comparison is right here: a float widens to SQLite's 8-byte real and narrows back
    // without loss.
    EXPECT_EQ(store().getFloatForKey("UDEF_SAVE_X_03", 0), 123.456f);
    EXPECT_EQ(store().getFloatForKey("COUNT_DOWN_TIMER_15", 0), -2.0f);
    EXPECT_EQ(store().getDoubleForKey("totalgameTime", 0), 1234567.890123456789);
}

TEST_F(StoreTest, MissingKeyOrOtherTypeGivesTheDefault) {
    ASSERT_TRUE(store().open(path_));
    EXPECT_EQ(store().getIntegerForKey("LAST_YYYY", 1990), 1990);
    EXPECT_EQ(store().getFloatForKey("COUNT_DOWN_TIMER_00", -2.0f), -2.0f);
    store().setIntegerForKey("k", 5);
    // The stored 5 is not converted: asked for as a float or a double, the key counts as missing
    // and the caller's default comes back.
    EXPECT_EQ(store().getFloatForKey("k", 0.5f), 0.5f);
    EXPECT_EQ(store().getDoubleForKey("k", 0.25), 0.25);
    // Writing another type replaces the value and its type.
    store().setFloatForKey("k", 1.5f);
    EXPECT_EQ(store().getIntegerForKey("k", -9), -9);
    EXPECT_EQ(store().getFloatForKey("k", 0), 1.5f);
    ASSERT_TRUE(store().flush());
    // Repeats the check from the file, so the type must have been stored along with the value.
    reopen();
    EXPECT_EQ(store().getIntegerForKey("k", -9), -9);
    EXPECT_EQ(store().getFloatForKey("k", 0), 1.5f);
}

// The same number written under another type: the key takes the type written last, in the run and
// in the file, and the old type reads as absent.
TEST_F(StoreTest, SameNumberUnderAnotherTypeTakesTheNewType) {
    struct Case {
        StoreType first, then;
    };
    const Case cases[] = {{StoreType::Int, StoreType::Float},
                          {StoreType::Float, StoreType::Int},
                          {StoreType::Float, StoreType::Double},
                          {StoreType::Double, StoreType::Int}};
    // Both writes of a case use the number 5, so only the type differs. Reads pass -1 as the
    // default, which makes a key found (5) and a key absent under that type (-1) easy to tell
    // apart.
    auto write = [](const std::string& key, StoreType type) {
        if (type == StoreType::Int) store().setIntegerForKey(key, 5);
        if (type == StoreType::Float) store().setFloatForKey(key, 5.0f);
        if (type == StoreType::Double) store().setDoubleForKey(key, 5.0);
    };
    auto read = [](const std::string& key, StoreType type) -> double {
        if (type == StoreType::Int) return store().getIntegerForKey(key, -1);
        if (type == StoreType::Float) return store().getFloatForKey(key, -1.0f);
        return store().getDoubleForKey(key, -1.0);
    };
    ASSERT_TRUE(store().open(path_));
    auto keyOf = [](const Case& c) {
        return std::string(eng::storeTypeName(c.first)) + "_then_" + eng::storeTypeName(c.then);
    };
    for (const Case& c : cases) {
        write(keyOf(c), c.first);
        // The first type has to be in the file before the second write. If a rewrite were compared
        // by number alone, 5 after 5 would count as unchanged and the file would keep the old
        // type.
        ASSERT_TRUE(store().flush());
        write(keyOf(c), c.then);
        EXPECT_EQ(read(keyOf(c), c.then), 5.0) << keyOf(c);
        EXPECT_EQ(read(keyOf(c), c.first), -1.0) << keyOf(c);
    }
    ASSERT_TRUE(store().flush());
    reopen();
    for (const Case& c : cases) {
        SCOPED_TRACE(keyOf(c));
        EXPECT_EQ(read(keyOf(c), c.then), 5.0);
        EXPECT_EQ(read(keyOf(c), c.first), -1.0);
        // keys() takes a prefix, and no case name is the beginning of another, so one entry is
        // expected. Two would mean that the old type's entry was left beside the new one.
        auto entries = store().keys(keyOf(c));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].type, c.then);
    }
}

TEST_F(StoreTest, LatestWriteWinsAndNaNIsRefused) {
    ASSERT_TRUE(store().open(path_));
    store().setIntegerForKey("k", 1);
    ASSERT_TRUE(store().flush());
    store().setIntegerForKey("k", 2);
    store().setIntegerForKey("k", 3);
    EXPECT_EQ(store().getIntegerForKey("k", 0), 3);
    store().setFloatForKey("f", 4.0f);
    // SQLite turns a bound NaN into NULL. Refusing it when it is set keeps the 4.0 already there
    // and leaves the other pending writes able to go through.
    store().setFloatForKey("f", std::nanf(""));
    EXPECT_EQ(store().getFloatForKey("f", 0), 4.0f);
    EXPECT_FALSE(errors_.empty());
    ASSERT_TRUE(store().flush());  // the refused NaN does not poison the flush
    reopen();
    EXPECT_EQ(store().getIntegerForKey("k", 0), 3);
    EXPECT_EQ(store().getFloatForKey("f", 0), 4.0f);
}

TEST_F(StoreTest, FlushWritesEverythingInOneTransaction) {
    ASSERT_TRUE(store().open(path_));
    for (int i = 0; i < 50; ++i) store().setIntegerForKey("key" + std::to_string(i), i);
    EXPECT_TRUE(diskKeys().empty()) << "writes reach the file only with a flush";
    // The count is compared with its value just before the flush, because opening the store may
    // have committed something already.
    auto before = store().commitCount();
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(store().commitCount(), before + 1);
    EXPECT_EQ(diskKeys().size(), 50u);
    EXPECT_EQ(store().pendingCount(), 0u);
    // Nothing changed: no transaction at all; rewriting a value it already has changes nothing.
    store().setIntegerForKey("key7", 7);
    // A flush with nothing to write still reports success; the unchanged commit count shows that
    // it opened no transaction.
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(store().commitCount(), before + 1);
}

TEST_F(StoreTest, CloseFlushesPendingWrites) {
    ASSERT_TRUE(store().open(path_));
    // No flush is called here: the close inside reopen() has to write the value.
    store().setIntegerForKey("PUSH_AND_REVIEW_BTN", 1);
    reopen();
    EXPECT_EQ(store().getIntegerForKey("PUSH_AND_REVIEW_BTN", 0), 1);
}

TEST_F(StoreTest, KeysAreDataNeverSql) {
    const std::vector<std::string> keys = {
        "it's", "\"quoted\"", "x'); DROP TABLE store; --", "a%02d", "ключ 鍵", "", "semi;colon",
    };
    ASSERT_TRUE(store().open(path_));
    // The values run from 100 upward, one per key, so two keys that were cut short or merged would
    // show a wrong number and not just a missing one.
    for (size_t i = 0; i < keys.size(); ++i) store().setIntegerForKey(keys[i], static_cast<int>(i) + 100);
    ASSERT_TRUE(store().flush());
    reopen();
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store().getIntegerForKey(keys[i], -1), static_cast<int>(i) + 100) << keys[i];
    // Catches a key stored twice under different spellings, which the reads above would not
    // notice.
    EXPECT_EQ(store().keys().size(), keys.size());
}

TEST_F(StoreTest, KeysListsAPrefixInOrderWithTypes) {
    ASSERT_TRUE(store().open(path_));
    store().setIntegerForKey("SYS_B", 2);
    store().setFloatForKey("SYS_A", 0.5f);
    store().setDoubleForKey("SYS_C", 0.25);
    store().setIntegerForKey("SYR", 9);   // sorts just before the prefix
    store().setIntegerForKey("SYT", 9);   // and just after
    ASSERT_TRUE(store().flush());
    store().setIntegerForKey("SYS_D", 4);  // pending writes are listed too
    // The order is by key, not by time of writing: SYS_B was set before SYS_A and is listed after
    // it. SYS_D comes from the pending writes and is merged into the same order.
    auto entries = store().keys("SYS_");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].key, "SYS_A");
    EXPECT_STREQ(eng::storeTypeName(entries[0].type), "float");
    EXPECT_EQ(entries[0].value, 0.5);
    EXPECT_EQ(entries[1].key, "SYS_B");
    EXPECT_STREQ(eng::storeTypeName(entries[1].type), "int");
    EXPECT_STREQ(eng::storeTypeName(entries[2].type), "double");
    EXPECT_EQ(entries[3].key, "SYS_D");
    // Without a prefix the neighbours SYR and SYT join the four SYS_ keys.
    EXPECT_EQ(store().keys().size(), 6u);
}

TEST_F(StoreTest, DefaultFileIsInTheWritableDirectory) {
    // The writable path belongs to the whole process, so it is remembered here and put back at the
    // end for the tests that follow.
    std::string saved = eng::FileUtils::instance().getWritablePath();
    ASSERT_TRUE(eng::FileUtils::instance().setWritablePath(dir_.file("writable")));
    // Nothing has opened the store at this point: the first use has to open the default file under
    // the writable path by itself.
    store().setIntegerForKey("only_one_start_flg", 1);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(store().path(), dir_.file("writable/UserDefault.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(store().path()));
    // Closed while the temporary path is still set, so the store does not stay open on this test's
    // directory when the old path returns.
    store().close();
    eng::FileUtils::instance().setWritablePath(saved);
}

TEST_F(StoreTest, FailedFlushReportsFalseAndKeepsTheWrites) {
    ASSERT_TRUE(store().open(path_));
    store().setIntegerForKey("k", 1);
    ASSERT_TRUE(store().flush());
    // Another writer holds the file's write lock for longer than the store waits.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock straight away, without changing anything, so the store
    // can still read but cannot commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store().setIntegerForKey("k", 2);
    EXPECT_FALSE(store().flush());
    EXPECT_FALSE(errors_.empty());
    // The failed write stays pending and readable. That is what lets the same call succeed below,
    // once the other connection has let go.
    EXPECT_EQ(store().pendingCount(), 1u);
    EXPECT_EQ(store().getIntegerForKey("k", 0), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store().flush());
    reopen();
    EXPECT_EQ(store().getIntegerForKey("k", 0), 2);
}

// A polled key reads what a read by name reads, through every change of the store's keys: a key
// added after the first read, another type, another store opened, the store closed.
TEST_F(StoreTest, APolledKeyReadsWhatAReadByNameReads) {
    ASSERT_TRUE(store().open(path_));
    UserDefault::PolledKey points("points"), other("other");
    EXPECT_EQ(store().getIntegerForKey(points, -1), -1) << "absent";
    store().setIntegerForKey("points", 5);
    EXPECT_EQ(store().getIntegerForKey(points, -1), 5) << "added after the first read";
    store().setIntegerForKey("points", 6);
    EXPECT_EQ(store().getIntegerForKey(points, -1), 6);
    store().setFloatForKey("points", 7.5f);
    EXPECT_EQ(store().getIntegerForKey(points, -1), -1) << "held as another type";
    store().setIntegerForKey("points", 8);
    store().setIntegerForKey("other", 1);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(store().getIntegerForKey(other, -1), 1);

    const std::string second = dir_.file("second.sqlite");
    ASSERT_TRUE(store().open(second));
    EXPECT_EQ(store().getIntegerForKey(points, -1), -1) << "another store, without the key";
    store().setIntegerForKey("points", 40);
    store().close();
    ASSERT_TRUE(store().open(path_));
    EXPECT_EQ(store().getIntegerForKey(points, -1), 8) << "the first store again";
    EXPECT_EQ(store().getIntegerForKey(other, -1), 1);
}

TEST_F(StoreTest, JournalWithoutItsIndexFileStillOpens) {
    // A copy taken while the game ran: the last flush is only in the -wal, and no -shm.
    ASSERT_TRUE(store().open(path_));
    store().setIntegerForKey("SYS_CTRL_SPEED_LVL", 4);
    ASSERT_TRUE(store().flush());
    // Both files are copied while the store is open. Closing it first would move the journal's
    // content into the main file and leave no -wal to copy.
    std::filesystem::copy_file(path_, dir_.file("copy.sqlite"));
    std::filesystem::copy_file(path_ + "-wal", dir_.file("copy.sqlite-wal"));
    store().close();
    ASSERT_TRUE(store().open(dir_.file("copy.sqlite")));
    // A missing index is no sign of damage: SQLite can rebuild it from the -wal, so the copy must
    // be used where it is.
    EXPECT_TRUE(store().movedAsidePath().empty());
    EXPECT_EQ(store().getIntegerForKey("SYS_CTRL_SPEED_LVL", 1), 4);
}

TEST_F(StoreTest, MissingDirectoriesAreCreated) {
    ASSERT_TRUE(store().open(dir_.file("new/dir/UserDefault.sqlite")));
    store().setIntegerForKey("k", 1);
    EXPECT_TRUE(store().flush());
}

TEST_F(StoreTest, StoreThatCannotBeCreatedKeepsValuesForTheRun) {
    dir_.write("plain-file", "x");
    // A regular file stands where the directory should be, so the path can neither be opened nor
    // created.
    EXPECT_FALSE(store().open(dir_.file("plain-file/UserDefault.sqlite")));
    store().setIntegerForKey("k", 3);
    EXPECT_EQ(store().getIntegerForKey("k", 0), 3);
    // The value lives in memory for this run, but flush must not claim that it was saved.
    EXPECT_FALSE(store().flush());
    EXPECT_FALSE(errors_.empty());
}

int intOnDisk(const std::string& path, const char* key);

// -- Hostile files at the store's path -----------------------------------------------------------

// What an entry is, in a form two entries can be compared by: a file's size and a hash of its
// bytes, a directory's names, a link's target.
std::string identity(const std::string& path) {
    // lstat describes the link itself. Following it would report a dangling link as missing and a
    // working one as the file behind it.
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return "missing";
    if (S_ISLNK(st.st_mode)) return "link to " + std::filesystem::read_symlink(path).string();
    // Has to come before any reading, because opening a FIFO with no writer blocks.
    if (S_ISFIFO(st.st_mode)) return "fifo";
    if (S_ISDIR(st.st_mode)) {
        std::string names = "directory:";
        // The directories compared as hostile entries hold a single file, so the unspecified order
        // of the listing does not matter.
        for (const auto& e : std::filesystem::directory_iterator(path)) names += " " + e.path().filename().string();
        return names;
    }
    const std::string bytes = test::readFile(path);
    // An empty journal and an absent one compare as equal, because SQLite may create or delete an
    // empty -wal without any data being lost.
    if (bytes.empty() && path.ends_with("-wal")) return "missing";
    return "file of " + std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
}

// The files that hold data. The -shm index moves with them but is SQLite's to rewrite: even a
// read-only connection rebuilds it from the -wal. An empty -wal holds nothing and may go.
const char* const kJournalSuffixes[] = {"", "-wal"};

// Damaged stores of ours are made from a real one of 400 rows: cut to half its size (the rows on
// the pages left are still read), its header zeroed, a page overwritten with garbage.
void makeStoreOf400(const std::string& path) {
    UserDefault::instance().open(path);
    for (int i = 0; i < 400; ++i) UserDefault::instance().setIntegerForKey("SYS_GET_CHARA_POINT_" + std::to_string(i), i);
    UserDefault::instance().flush();
    UserDefault::instance().close();  // checkpoints the journal into the file
}

void makeDamagedPage(const std::string& path) {
    makeStoreOf400(path);
    std::string bytes = test::readFile(path);
    for (size_t i = 4096; i < 8192 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Leaves a journal and an index beside the bad file, so that all three have to be moved together.
// The test that kills the move relies on this for its three renames.
void makeTextFile(const std::string& path) {
    std::ofstream(path, std::ios::binary) << "this is a text file, not settings\n" << std::string(2000, 'x');
    std::ofstream(path + "-wal", std::ios::binary) << "stale journal";
    std::ofstream(path + "-shm", std::ios::binary) << "stale index";
}

// Another program's database, in its own journal mode, with its -wal still beside it.
void makeForeign(const std::string& path, const char* journalMode, const char* table) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // Closing the last connection normally writes the -wal back and deletes it. This matters for
    // the WAL case; in the DELETE mode there is no -wal.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // keep the -wal
    sqlite3_exec(db, (std::string("PRAGMA journal_mode=") + journalMode).c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, table, nullptr, nullptr, nullptr);
    // The script passed as table must therefore create a notes table with two columns.
    sqlite3_exec(db, "INSERT INTO notes VALUES ('shopping', 'kelp')", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// One way to spoil a path. The make function gets the store's path and may put something there or
// at the journal's name beside it. The name also becomes part of the test's name, so it is limited
// to letters, digits and underscores.
struct HostileCase {
    const char* name;
    void (*make)(const std::string& path);
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

// A store file of ours that is damaged: moved aside as it is, and the rows it still gives go on in
// a new store at the path.
class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideUnchangedAndWhatItStillGivesGoesOn) {
    GetParam().make(path_);
    std::vector<std::string> before;
    for (const char* suffix : kJournalSuffixes) before.push_back(identity(path_ + suffix));
    errors_.clear();

    ASSERT_TRUE(store().open(path_));
    const std::string aside = store().movedAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.rfind(path_ + ".corrupt-", 0), 0u) << aside;
    EXPECT_EQ(aside.size(), path_.size() + std::string(".corrupt-YYYYMMDD-HHMMSS").size()) << aside;
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(identity(aside + kJournalSuffixes[i]), before[i]) << "kept as it was: " << kJournalSuffixes[i];
    EXPECT_FALSE(std::filesystem::exists(aside + ".moving"));
    bool told = false;
    for (const std::string& e : errors_) told = told || e.find(aside) != std::string::npos;
    EXPECT_TRUE(told) << "moving a store aside is logged as an error that says where it went";

    // What was salvaged is the file's own rows, nothing invented, and it is in the new store.
    const std::vector<eng::StoreEntry> kept = store().keys();
    EXPECT_EQ(kept.size(), store().salvagedCount());
    for (const eng::StoreEntry& e : kept)
        EXPECT_EQ("SYS_GET_CHARA_POINT_" + std::to_string(int(e.value)), e.key) << "a salvaged row holds its own value";
    store().setIntegerForKey("fresh", 1);
    ASSERT_TRUE(store().flush());
    reopen();
    EXPECT_TRUE(store().movedAsidePath().empty());
    EXPECT_EQ(store().getIntegerForKey("fresh", 0), 1);
    EXPECT_EQ(store().keys().size(), kept.size() + 1);
}

void makeCutInHalf(const std::string& path) {
    makeStoreOf400(path);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}

void makeZeroedHeader(const std::string& path) {
    makeStoreOf400(path);
    std::string bytes = test::readFile(path);
    std::fill(bytes.begin(), bytes.begin() + 100, '\0');
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest,
                         ::testing::Values(HostileCase{"not_a_database", makeTextFile},
                                           HostileCase{"damaged_page", makeDamagedPage},
                                           HostileCase{"cut_in_half", makeCutInHalf},
                                           HostileCase{"zeroed_header", makeZeroedHeader}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, AStoreCutInHalfKeepsTheRowsItStillHolds) {
    makeCutInHalf(path_);
    ASSERT_TRUE(store().open(path_));
    EXPECT_GT(store().salvagedCount(), 100u) << "the pages left hold rows";
    bool said = false;
    for (const std::string& e : errors_)
        said = said || e.find(std::to_string(store().salvagedCount()) + " settings") != std::string::npos;
    EXPECT_TRUE(said) << "the count of what was kept is logged";
}

// Whatever is at the store's path or a journal's place that is not a file of ours is the user's:
// the start is refused, naming it, and nothing there is moved or changed.
class NotOursTest : public StoreTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(NotOursTest, IsRefusedAndLeftAsItIs) {
    alarm(20);  // opening a FIFO would block for ever
    const std::string link = dir_.file("link.sqlite");
    GetParam().make(path_);
    auto everything = [this] {
        std::vector<std::string> entries;
        for (const auto& e : std::filesystem::directory_iterator(dir_.path()))
            if (!e.path().string().ends_with("-shm"))  // SQLite's index, rebuilt even by a reader
                entries.push_back(e.path().filename().string() + " " + identity(e.path()));
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    const std::vector<std::string> before = everything();
    const std::string given = std::filesystem::is_symlink(link) ? link : path_;
    EXPECT_FALSE(store().open(given));
    EXPECT_NE(store().refusal().find(given), std::string::npos) << store().refusal();
    EXPECT_NE(store().refusal().find("left alone"), std::string::npos) << store().refusal();
    EXPECT_TRUE(store().movedAsidePath().empty());
    EXPECT_EQ(everything(), before) << "nothing moved, nothing added";
    store().close();
    alarm(0);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, NotOursTest,
    ::testing::Values(
        HostileCase{"foreign_database",
                    [](const std::string& p) { makeForeign(p, "DELETE", "CREATE TABLE notes (title, body)"); }},
        HostileCase{"foreign_database_in_wal",
                    [](const std::string& p) { makeForeign(p, "WAL", "CREATE TABLE notes (title, body)"); }},
        HostileCase{"foreign_table_named_store",
                    [](const std::string& p) {
                        makeForeign(p, "DELETE", "CREATE TABLE store (id INTEGER); CREATE TABLE notes (title, body)");
                    }},
        HostileCase{"fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        HostileCase{"directory",
                    [](const std::string& p) {
                        std::filesystem::create_directory(p);
                        std::ofstream(p + "/photo.jpg") << "kept";
                    }},
        HostileCase{"link_to_a_directory",
                    [](const std::string& p) {
                        std::filesystem::create_directory(p);
                        std::filesystem::create_symlink(p, std::filesystem::path(p).parent_path() / "link.sqlite");
                    }},
        HostileCase{"link_to_a_device",
                    [](const std::string& p) {
                        std::filesystem::create_symlink("/dev/null", std::filesystem::path(p).parent_path() / "link.sqlite");
                    }},
        HostileCase{"link_loop",
                    [](const std::string& p) {
                        std::filesystem::create_symlink("link.sqlite", std::filesystem::path(p).parent_path() / "link.sqlite");
                    }},
        HostileCase{"directory_at_wal",
                    [](const std::string& p) {
                        UserDefault::instance().open(p);
                        UserDefault::instance().setIntegerForKey("SYS_CTRL_SPEED_LVL", 4);
                        UserDefault::instance().close();
                        std::filesystem::create_directory(p + "-wal");
                        std::ofstream(p + "-wal/notes.txt") << "kept";
                    }},
        HostileCase{"fifo_at_journal", [](const std::string& p) { ASSERT_EQ(mkfifo((p + "-journal").c_str(), 0644), 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A link to a file is the file: its journals and any move stay beside it, and a link to a place
// still free is where the store is made.
TEST_F(StoreTest, AStoreThroughALinkIsTheFileItLeadsTo) {
    const std::string real = dir_.file("real.sqlite"), link = dir_.file("link.sqlite");
    std::filesystem::create_symlink("real.sqlite", link);
    ASSERT_TRUE(store().open(link));
    store().setIntegerForKey("points", 5);
    ASSERT_TRUE(store().flush());
    EXPECT_TRUE(std::filesystem::exists(real + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(link + "-wal"));
    store().close();
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(intOnDisk(real, "points"), 5);
}

TEST_F(StoreTest, EmptyDatabaseIsTakenAsANewStore) {
    // A run stopped after SQLite made the file and before our table: nothing to keep, nothing moved.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_TRUE(store().open(path_));
    EXPECT_TRUE(store().movedAsidePath().empty());
    store().setIntegerForKey("k", 1);
    ASSERT_TRUE(store().flush());
    reopen();
    EXPECT_EQ(store().getIntegerForKey("k", 0), 1);
}

// -- Values the type they are stored under cannot hold --------------------------------------------

TEST_F(StoreTest, ValuesOutsideTheirTypeReadAsAbsentAndStayInTheFile) {
    ASSERT_TRUE(store().open(path_));
    // Lets the store create its own table, with one good row to show later that bad neighbours do
    // not affect it. It is closed before the test writes through a connection of its own.
    store().setIntegerForKey("SYS_CTRL_NOW_MY_POINT", 1);
    store().close();
    // A row as it is put into the file, and what reading it should give. Where readable is false,
    // expected is not used: the caller's default must come back, and the error log must name the
    // key.
    struct Row {
        const char* key;
        const char* type;
        const char* value;  // SQL literal
        bool readable;
        double expected;
    };
    // A big double that SQL text gives exactly on every processor: 2^992 as a product of 2^62s.
    // (SQLite scales a decimal exponent such as 1e300 with long double, which is only a double on
    // 32-bit ARM: there 1e300 does not come out as the double nearest to it.)
    std::string twoTo992 = "(1 << 62)";
    // Fifteen more factors make 16 * 62 = 992. The first product already exceeds a 64-bit integer,
    // so SQLite goes on in floating point, where powers of two stay exact.
    for (int i = 1; i < 16; ++i) twoTo992 += " * (1 << 62)";
    // The limits are tested from both sides: 2147483647 is read as an int and 99999999999 is not,
    // while 5.0 is whole and passes where 2.5 does not. The last row points into twoTo992, which
    // must not change while the rows are in use.
    const Row rows[] = {
        {"beyond_int", "int", "99999999999", false, 0},
        {"below_int", "int", "-99999999999", false, 0},
        {"int_max", "int", "2147483647", true, 2147483647.0},
        {"int_min", "int", "-2147483648", true, -2147483648.0},
        {"whole_real_as_int", "int", "5.0", true, 5},
        {"fraction_as_int", "int", "2.5", false, 0},
        {"text_as_int", "int", "'12'", false, 0},
        {"beyond_float", "float", "1e300", false, 0},
        {"float", "float", "1.5", true, 1.5},
        {"int_as_float", "float", "3", true, 3},
        {"big_double", "double", twoTo992.c_str(), true, 0x1p992},
    };
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    for (const Row& r : rows) {
        // The value is pasted in as an SQL literal because its form decides how SQLite stores it:
        // 5.0 is a real, '12' is text.
        std::string sql = std::string("INSERT INTO store VALUES ('") + r.key + "', '" + r.type + "', " + r.value + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);
    errors_.clear();

    ASSERT_TRUE(store().open(path_));
    // Single unreadable values do not make the whole store count as damaged.
    EXPECT_TRUE(store().movedAsidePath().empty());
    for (const Row& r : rows) {
        std::string type = r.type;
        // -7 is not the expected value of any row, so getting it means that the default was used.
        double got = type == "int"     ? store().getIntegerForKey(r.key, -7)
                     : type == "float" ? store().getFloatForKey(r.key, -7.0f)
                                       : store().getDoubleForKey(r.key, -7.0);
        EXPECT_EQ(got, r.readable ? r.expected : -7.0) << r.key;
        if (!r.readable) {
            bool named = false;
            for (const std::string& e : errors_) named = named || e.find(r.key) != std::string::npos;
            EXPECT_TRUE(named) << "the unreadable value of " << r.key << " is reported";
        }
    }
    EXPECT_EQ(store().getIntegerForKey("SYS_CTRL_NOW_MY_POINT", 0), 1);

    // Untouched in the file until the game writes the key itself.
    store().setIntegerForKey("SYS_CTRL_NOW_MY_POINT", 2);
    // Of the two values out of range, one is replaced by the program and the other is left alone,
    // so the file can show both outcomes.
    store().setIntegerForKey("below_int", 9);
    ASSERT_TRUE(store().flush());
    store().close();
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, value FROM store WHERE key IN ('beyond_int', 'below_int') ORDER BY key", -1,
                                 &stmt, nullptr),
              SQLITE_OK);
    // below_int sorts before beyond_int, so the first row is the replaced one.
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(stmt, 1), 9);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // Read as 64 bits, since the number left in the file does not fit an int.
    EXPECT_EQ(sqlite3_column_int64(stmt, 1), 99999999999LL);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// -- A store that cannot be written ---------------------------------------------------------------

struct ReadOnlyCase {
    const char* name;
    bool journalLeft;     // copied while the game ran: the settings are only in the -wal
    bool withIndex;       // the -shm came along
    bool directoryOnly;   // the file itself is writable; otherwise the file is read-only and the directory open
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.name; }

class ReadOnlyStoreTest : public StoreTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

// Runs `body` in a child process that cannot write what root could (uid nobody when run as root)
// and returns what it wrote to its pipe; "skip" when the identity cannot be dropped.
std::string runUnprivileged(const std::function<std::string()>& body) {
    // The child sends its result through this pipe, because changes it makes to variables after
    // the fork are not seen by the parent.
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string out = "skip";
        // The group goes first: once the user id has been given up, the process may no longer
        // change its group. If either call fails, the body does not run and "skip" is sent.
        if (geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0)) out = body();
        if (write(fds[1], out.data(), out.size()) < 0) _exit(2);
        // _exit leaves without running the test program's exit handlers or flushing output buffers
        // inherited from the parent.
        _exit(0);
    }
    // As long as the parent keeps its own writing end open, the read loop below would not see the
    // end of the data.
    close(fds[1]);
    std::string out;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waits only after the pipe has been read to its end, so a child with much to write is not
    // stuck on a full pipe while the parent waits for it.
    waitpid(child, &status, 0);
    return out;
}

TEST_P(ReadOnlyStoreTest, SettingsAreReadAndNothingIsWritten) {
    const ReadOnlyCase c = GetParam();
    const std::string source = dir_.file("source.sqlite");
    ASSERT_TRUE(store().open(source));
    store().setIntegerForKey("SYS_CTRL_SPEED_LVL", 4);
    store().setFloatForKey("mon_time", 12.5f);
    ASSERT_TRUE(store().flush());
    if (!c.journalLeft) store().close();
    const std::string roDir = dir_.file("ro");
    std::filesystem::create_directory(roDir);
    const std::string ro = roDir + "/UserDefault.sqlite";
    std::filesystem::copy_file(source, ro);
    if (c.journalLeft) std::filesystem::copy_file(source + "-wal", ro + "-wal");
    if (c.withIndex) {
        // The game keeps its index in memory; a reader of the copy makes the "-shm" file that
        // another program's copy would bring along.
        sqlite3* reader = nullptr;
        ASSERT_EQ(sqlite3_open_v2(ro.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(reader, "SELECT count(*) FROM store", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(reader);
        ASSERT_TRUE(std::filesystem::exists(ro + "-shm"));
    }
    store().close();
    namespace fs = std::filesystem;
    fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    if (c.directoryOnly) {
        fs::permissions(roDir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    } else {
        fs::permissions(roDir, fs::perms::all);  // anyone may make files here, but not write the store
        for (const auto& e : fs::directory_iterator(roDir)) fs::permissions(e.path(), fs::perms::owner_read | fs::perms::others_read);
    }
    std::vector<std::string> before;
    for (const auto& e : fs::directory_iterator(roDir)) before.push_back(e.path().filename().string() + " " + identity(e.path()));
    std::sort(before.begin(), before.end());

    // The store is read into memory: no temporary folder is needed (an app has none), so TMPDIR
    // names one that does not exist.
    const std::string childTmp = dir_.file("no-such-folder");
    std::string out = runUnprivileged([&] {
        if (access(roDir.c_str(), R_OK | X_OK) != 0) return std::string("skip");  // a parent it cannot enter
        setenv("TMPDIR", childTmp.c_str(), 1);
        std::vector<std::string> errors;
        eng::setLogHook([&](eng::LogLevel level, const char*, const std::string& line) {
            if (level == eng::LogLevel::Error) errors.push_back(line);
        });
        UserDefault& s = UserDefault::instance();
        std::string r = "open=" + std::to_string(s.open(ro));
        r += " readonly=" + std::to_string(s.isReadOnly());
        r += " speed=" + std::to_string(s.getIntegerForKey("SYS_CTRL_SPEED_LVL", 1));
        r += " mon=" + std::to_string(s.getFloatForKey("mon_time", 0));
        s.setIntegerForKey("SYS_CTRL_SPEED_LVL", 5);
        r += " after_write=" + std::to_string(s.getIntegerForKey("SYS_CTRL_SPEED_LVL", 1));
        r += " flush=" + std::to_string(s.flush());
        bool said = false;
        for (const std::string& e : errors) said = said || e.find("will not be saved") != std::string::npos;
        r += " reported=" + std::to_string(said);
        s.close();
        return r;
    });
    if (out == "skip") GTEST_SKIP() << "cannot run as an unprivileged user here";
    EXPECT_EQ(out, "open=0 readonly=1 speed=4 mon=12.500000 after_write=5 flush=0 reported=1");

    std::vector<std::string> after;
    for (const auto& e : fs::directory_iterator(roDir)) after.push_back(e.path().filename().string() + " " + identity(e.path()));
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before) << "nothing in the store's directory changed";
    fs::permissions(roDir, fs::perms::all);
}

INSTANTIATE_TEST_SUITE_P(Stores, ReadOnlyStoreTest,
                         ::testing::Values(ReadOnlyCase{"closed_directory", false, false, true},
                                           ReadOnlyCase{"journal_and_index_directory", true, true, true},
                                           ReadOnlyCase{"journal_without_index_directory", true, false, true},
                                           ReadOnlyCase{"read_only_file", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// -- Killed while moving a damaged store aside ------------------------------------------------------

int killAtStep = 0;

TEST_F(StoreTest, KilledWhileMovingAsideTheNextStartFinishesTheMove) {
    // Marker, three renames (-wal, -shm, the file), marker removed: a kill after each step.
    for (killAtStep = 1; killAtStep <= 5; ++killAtStep) {
        SCOPED_TRACE("killed after step " + std::to_string(killAtStep));
        // Starts from an empty directory, because files moved aside in the previous round would be
        // counted as well.
        std::filesystem::remove_all(dir_.path());
        std::filesystem::create_directory(dir_.path());
        makeTextFile(path_);
        std::vector<std::string> before;
        for (const char* suffix : kJournalSuffixes) before.push_back(identity(path_ + suffix));

        // The store is closed in the parent at this point, so the child opens it as a separate
        // start of the program would.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            eng::storefiles::setMoveStepHookForTests([](int step) {
                // SIGKILL cannot be caught, so the move stops right after this step and nothing
                // gets a chance to tidy up.
                if (step == killAtStep) raise(SIGKILL);
            });
            UserDefault::instance().open(path_);
            // Reached only if the hook did not kill the process. The parent then sees an ordinary
            // exit, and its signal check fails.
            _exit(3);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        ASSERT_TRUE(store().open(path_));
        std::vector<std::string> asides;
        for (const auto& e : std::filesystem::directory_iterator(dir_.path())) {
            std::string name = e.path().filename().string();
            // The marker's name also contains this text, so a marker left behind would be counted
            // as a fourth entry.
            if (name.find(".corrupt-") != std::string::npos) asides.push_back(name);
        }
        std::sort(asides.begin(), asides.end());
        std::string names;
        for (const std::string& name : asides) names += " " + name;
        ASSERT_EQ(asides.size(), 3u) << "one set, no marker left:" << names;
        // The moved file's name is the beginning of the other two, so it sorts first, and the
        // suffixes can be added to it.
        const std::string aside = dir_.file(asides[0]);
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(identity(aside + kJournalSuffixes[i]), before[i]) << kJournalSuffixes[i];
        EXPECT_TRUE(store().keys().empty());
        store().setIntegerForKey("fresh", 1);
        EXPECT_TRUE(store().flush());
        store().close();
    }
}

// -- Killed inside a transaction before the store is in WAL mode --------------------------------

// The first creation of a store writes in rollback-journal mode until the switch to WAL is
// committed; a kill inside it leaves the file beside a hot "-journal". Made here without timing:
// a child commits a row, then writes far more than its page cache holds in a second transaction
// (so pages reach the file and the journal is hot) and is killed before it commits.
TEST_F(StoreTest, AHotJournalLeftByAKillIsRolledBackAndTheStoreOpens) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path_.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA journal_mode=DELETE; PRAGMA cache_size=2;"
                     "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
                     "INSERT INTO store VALUES ('points', 'int', 5);"
                     "BEGIN;"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                     "INSERT INTO store SELECT 'junk' || i, 'int', 0 FROM n;",
                     nullptr, nullptr, nullptr);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(std::filesystem::exists(path_ + "-journal")) << "the fixture leaves a journal";
    ASSERT_GT(std::filesystem::file_size(path_ + "-journal"), 0u);

    ASSERT_TRUE(store().open(path_)) << (errors_.empty() ? "" : errors_.front());
    EXPECT_TRUE(store().movedAsidePath().empty());
    EXPECT_EQ(store().getIntegerForKey("points", -1), 5);
    EXPECT_EQ(store().keys().size(), 1u) << "the transaction the kill cut short is rolled back";
    store().setIntegerForKey("points", 6);
    ASSERT_TRUE(store().flush());
    reopen();
    EXPECT_EQ(store().getIntegerForKey("points", -1), 6);
}

// -- A move aside that fails half-way --------------------------------------------------------------

std::string blockedStore;      // the store whose move the hook blocks
bool blockThePutBack = false;  // also block putting the -wal back

// After the -wal has moved: a directory where the -shm must go, and (when asked) one where the
// -wal must come back. A rename onto a non-empty directory fails for root too.
void blockTheMove(int step) {
    if (step != 2) return;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(blockedStore).parent_path())) {
        const std::string name = e.path().string();
        if (!name.ends_with(".moving")) continue;
        const std::string target = name.substr(0, name.size() - std::strlen(".moving"));
        std::filesystem::create_directories(target + "-shm/x");
        if (blockThePutBack) std::filesystem::create_directories(blockedStore + "-wal/x");
    }
}

TEST_F(StoreTest, AMoveThatFailsPutsBackWhatWentOrSaysWhereEachFileIs) {
    for (bool putBackFails : {false, true}) {
        SCOPED_TRACE(putBackFails ? "the put-back fails too" : "the put-back works");
        for (const auto& e : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove_all(e.path());
        dir_.write("UserDefault.sqlite", "db");
        dir_.write("UserDefault.sqlite-wal", "wal");
        dir_.write("UserDefault.sqlite-shm", "shm");
        blockedStore = path_;
        blockThePutBack = putBackFails;
        eng::storefiles::setMoveStepHookForTests(blockTheMove);
        std::string target, error;
        const bool moved = eng::storefiles::moveStoreAside(path_, "saved", target, error);
        eng::storefiles::setMoveStepHookForTests(nullptr);
        EXPECT_FALSE(moved);
        EXPECT_TRUE(target.empty());
        EXPECT_NE(error.find("cannot move " + path_ + "-shm"), std::string::npos) << error;
        EXPECT_EQ(test::readFile(path_), "db");
        EXPECT_EQ(test::readFile(path_ + "-shm"), "shm");
        if (!putBackFails) {
            EXPECT_EQ(test::readFile(path_ + "-wal"), "wal");
            continue;
        }
        // The -wal stays where it went, and the message says where that is.
        const size_t at = error.find(path_ + "-wal is at ");
        ASSERT_NE(at, std::string::npos) << error;
        const std::string named = error.substr(at + (path_ + "-wal is at ").size());
        const std::string file = named.substr(0, named.find(' '));
        EXPECT_EQ(test::readFile(file), "wal") << file;
    }
}

// -- Killed while flushing -----------------------------------------------------------------------

constexpr int kKeys = 50;

// Child: flushes generation 1, 2, 3, ... of all keys and reports each finished flush on `fd`;
// every third flush is followed by a checkpoint, as a trip to the background does.
[[noreturn]] void flushForever(const std::string& path, int fd) {
    UserDefault& s = UserDefault::instance();
    if (!s.open(path)) _exit(3);
    for (int gen = 1;; ++gen) {
        for (int k = 0; k < kKeys; ++k) s.setIntegerForKey("gen_" + std::to_string(k), gen);
        if (!s.flush()) _exit(4);
        if (write(fd, &gen, sizeof gen) != sizeof gen) _exit(5);
        if (gen % 3 == 0) s.checkpoint();
    }
}

// Killed at any moment on a new store: while it is first made (before it is in WAL mode), inside
// a flush, inside the checkpoint after one. Every later start opens the store as it is, with every
// reported flush and no half of one.
TEST_F(StoreTest, KilledDuringFlushesLeavesOneWholeFlushedState) {
    const int rounds = 4 + 40;
    int beforeAFlush = 0;  // killed while starting: before the store existed or while it was made
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const auto& e : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove_all(e.path());
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            flushForever(path_, fds[1]);
        }
        close(fds[1]);
        int lastReported = 0, gen = 0;
        if (round < 4) {
            // A different number of flushes each round, then a kill with no warning.
            const int target = 5 + round * 17;
            while (lastReported < target && read(fds[0], &gen, sizeof gen) == sizeof gen) lastReported = gen;
            usleep(static_cast<useconds_t>(round * 300));
        } else {
            // From the fork on: the first kills land before the store exists or while it is made.
            usleep(static_cast<useconds_t>((round - 4) * 100));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(fds[0], &gen, sizeof gen) == sizeof gen) lastReported = gen;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended early with " << WEXITSTATUS(status);
        beforeAFlush += lastReported == 0;

        errors_.clear();
        ASSERT_TRUE(store().open(path_)) << (errors_.empty() ? "" : errors_.front());
        EXPECT_TRUE(store().movedAsidePath().empty()) << (errors_.empty() ? "" : errors_.front());
        const int first = store().getIntegerForKey("gen_0", 0);
        EXPECT_GE(first, lastReported) << "every reported flush is durable";
        EXPECT_LE(first, lastReported + 1);
        for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store().getIntegerForKey("gen_" + std::to_string(k), 0), first) << k;
        store().close();
    }
    std::printf("%d kills, %d of them before the first flush\n", rounds, beforeAFlush);
}

// -- The file under the running game ------------------------------------------------------------

// An int as a fresh connection reads it from the file at `path` alone (with whatever journal sits
// beside it); -1 when absent.
int intOnDisk(const std::string& path, const char* key) {
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
        // A file without the table leaves stmt null and a missing key gives no row; both end as
        // -1.
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

// Lists the stores written under a session name. The journal is left out by its extension, so that
// a store with its -wal counts once.
std::vector<std::string> sessionFiles(const test::TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().find(".session-") != std::string::npos &&
            e.path().extension() != ".sqlite-wal")
            names.push_back(e.path().string());
    return names;
}

// The store is replaced (a backup put back), renamed away or deleted while the game runs: the
// next flush never writes through the old journal, keeps the file now at the path as it is, and
// keeps every setting of the run in a store of its own.
TEST_F(StoreTest, AStoreMovedWhileOpenKeepsBothTheRunAndTheFileInItsPlace) {
    enum class Move { Replaced, Renamed, Deleted };
    for (Move move : {Move::Replaced, Move::Renamed, Move::Deleted}) {
        SCOPED_TRACE(int(move));
        store().close();
        for (const auto& e : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove(e.path());
        ASSERT_TRUE(store().open(path_));
        store().setIntegerForKey("points", 40);
        store().setIntegerForKey("level", 3);
        ASSERT_TRUE(store().flush());
        if (move == Move::Replaced) {
            // A backup holding 999 points, renamed into place as a file manager does.
            const std::string backup = dir_.file("backup.sqlite");
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(backup.c_str(), &db), SQLITE_OK);
            sqlite3_exec(db, "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
                             "INSERT INTO store VALUES ('points', 'int', 999)", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            std::filesystem::rename(backup, path_);
        } else if (move == Move::Renamed) {
            std::filesystem::rename(path_, path_ + ".old");
        } else {
            std::filesystem::remove(path_);
        }
        errors_.clear();
        // Going to the background (a checkpoint) makes the next flush look at the file.
        store().checkpoint();
        store().setIntegerForKey("points", 13);
        ASSERT_TRUE(store().flush());
        ASSERT_FALSE(errors_.empty());
        EXPECT_NE(errors_.front().find(path_), std::string::npos) << errors_.front();
        store().setIntegerForKey("points", 14);  // later flushes go on in the same place
        ASSERT_TRUE(store().flush());
        store().close();

        const std::vector<std::string> sessions = sessionFiles(dir_);
        if (move == Move::Replaced) {
            EXPECT_EQ(intOnDisk(path_, "points"), 999);  // the backup, with no journal applied
            ASSERT_EQ(sessions.size(), 1u);
            EXPECT_EQ(intOnDisk(sessions[0], "points"), 14);
            EXPECT_EQ(intOnDisk(sessions[0], "level"), 3);
        } else {
            EXPECT_TRUE(sessions.empty());
            EXPECT_EQ(intOnDisk(path_, "points"), 14);  // the whole run, in a new store at the path
            EXPECT_EQ(intOnDisk(path_, "level"), 3);
        }
        if (move == Move::Renamed) {
            EXPECT_EQ(intOnDisk(path_ + ".old", "points"), 40);  // complete where it went
        }
        ASSERT_TRUE(store().open(path_));
        EXPECT_EQ(store().getIntegerForKey("points", -1), move == Move::Replaced ? 999 : 14);
    }
}

// Damage written into the store by another program while the game runs: noticed at the next
// flush (or at close), the damaged files are kept aside and every value of the run goes on in a
// new store at the path, so the next start has the whole game.
TEST_F(StoreTest, DamageWrittenWhileTheGameRunsIsNoticedAndTheRunsValuesGoOn) {
    struct Case {
        const char* name;
        const char* file;  // "" the store, "-wal" its journal
        long cutTo;        // -1: not cut
        long zeroBytes;    // zeroes written from the start
        bool flushAfter;   // a flush follows the damage (else only the close)
    };
    const Case cases[] = {{"cut_in_half", "", -2, 0, true},    {"cut_to_nothing", "", 0, 0, true},
                          {"first_4k_zeroed", "", -1, 4096, true}, {"first_100_zeroed", "", -1, 100, false},
                          {"journal_cut_to_100", "-wal", 100, 0, true}, {"journal_cut_then_close", "-wal", 100, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().close();
        for (const auto& e : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove_all(e.path());
        ASSERT_TRUE(store().open(path_));
        for (int i = 0; i < 400; ++i) store().setIntegerForKey("SYS_GET_CHARA_POINT_" + std::to_string(i), i);
        ASSERT_TRUE(store().flush());
        if (*c.file == 0) {
            ASSERT_TRUE(store().checkpoint());  // the rows in the file itself
        }
        // Another process writes the damage (the game's own descriptors stay as they are).
        const std::string victim = path_ + c.file;
        pid_t child = fork();
        if (child == 0) {
            const long size = static_cast<long>(std::filesystem::file_size(victim));
            if (c.cutTo != -1 && truncate(victim.c_str(), c.cutTo == -2 ? size / 2 : c.cutTo) != 0) _exit(2);
            if (c.zeroBytes > 0) {
                std::fstream f(victim, std::ios::in | std::ios::out | std::ios::binary);
                f << std::string(static_cast<size_t>(c.zeroBytes), '\0');
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        errors_.clear();
        store().setIntegerForKey("SYS_CTRL_NOW_MY_POINT", 77);
        store().checkFilesAtNextFlush();  // as the look at most a second later would
        if (c.flushAfter) {
            EXPECT_TRUE(store().flush());
        }
        store().close();
        bool said = false;
        for (const std::string& e : errors_) said = said || e.find("damaged while the game ran") != std::string::npos;
        EXPECT_TRUE(said) << "the damage is logged";
        std::size_t kept = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir_.path()))
            kept += e.path().filename().string().find(".corrupt-") != std::string::npos;
        EXPECT_GE(kept, 1u) << "the damaged file is kept beside the store";

        ASSERT_TRUE(store().open(path_));
        EXPECT_TRUE(store().movedAsidePath().empty()) << "the next start finds a whole store";
        EXPECT_EQ(store().getIntegerForKey("SYS_CTRL_NOW_MY_POINT", -1), 77);
        EXPECT_EQ(store().getIntegerForKey("SYS_GET_CHARA_POINT_399", -1), 399);
        EXPECT_EQ(store().keys().size(), 401u);
    }
}

// A forked child closing (or exiting with) its copy of the open store leaves the parent's files
// alone: the parent's journal, which holds its flushes, stays where the parent writes it.
TEST_F(StoreTest, AForkedChildClosingTheStoreLeavesTheParentsFilesAlone) {
    ASSERT_TRUE(store().open(path_));
    store().setIntegerForKey("before", 1);
    ASSERT_TRUE(store().flush());
    const pid_t child = fork();
    if (child == 0) {
        UserDefault::instance().close();
        _exit(0);
    }
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(std::filesystem::exists(path_ + "-wal"));
    store().setIntegerForKey("after", 2);
    store().checkFilesAtNextFlush();
    EXPECT_TRUE(store().flush());
    store().close();
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    ASSERT_TRUE(store().open(path_));
    EXPECT_EQ(store().getIntegerForKey("before", 0), 1);
    EXPECT_EQ(store().getIntegerForKey("after", 0), 2);
}

// A second program on the same store is refused before it reads or writes anything, and is told
// which program holds it, whatever name reaches the file; the lock goes with the holder. A
// "<store>.lock" left by an older version (a directory here) plays no part.
TEST_F(StoreTest, ASecondProgramOnTheSameStoreIsRefusedAndToldWhoHoldsIt) {
    std::filesystem::create_directory(path_ + ".lock");
    ASSERT_TRUE(store().open(path_));
    store().setIntegerForKey("points", 40);
    ASSERT_TRUE(store().flush());
    std::filesystem::create_symlink(path_, dir_.file("link.sqlite"));
    std::filesystem::create_hard_link(path_, dir_.file("hard.sqlite"));
    for (const char* name : {"UserDefault.sqlite", "link.sqlite", "hard.sqlite"}) {
        SCOPED_TRACE(name);
        const std::string other = dir_.file(name);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            const bool opened = UserDefault::instance().open(other);
            const std::string report = (opened ? "opened " : "refused ") + UserDefault::instance().heldBy() + " " +
                                       std::to_string(UserDefault::instance().getIntegerForKey("points", -1)) + " " +
                                       UserDefault::instance().refusal() + " errors " + std::to_string(errors_.size());
            if (write(fds[1], report.data(), report.size()) < 0) _exit(2);
            _exit(0);
        }
        close(fds[1]);
        std::string report;
        char buf[512];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) report.append(buf, static_cast<size_t>(n));
        close(fds[0]);
        waitpid(child, nullptr, 0);
#ifdef KELPO_TEST_EMULATOR_NAME
        const std::string holder = KELPO_TEST_EMULATOR_NAME " (process " + std::to_string(getpid()) + ")";
#else
        const std::string holder = "engine_tests (process " + std::to_string(getpid()) + ")";
#endif
        EXPECT_EQ(report.substr(0, report.find(") -1 ") + 4), "refused " + holder + " -1") << report;
        EXPECT_NE(report.find("is in use by " + holder), std::string::npos) << report;
        // The caller of open() tells the user; the store logs no error of its own.
        EXPECT_EQ(report.substr(report.size() - 9), " errors 0") << report;
    }
    eng::StoreLock other;
    EXPECT_EQ(other.take(dir_.file("hard.sqlite")), eng::StoreLock::Result::Held);
    store().close();
    EXPECT_EQ(other.take(dir_.file("hard.sqlite")), eng::StoreLock::Result::Taken);
    EXPECT_TRUE(std::filesystem::is_directory(path_ + ".lock")) << "left as it was";
}

}  // namespace
