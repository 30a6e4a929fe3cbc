// The stored settings: typed values, read-after-write, durable and atomic flushes, damaged files
// moved aside, keys kept as data.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "temp_dir.h"

namespace {

using eng::StoreType;
using eng::UserDefault;

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        store().close();
        path_ = dir_.file("UserDefault.sqlite");
        eng::setLogHook([this](eng::LogLevel level, const char*, const std::string& line) {
            if (level == eng::LogLevel::Error) errors_.push_back(line);
        });
    }
    void TearDown() override {
        store().close();
        eng::clearLogHook();
    }
    static UserDefault& store() { return UserDefault::instance(); }
    void reopen() {
        store().close();
        ASSERT_TRUE(store().open(path_));
    }
    // Values as another connection (the host) sees them on disk.
    std::vector<std::string> diskKeys() const {
        sqlite3* db = nullptr;
        std::vector<std::string> keys;
        if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, "SELECT key FROM store ORDER BY key", -1, &stmt, nullptr);
            while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
                keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            sqlite3_finalize(stmt);
        }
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
    EXPECT_EQ(store().getFloatForKey("UDEF_SAVE_X_03", 0), 123.456f);
    EXPECT_EQ(store().getFloatForKey("COUNT_DOWN_TIMER_15", 0), -2.0f);
    EXPECT_EQ(store().getDoubleForKey("totalgameTime", 0), 1234567.890123456789);
}

TEST_F(StoreTest, MissingKeyOrOtherTypeGivesTheDefault) {
    ASSERT_TRUE(store().open(path_));
    EXPECT_EQ(store().getIntegerForKey("LAST_YYYY", 1990), 1990);
    EXPECT_EQ(store().getFloatForKey("COUNT_DOWN_TIMER_00", -2.0f), -2.0f);
    store().setIntegerForKey("k", 5);
    EXPECT_EQ(store().getFloatForKey("k", 0.5f), 0.5f);
    EXPECT_EQ(store().getDoubleForKey("k", 0.25), 0.25);
    // Writing another type replaces the value and its type.
    store().setFloatForKey("k", 1.5f);
    EXPECT_EQ(store().getIntegerForKey("k", -9), -9);
    EXPECT_EQ(store().getFloatForKey("k", 0), 1.5f);
    ASSERT_TRUE(store().flush());
    reopen();
    EXPECT_EQ(store().getIntegerForKey("k", -9), -9);
    EXPECT_EQ(store().getFloatForKey("k", 0), 1.5f);
}

TEST_F(StoreTest, LatestWriteWinsAndNaNIsRefused) {
    ASSERT_TRUE(store().open(path_));
    store().setIntegerForKey("k", 1);
    ASSERT_TRUE(store().flush());
    store().setIntegerForKey("k", 2);
    store().setIntegerForKey("k", 3);
    EXPECT_EQ(store().getIntegerForKey("k", 0), 3);
    store().setFloatForKey("f", 4.0f);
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
    auto before = store().commitCount();
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(store().commitCount(), before + 1);
    EXPECT_EQ(diskKeys().size(), 50u);
    EXPECT_EQ(store().pendingCount(), 0u);
    // Nothing changed: no transaction at all; rewriting a value it already has changes nothing.
    store().setIntegerForKey("key7", 7);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(store().commitCount(), before + 1);
}

TEST_F(StoreTest, CloseFlushesPendingWrites) {
    ASSERT_TRUE(store().open(path_));
    store().setIntegerForKey("PUSH_AND_REVIEW_BTN", 1);
    reopen();
    EXPECT_EQ(store().getIntegerForKey("PUSH_AND_REVIEW_BTN", 0), 1);
}

TEST_F(StoreTest, KeysAreDataNeverSql) {
    const std::vector<std::string> keys = {
        "it's", "\"quoted\"", "x'); DROP TABLE store; --", "a%02d", "ключ 鍵", "", "semi;colon",
    };
    ASSERT_TRUE(store().open(path_));
    for (size_t i = 0; i < keys.size(); ++i) store().setIntegerForKey(keys[i], static_cast<int>(i) + 100);
    ASSERT_TRUE(store().flush());
    reopen();
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store().getIntegerForKey(keys[i], -1), static_cast<int>(i) + 100) << keys[i];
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
    auto entries = store().keys("SYS_");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].key, "SYS_A");
    EXPECT_STREQ(eng::storeTypeName(entries[0].type), "float");
    EXPECT_EQ(entries[0].value, 0.5);
    EXPECT_EQ(entries[1].key, "SYS_B");
    EXPECT_STREQ(eng::storeTypeName(entries[1].type), "int");
    EXPECT_STREQ(eng::storeTypeName(entries[2].type), "double");
    EXPECT_EQ(entries[3].key, "SYS_D");
    EXPECT_EQ(store().keys().size(), 6u);
}

