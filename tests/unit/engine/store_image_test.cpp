// A store read into memory with its journal applied: the committed transactions of the journal
// count, a torn or foreign tail does not.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/store/StoreImage.h"
#include "temp_dir.h"

namespace {

using eng::storeimage::applyJournal;

// The value of t.v in the database image `bytes`, or -1 when it cannot be read.
int valueIn(const std::string& bytes) {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size() + 1));
    std::copy(bytes.begin(), bytes.end(), copy);
    int value = -1;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_deserialize(db, "main", copy, bytes.size(), bytes.size(),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT v FROM t", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

class StoreImageTest : public ::testing::Test {
protected:
    // A WAL database whose table t holds 1 in the file itself, then 2 and 3 only in the journal,
    // one transaction each; the files are copied as a killed program leaves them.
    void SetUp() override {
        const std::string live = dir_.file("live.sqlite");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(live.c_str(), &db), SQLITE_OK);
        for (const char* sql : {"PRAGMA journal_mode=WAL", "CREATE TABLE t (v)", "INSERT INTO t VALUES (1)",
                                "PRAGMA wal_checkpoint(TRUNCATE)", "PRAGMA wal_autocheckpoint=0",
                                "UPDATE t SET v = 2", "UPDATE t SET v = 3"})
            ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        db_ = test::readFile(live);
        wal_ = test::readFile(live + "-wal");
        sqlite3_close(db);
        ASSERT_GT(wal_.size(), 32u);
    }

    test::TempDir dir_;
    std::string db_, wal_;
};

TEST_F(StoreImageTest, CommittedTransactionsCountAndATornTailDoesNot) {
    const size_t frame = 24 + 4096;
    struct Case {
        const char* name;
        std::string wal;
        int value;
    };
    std::string flipped = wal_;
    flipped[wal_.size() - 100] ^= 0x5a;  // inside the last transaction's page: its checksum fails
    std::string otherSalt = wal_;
    otherSalt[wal_.size() - frame + 8] ^= 1;  // a frame left from an earlier journal
    const Case cases[] = {
        {"whole journal", wal_, 3},
        {"last frame torn", wal_.substr(0, wal_.size() - 1), 2},
        {"last frame damaged", flipped, 2},
        {"last frame from another journal", otherSalt, 2},
        {"no journal", "", 1},
        {"not a journal", std::string(4096, 'x'), 1},
        {"header only", wal_.substr(0, 32), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string image = db_;
        applyJournal(image, c.wal);
        image[18] = image[19] = 1;
        EXPECT_EQ(valueIn(image), c.value);
    }
}

TEST_F(StoreImageTest, ReadGivesTheFileWithItsJournalAndFailsOnAMissingFile) {
    const std::string path = dir_.write("copy.sqlite", db_);
    dir_.write("copy.sqlite-wal", wal_);
    std::string error;
    std::optional<std::string> image = eng::storeimage::read(path, error);
    ASSERT_TRUE(image.has_value()) << error;
    EXPECT_EQ(valueIn(*image), 3);

    EXPECT_FALSE(eng::storeimage::read(dir_.file("missing.sqlite"), error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace
