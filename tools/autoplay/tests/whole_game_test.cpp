// The whole game, played by kelpo-autoplay from an empty store, then the store it leaves checked as
// a whole: the collection, the levels, the completion, the tutorial, the slot records, the keys and
// the reminder the game would report for that state. The sanitizer build plays only to level 5.
// Also stores holding progress values the game never writes, each played to the all clear.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/UserDefault.h"
#include "game/data/save_keys.h"
#include "game/services/reminder.h"
#include "store_file.h"
#include "tests/sanitizer_build.h"
#include "tests/scratch_dir.h"

namespace {

using kelpo::testing::kSanitized;

class WholeGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = kelpo::testing::freshScratchDir("kelpo_whole");
        store_ = (dir_ / "store.sqlite").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs the autoplayer on the store; its exit code, the report on `report`.
    int play(const std::string& until, std::string& report) {
        const std::string err = (dir_ / "stderr.txt").string();
        // A game that cannot be completed plays on for days of game time: the autoplayer is
        // interrupted well before ctest's limit and still reports, so the store can be checked.
        const std::string command = std::string("timeout -s INT ") + (kSanitized ? "240" : "120") + " '" +
                                    KELPO_AUTOPLAY + "' --seed 7 --no-jvm --render none --policy alternate"
                                    " --until " + until + " --store '" + store_ + "' 2>'" + err + "'";
        FILE* out = ::popen(command.c_str(), "r");
        if (!out) return -1;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) report.append(buf, n);
        const int status = ::pclose(out);
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        stderr_ = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Every row of the store file, as SQLite sees it; empty text when the file passes its check.
    std::string readStore() { return kelpo::testing::readStoreFile(store_, rows_); }

    int intOf(const std::string& key, int fallback) const { return kelpo::testing::storedInt(rows_, key, fallback); }

    // An int key that must be stored (not merely read back as its default) with this value.
    void expectStoredInt(const std::string& key, int value) const {
        const auto it = rows_.find(key);
        ASSERT_NE(it, rows_.end()) << key << " is not stored";
        EXPECT_EQ(it->second.type, "int") << key;
        EXPECT_EQ(it->second.value, value) << key;
    }

    // The shape every store the game writes keeps: known keys only, whole slot records.
    void expectSoundShape() const { EXPECT_EQ(kelpo::testing::storeShapeProblems(rows_), ""); }

    // The reminder the game reports for the stored state, by its own rule on the store file.
    kelpo::ReminderCall storedReminder() const {
        eng::UserDefault& store = eng::UserDefault::instance();
        if (!store.open(store_)) return {true, "(cannot open the store)", 0, 0};
        const kelpo::ReminderCall call = kelpo::reminderReport(kelpo::readReminderInputs(store));
        store.close();
        return call;
    }

    // An int key of the store file as the game reads it (its reading rule applied).
    int readAsTheGame(const kelpo::Key<int>& key) const {
        eng::UserDefault& store = eng::UserDefault::instance();
        if (!store.open(store_)) return INT_MIN;
        const int value = kelpo::readKey(store, key);
        store.close();
        return value;
    }

    // Writes `ints` into the store file before the run, as a damaged or hand-edited save holds them.
    bool prepare(const std::vector<std::pair<std::string, int>>& ints) {
        std::filesystem::remove(store_);
        eng::UserDefault& store = eng::UserDefault::instance();
        if (!store.open(store_)) return false;
        for (const auto& [key, value] : ints) store.setIntegerForKey(key, value);
        const bool flushed = store.flush();
        store.close();
        return flushed;
    }

    // The levels of the report's level-ups, in order.
    static std::vector<int> levelUps(const std::string& report) {
        std::vector<int> levels;
        const std::regex entry("\\{\"level\":([0-9]+),\"game_seconds\"");
        for (auto it = std::sregex_iterator(report.begin(), report.end(), entry); it != std::sregex_iterator(); ++it)
            levels.push_back(std::stoi((*it)[1]));
        return levels;
    }

