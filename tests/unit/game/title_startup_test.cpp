// The title's start-up writes over a recording store, and the reminder decisions.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "game/data/balance_tables.h"
#include "game/services/reminder.h"
#include "game/title/startup_writes.h"
#include "tests/unit/game/store_fixture.h"

namespace {

// A store in memory that records every write ("key=value") and flush ("flush") in order.
class RecordingStore {
public:
    // Reads leave no trace in ops, so the expected lists below hold writes and flushes only. A
    // missing key gives the caller's default, which is how an empty map plays a first start.
    int getIntegerForKey(const std::string& key, int defaultValue) {
        auto it = values.find(key);
        return it == values.end() ? defaultValue : it->second;
    }
    // The value goes into the map as well as the log, so a later read in the same call sees it. A
    // write that changes nothing is still logged.
    void setIntegerForKey(const std::string& key, int value) {
        values[key] = value;
        ops.push_back(key + "=" + std::to_string(value));
    }
    void flush() { ops.push_back("flush"); }

    std::map<std::string, int> values;
    std::vector<std::string> ops;
};

using Ops = std::vector<std::string>;
using Events = std::vector<std::pair<std::string, std::string>>;

TEST(TitleStartupWrites, EmptyStoreGetsTheFirstStartWritesInOrder) {
    RecordingStore store;
    const kelpo::TitleStartup s = kelpo::readTitleStartup(store, 3);
    // The whole sequence is compared, so order counts: the language is written before the flag
    // that makes later starts keep it, and one flush covers both.
    EXPECT_EQ(store.ops, (Ops{"NOW_ANDROI_POP_AD_FLG=0", "flush", "setting_lang_type=3",
                              "only_one_start_flg=1", "flush"}));
    // The delay is padded to four digits, so 30 minutes gives PUSH_0030. The language event
    // belongs to the first start; the next test expects the delay event alone.
    EXPECT_EQ(s.events, (Events{{"LANG_TYPE", "LANG_3"}, {"PUSH_INFO", "PUSH_0030"}}));
    EXPECT_EQ(s.languageType, 3);
    EXPECT_EQ(s.minutes, 30);
    EXPECT_EQ(s.sound, 1);
    EXPECT_EQ(s.music, 1);
    EXPECT_EQ(s.checkBox, 0);
    EXPECT_EQ(s.notification, 1);

    // Emptied so that the next comparison sees only what the write-back does.
    store.ops.clear();
    EXPECT_EQ(kelpo::writeBackReviewMode(store), 0);
    EXPECT_EQ(store.ops, (Ops{"APL_JUDGE_MODE=0", "flush"}));
}

TEST(TitleStartupWrites, LaterStartLeavesTheLanguageAlone) {
    RecordingStore store;
    // Filled directly, not through the setter, so these values don't appear in ops.
    store.values = {{"only_one_start_flg", 1}, {"setting_lang_type", 1}, {"push_local_time", 1440},
                    {"sound_on_flg", 0},       {"APL_JUDGE_MODE", 1},   {"SYS_GET_CHARA_DSP_NEW_07_FLG", 2}};
    const kelpo::TitleStartup s = kelpo::readTitleStartup(store, 3);
    // The device says 3 but the store holds 1 and the first-start flag is set, so neither key is
    // written again.
    EXPECT_EQ(store.ops, (Ops{"NOW_ANDROI_POP_AD_FLG=0", "flush"}));
    EXPECT_EQ(s.events, (Events{{"PUSH_INFO", "PUSH_1440"}}));
    EXPECT_EQ(s.languageType, 1);
    EXPECT_EQ(s.sound, 0);
    // The index is the number in the key: the mark under 07 lands in viewed[7], and an absent one
    // reads as 0.
    EXPECT_EQ(s.viewed[7], 2);
    EXPECT_EQ(s.viewed[6], 0);
    EXPECT_EQ(kelpo::writeBackReviewMode(store), 1);
    EXPECT_EQ(store.values["APL_JUDGE_MODE"], 1);
}

TEST(TitleStartupWrites, NotificationsNotAllowedTurnTheReminderOffFirst) {
    // Any stored value but 1 counts as not allowed, while the missing key in the empty store above
    // reads as 1.
    for (int flag : {0, 2, -1}) {
        SCOPED_TRACE(flag);
        RecordingStore store;
        store.values = {{"LOCAL_NOTI_ON_OFF_FLG", flag}, {"push_local_time", 60}, {"only_one_start_flg", 1}};
        const kelpo::TitleStartup s = kelpo::readTitleStartup(store, 2);
        // The stored 60 is replaced by -1 and flushed before the usual start-up write, and the
        // minutes and event below already carry the new value.
        EXPECT_EQ(store.ops, (Ops{"push_local_time=-1", "flush", "NOW_ANDROI_POP_AD_FLG=0", "flush"}));
        EXPECT_EQ(s.minutes, -1);
        // The sign takes one of the four places, so -1 becomes -001.
        EXPECT_EQ(s.events, (Events{{"PUSH_INFO", "PUSH_-001"}}));
    }
}

TEST(TitleStartupWrites, FirstStartLanguageFollowsTheDevice) {
    // Device types 0 and 9 fall to 2 here, unlike a damaged stored type, which takes the fourth
    // language.
    struct { int device, stored; } cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 2}, {9, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        RecordingStore store;
        EXPECT_EQ(kelpo::readTitleStartup(store, c.device).languageType, c.stored);
        EXPECT_EQ(store.values["setting_lang_type"], c.stored);
    }
}