TEST_F(StoreTest, DefaultFileIsInTheWritableDirectory) {
    std::string saved = eng::FileUtils::instance().getWritablePath();
    ASSERT_TRUE(eng::FileUtils::instance().setWritablePath(dir_.file("writable")));
    store().setIntegerForKey("only_one_start_flg", 1);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(store().path(), dir_.file("writable/UserDefault.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(store().path()));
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
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store().setIntegerForKey("k", 2);
    EXPECT_FALSE(store().flush());
    EXPECT_FALSE(errors_.empty());
    EXPECT_EQ(store().pendingCount(), 1u);
    EXPECT_EQ(store().getIntegerForKey("k", 0), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store().flush());
    reopen();
    EXPECT_EQ(store().getIntegerForKey("k", 0), 2);
}

TEST_F(StoreTest, JournalWithoutItsIndexFileStillOpens) {
    // A copy taken while the game ran: the last flush is only in the -wal, and no -shm.
    ASSERT_TRUE(store().open(path_));
    store().setIntegerForKey("SYS_CTRL_SPEED_LVL", 4);
    ASSERT_TRUE(store().flush());
    std::filesystem::copy_file(path_, dir_.file("copy.sqlite"));
    std::filesystem::copy_file(path_ + "-wal", dir_.file("copy.sqlite-wal"));
    store().close();
    ASSERT_TRUE(store().open(dir_.file("copy.sqlite")));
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
    EXPECT_FALSE(store().open(dir_.file("plain-file/UserDefault.sqlite")));
    store().setIntegerForKey("k", 3);
    EXPECT_EQ(store().getIntegerForKey("k", 0), 3);
    EXPECT_FALSE(store().flush());
    EXPECT_FALSE(errors_.empty());
}

// -- Damaged files -------------------------------------------------------------------------------

// A real store whose second page is overwritten with garbage.
std::string damagedStore(const std::string& path) {
    UserDefault::instance().open(path);
    for (int i = 0; i < 400; ++i) UserDefault::instance().setIntegerForKey("SYS_GET_CHARA_POINT_" + std::to_string(i), i);
    UserDefault::instance().flush();
    UserDefault::instance().close();  // checkpoints the journal into the file
    std::string bytes = test::readFile(path);
    for (size_t i = 4096; i < 8192 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
    return bytes;
}

struct DamagedCase {
    const char* name;
    bool withJournal;
};

class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideIntactAndAnEmptyStoreOpens) {
    std::string bytes = std::string(GetParam().name) == "not-a-database"
                            ? std::string("this is a text file, not settings\n") + std::string(2000, 'x')
                            : damagedStore(path_);
    dir_.write("UserDefault.sqlite", bytes);
    if (GetParam().withJournal) dir_.write("UserDefault.sqlite-wal", "stale journal");

    ASSERT_TRUE(store().open(path_));
    const std::string aside = store().movedAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.rfind(path_ + ".corrupt-", 0), 0u) << aside;
    EXPECT_EQ(aside.size(), path_.size() + std::string(".corrupt-YYYYMMDD-HHMMSS").size()) << aside;
    EXPECT_EQ(test::readFile(aside), bytes) << "the damaged file is kept as it was";
    if (GetParam().withJournal) {
        EXPECT_EQ(test::readFile(aside + "-wal"), "stale journal");
    }
    EXPECT_FALSE(errors_.empty()) << "moving a store aside is logged as an error";

    // The game runs on an empty store that works.
    EXPECT_TRUE(store().keys().empty());
    EXPECT_EQ(store().getIntegerForKey("SYS_GET_CHARA_POINT_3", -1), -1);
    store().setIntegerForKey("fresh", 1);
    ASSERT_TRUE(store().flush());
    reopen();
    EXPECT_TRUE(store().movedAsidePath().empty());
    EXPECT_EQ(store().getIntegerForKey("fresh", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest,
                         ::testing::Values(DamagedCase{"not-a-database", true}, DamagedCase{"damaged-page", false}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

// -- Killed while flushing -----------------------------------------------------------------------

constexpr int kKeys = 50;

// Child: flushes generation 1, 2, 3, ... of all keys and reports each finished flush on `fd`.
[[noreturn]] void flushForever(const std::string& path, int fd) {
    UserDefault& s = UserDefault::instance();
    if (!s.open(path)) _exit(3);
    for (int gen = 1;; ++gen) {
        for (int k = 0; k < kKeys; ++k) s.setIntegerForKey("gen_" + std::to_string(k), gen);
        if (!s.flush()) _exit(4);
        if (write(fd, &gen, sizeof gen) != sizeof gen) _exit(5);
    }
}

TEST_F(StoreTest, KilledDuringFlushesLeavesOneWholeFlushedState) {
    for (int round = 0; round < 4; ++round) {
        std::filesystem::remove(path_);
        std::filesystem::remove(path_ + "-wal");
        std::filesystem::remove(path_ + "-shm");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            flushForever(path_, fds[1]);
        }
        close(fds[1]);
        // Let it run a different number of flushes each round, then kill it with no warning.
        int lastReported = 0, gen = 0;
        const int target = 5 + round * 17;
        while (lastReported < target && read(fds[0], &gen, sizeof gen) == sizeof gen) lastReported = gen;
        usleep(static_cast<useconds_t>(round * 300));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(fds[0], &gen, sizeof gen) == sizeof gen) lastReported = gen;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended early with " << WEXITSTATUS(status);
        ASSERT_GE(lastReported, target);

        ASSERT_TRUE(store().open(path_));
        EXPECT_TRUE(store().movedAsidePath().empty());
        const int first = store().getIntegerForKey("gen_0", -1);
        EXPECT_GE(first, lastReported) << "every reported flush is durable";
        EXPECT_LE(first, lastReported + 1);
        for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store().getIntegerForKey("gen_" + std::to_string(k), -1), first) << k;
        store().close();
    }
}

}  // namespace