    std::filesystem::path dir_;
    std::string store_;
    std::string stderr_;
    kelpo::testing::StoredRows rows_;
};

// The upgrade levels the report gives at each level-up.
struct Upgrades {
    int level, speed, rarity;
    bool operator==(const Upgrades& o) const { return level == o.level && speed == o.speed && rarity == o.rarity; }
};

std::ostream& operator<<(std::ostream& out, const Upgrades& u) {
    return out << "level " << u.level << ": speed " << u.speed << ", rarity " << u.rarity;
}

std::vector<Upgrades> upgradesAtLevelUps(const std::string& report) {
    std::vector<Upgrades> found;
    const std::regex entry("\\{\"level\":([0-9]+),\"game_seconds\":[^,]+,\"wall_seconds\":[^,]+,\"speed\":([0-9]+),"
                           "\"rarity\":([0-9]+)\\}");
    for (auto it = std::sregex_iterator(report.begin(), report.end(), entry); it != std::sregex_iterator(); ++it)
        found.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3])});
    return found;
}

TEST_F(WholeGameTest, PlayedFromAnEmptyStoreTheStoreEndsWhole) {
    const int level = kSanitized ? 5 : 9;
    std::string report;
    const int code = play(kSanitized ? "level 5" : "complete", report);
    EXPECT_EQ(code, 0) << report << "\n" << stderr_;
    EXPECT_NE(report.find("\"status\":\"reached\""), std::string::npos) << report;
    ASSERT_EQ(readStore(), "");
    expectSoundShape();

    // Exactly one level-up per main level, none twice (8 to the top).
    std::vector<int> expectedLevels;
    for (int l = 2; l <= level; ++l) expectedLevels.push_back(l);
    EXPECT_EQ(levelUps(report), expectedLevels) << report;
    // The alternate policy raises speed and rarity in turn, speed first: level 5 is speed 3 and
    // rarity 3, the top both at 5; and every level-up on the way took the other upgrade.
    expectStoredInt("SYS_CTRL_SPEED_LVL", kSanitized ? 3 : 5);
    expectStoredInt("SYS_CTRL_RARE_LVL", kSanitized ? 3 : 5);
    const std::vector<Upgrades> alternating = {{2, 2, 1}, {3, 2, 2}, {4, 3, 2}, {5, 3, 3},
                                               {6, 4, 3}, {7, 4, 4}, {8, 5, 4}, {9, 5, 5}};
    EXPECT_EQ(upgradesAtLevelUps(report),
              std::vector<Upgrades>(alternating.begin(), alternating.begin() + (level - 1)))
        << report;

    expectStoredInt("TUTORIAL_MODE_FLG", 0);
    expectStoredInt("TUTORIAL_COMP_FLG", 1);

    int caught = 0;
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        const int got = intOf(kelpo::saveKey(kelpo::kSysGetCharaGetFlg, i), 0);
        const int seen = intOf(kelpo::saveKey(kelpo::kSysGetCharaDspNewFlg, i), 0);
        EXPECT_EQ(got == 1, seen >= 1) << "creature " << i << ": caught " << got << ", new flag " << seen;
        caught += got == 1;
        if (!kSanitized) {
            expectStoredInt(kelpo::saveKey(kelpo::kSysGetCharaGetFlg, i), 1);
            expectStoredInt(kelpo::saveKey(kelpo::kSysGetCharaDspNewFlg, i), 2);
        }
    }
    EXPECT_NE(report.find("\"creatures\":" + std::to_string(caught) + ","), std::string::npos)
        << caught << " caught in the store\n" << report;
    expectStoredInt("SYS_GET_CHARA_COMP_RARIO", caught * 100 / kelpo::kCreatureCount);

    const kelpo::ReminderCall reminder = storedReminder();
    if (kSanitized) {
        EXPECT_EQ(intOf("SYS_GAME_ALL_CLEAR_FLG", 0), 0);
        EXPECT_TRUE(reminder.enabled);
        EXPECT_NE(std::string(reminder.text), "NONE");
    } else {
        EXPECT_EQ(caught, kelpo::kCreatureCount);
        expectStoredInt("SYS_GAME_ALL_CLEAR_FLG", 1);
        EXPECT_NE(report.find("\"level\":9,"), std::string::npos) << report;
        EXPECT_FALSE(reminder.enabled);
        EXPECT_STREQ(reminder.text, "NONE");
        EXPECT_EQ(reminder.seconds, 0);
        EXPECT_EQ(reminder.sound, 0);
    }
}