TEST(TitleStartupWrites, BalanceTablesFollowAsWeightsThenTheRest) {
    RecordingStore store;
    kelpo::readTitleStartup(store, 2);
    // The start-up writes are already in ops, so the positions below count from here.
    const size_t before = store.ops.size();
    ASSERT_TRUE(kelpo::writeAppearanceWeights(store, kelpo::computeAppearanceWeights()));
    kelpo::writeSystemParameters(store);
    // Guards the indexing below, and makes sure writes follow the weights; otherwise the last
    // flush could be the weights' own.
    ASSERT_GT(store.ops.size(), before + 33);
    EXPECT_EQ(store.ops[before], "SYS_GET_CHARA_SHUTUGEN_KAKURITSU_00=2000");
    // Offset 31 is the 32nd entry, so 31 entries come before this flush.
    EXPECT_EQ(store.ops[before + 31], "flush");  // the weights are a group of their own
    EXPECT_EQ(store.ops.back(), "flush");
}

// -- Reminder decisions ----------------------------------------------------------------------------

TEST(TitleReminder, ReportAndLeaveDecisionFromTheSettings) {
    // The inputs are minutes, language type, all-clear flag and silent flag. Seconds are minutes ×
    // 60: 1440 gives 86400, while 100000000 would give 6000000000, beyond an int, and stops at
    // 2147483647. When the reminder is off, sound is 0 even though the silent flag is 0.
    struct {
        const char* name;
        kelpo::ReminderInputs in;
        bool enabled;
        const char* text;
        int seconds, sound;
    } cases[] = {
        {"30 minutes, Japanese", {30, 1, 0, 0}, true, "美味しいお魚が沢山集まったよ！", 1800, 1},
        {"silent", {30, 2, 0, 1}, true, "Many Sea Creatures have gathered!", 1800, 0},
        {"a day, traditional", {1440, 3, 0, 0}, true, "許多海洋生物都聚集！", 86400, 1},
        {"type 4", {5, 4, 0, 0}, true, "许多海洋生物都聚集！", 300, 1},
        {"damaged type", {5, 0, 0, 0}, true, "许多海洋生物都聚集！", 300, 1},
        {"off", {-1, 1, 0, 0}, false, "NONE", 0, 0},
        {"all clear", {30, 1, 1, 0}, false, "NONE", 0, 0},
        {"unlisted delay used as minutes", {7, 2, 0, 0}, true, "Many Sea Creatures have gathered!", 420, 1},
        {"absurd delay clamped", {100000000, 2, 0, 0}, true, "Many Sea Creatures have gathered!", 2147483647, 1},
        {"silent flag other than 1 rings", {30, 2, 0, 2}, true, "Many Sea Creatures have gathered!", 1800, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const kelpo::ReminderCall call = kelpo::reminderReport(c.in);
        EXPECT_EQ(call.enabled, c.enabled);
        // Compares the characters; EXPECT_EQ on C strings would compare pointers.
        EXPECT_STREQ(call.text, c.text);
        EXPECT_EQ(call.seconds, c.seconds);
        EXPECT_EQ(call.sound, c.sound);
        // Leaving must decide as the report does, or the two would disagree about whether a
        // reminder is on.
        EXPECT_EQ(kelpo::reminderOnLeave(c.in).enabled, c.enabled);
    }
}

// A stored delay of 0 minutes or less is off, as the settings panel shows it: leaving schedules no
// reminder (it used to ask the host for one in 0, -300 or INT_MIN × 60 seconds) and the report says
// "NONE". A positive delay the panel does not offer stays minutes.
class ReminderStoreTest : public testsupport::StoreTest {};

TEST_F(ReminderStoreTest, ADelayOfNoMinutesOrLessIsOff) {
    const struct {
        int stored;
        bool enabled;
        int seconds;
    } cases[] = {{0, false, 0}, {-300, false, 0}, {INT_MIN, false, 0}, {-1, false, 0}, {7, true, 420}, {30, true, 1800}};
    // The store is shared by all rounds; each overwrites the delay, the only key set here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store().setIntegerForKey("push_local_time", c.stored);
        const kelpo::ReminderInputs in = kelpo::readReminderInputs(store());
        EXPECT_EQ(kelpo::reminderOnLeave(in).enabled, c.enabled);
        EXPECT_EQ(kelpo::reminderReport(in).enabled, c.enabled);
        EXPECT_EQ(kelpo::reminderReport(in).seconds, c.seconds);
    }
}

}  // namespace