// Progress values the game never writes, one store for each way they stranded a player, played to the
// all clear: levels outside 1..5, an all clear flag of 2, points at INT_MIN, the tutorial pairs on
// a store with progress and a damaged mode flag without, a reminder delay below 0. The store then
// holds only values the game writes under those keys.
TEST_F(WholeGameTest, StoresWithDamagedProgressValuesAreStillCompleted) {
    if (kSanitized) GTEST_SKIP() << "a whole game per store; the random event streams draw the same values there";
    using Ints = std::vector<std::pair<std::string, int>>;
    const Ints finished = {{"TUTORIAL_MODE_FLG", 0}, {"TUTORIAL_COMP_FLG", 1}, {"TUTORIAL_STEP_NO", 4}};
    auto with = [&finished](Ints more) {
        Ints all = finished;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const struct {
        const char* what;
        Ints ints;
    } cases[] = {
        {"speed 6, rarity 4", with({{"SYS_CTRL_SPEED_LVL", 6}, {"SYS_CTRL_RARE_LVL", 4}})},
        {"speed -100", with({{"SYS_CTRL_SPEED_LVL", -100}})},
        {"speed INT_MIN, rarity INT_MAX", with({{"SYS_CTRL_SPEED_LVL", INT_MIN}, {"SYS_CTRL_RARE_LVL", INT_MAX}})},
        {"all clear flag 2", with({{"SYS_GAME_ALL_CLEAR_FLG", 2}})},
        {"points INT_MIN", with({{"SYS_CTRL_NOW_MY_POINT", INT_MIN}})},
        {"mode 0, completion 0, with progress",
         {{"TUTORIAL_MODE_FLG", 0}, {"TUTORIAL_COMP_FLG", 0}, {"SYS_GET_CHARA_GET_05_FLG", 1}, {"SYS_CTRL_NOW_MY_POINT", 40}}},
        {"mode 1, completion 0, with progress",
         {{"TUTORIAL_MODE_FLG", 1}, {"TUTORIAL_COMP_FLG", 0}, {"SYS_GET_CHARA_GET_05_FLG", 1}, {"SYS_CTRL_NOW_MY_POINT", 40}}},
        {"mode 2 on an empty store", {{"TUTORIAL_MODE_FLG", 2}}},
        {"reminder delay -300", with({{"push_local_time", -300}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(prepare(c.ints));
        const bool reminderOff = std::string(c.what).find("reminder") != std::string::npos;
        EXPECT_NE(storedReminder().enabled, reminderOff);  // what leaving the app would schedule
        std::string report;
        const int code = play("complete", report);
        EXPECT_EQ(code, 0) << report << "\n" << stderr_;
        EXPECT_NE(report.find("\"status\":\"reached\""), std::string::npos) << report;
        rows_.clear();
        ASSERT_EQ(readStore(), "");
        expectStoredInt("SYS_GAME_ALL_CLEAR_FLG", 1);
        EXPECT_EQ(readAsTheGame(kelpo::kSysCtrlSpeedLvl), 5);  // a level above 5 is not rewritten
        EXPECT_EQ(readAsTheGame(kelpo::kSysCtrlRareLvl), 5);
        expectStoredInt("TUTORIAL_MODE_FLG", 0);
        expectStoredInt("TUTORIAL_COMP_FLG", 1);
        EXPECT_GE(intOf("SYS_CTRL_NOW_MY_POINT", -1), 0);
        EXPECT_FALSE(storedReminder().enabled);
    }
}

}  // namespace
