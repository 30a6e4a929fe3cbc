// Save keys on a real store: a fresh store reads as the first-start game, indexed keys format
// with two digits, and each key keeps its own type.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/store/UserDefault.h"
#include "game/data/save_keys.h"
#include "tests/unit/game/store_fixture.h"

namespace {

using namespace kelpo;

class SaveKeysTest : public testsupport::StoreTest {};

TEST_F(SaveKeysTest, AFreshStoreReadsAsTheFirstStart) {
    const struct {
        Key<int> key;
        int expected;
    } ints[] = {
        {kSoundOnFlg, 1},        {kBgmOnFlg, 1},          {kSettingLangType, 2},   {kPushLocalTime, 30},
        {kCheckBoxOnFlg, 0},     {kLocalNotiOnOffFlg, 1}, {kAplJudgeModeAtTitle, 0}, {kSysCtrlSpeedLvl, 1},
        {kSysCtrlRareLvl, 1},    {kTutorialModeFlg, 1},   {kLastYYYY, 1990},       {kLastMM, 1},
        {kLastDD, 1},            {kSysCtrlNowMyPoint, 0},
    };
    for (const auto& c : ints) EXPECT_EQ(readKey(store(), c.key), c.expected) << c.key.name;

    // Every slot of a fresh game is empty: -1, -2, -2, -1, with the window centre as position.
    const eng::Size window{640, 1136};
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        EXPECT_EQ(readKey(store(), kBornNoKey, slot), -1);
        EXPECT_EQ(readKey(store(), kPaperNoKey, slot), -2);
        EXPECT_EQ(readKey(store(), kArrowFlgKey, slot), -2);
        EXPECT_EQ(readKey(store(), kUraomoteFlgKey, slot), -1);
        EXPECT_FLOAT_EQ(readKey(store(), kUdefSaveX, slot, window), 320.0f);
        EXPECT_FLOAT_EQ(readKey(store(), kUdefSaveY, slot, window), 568.0f);
        EXPECT_FLOAT_EQ(readKey(store(), kCountDownTimer, slot), -2.0f);
    }
    EXPECT_EQ(readKey(store(), kSysGetCharaDspNewFlg, kCreatureCount - 1), 0);
    EXPECT_EQ(readKey(store(), kKeyCreaturePoint, 5), kBalanceTableDefault);
    EXPECT_DOUBLE_EQ(readKey(store(), kTotalgameTime), 0.0);
    EXPECT_TRUE(store().keys().empty()) << "reading writes nothing";
}

TEST_F(SaveKeysTest, IndexedKeysUseTwoDigits) {
    EXPECT_EQ(saveKey(kBornNoKey, 0), "BORN_NO_KEY_00");
    EXPECT_EQ(saveKey(kSysGetCharaGetFlg, 7), "SYS_GET_CHARA_GET_07_FLG");
    EXPECT_EQ(saveKey(kSysGetCharaDspNewFlg, 30), "SYS_GET_CHARA_DSP_NEW_30_FLG");
    EXPECT_EQ(saveKey(kOmoteUraFlg, 12), "OmoteUra_flg_12");
    EXPECT_EQ(saveKey(kKeyNextLevelNeedPoint, 7), "NEX_LEVEL_NEED_POINT_TBL_07");
    // Beyond two digits and below zero, as printf's %02d writes them.
    EXPECT_EQ(saveKey(kBornNoKey, 100), "BORN_NO_KEY_100");
    EXPECT_EQ(saveKey(kBornNoKey, -1), "BORN_NO_KEY_-1");
}

TEST_F(SaveKeysTest, WritesLandUnderTheKeyWithTheKeysType) {
    writeKey(store(), kCountDownSettime, 3, 12.5f);
    writeKey(store(), kTotalgameTime, 1234.25);
    writeKey(store(), kTopTimeIN, 1767225600);
    writeKey(store(), kOmoteUraFlg, 30, 0);
    writeKey(store(), kNowAndroiPopAdFlg, 0);
    EXPECT_FLOAT_EQ(store().getFloatForKey("COUNT_DOWN_SETTIME_03", -1), 12.5f);
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("totalgameTime", -1), 1234.25);
    EXPECT_EQ(store().getIntegerForKey("TopTimeIN", -1), 1767225600);
    EXPECT_EQ(store().getIntegerForKey("OmoteUra_flg_30", -1), 0);
    EXPECT_EQ(store().getIntegerForKey("NOW_ANDROI_POP_AD_FLG", -1), 0);
    // Read back through the keys themselves, with the types the game reads them with.
    EXPECT_FLOAT_EQ(readKey(store(), kCountDownSettime, 3), 12.5f);
    EXPECT_DOUBLE_EQ(readKey(store(), kTotalgameTime), 1234.25);
}

// Through a store interface (how the title's start-up writes are recorded in tests) a read passes
// the key's own default and a write lands under the key's name, indexed ones formatted as above.
TEST(SaveKeysThroughAnInterface, ReadsPassTheDefaultAndWritesTheName) {
    struct Recording {
        std::vector<std::string> ops;
        int getIntegerForKey(const std::string& key, int fallback) {
            ops.push_back("get " + key + " " + std::to_string(fallback));
            return fallback;
        }
        void setIntegerForKey(const std::string& key, int value) {
            ops.push_back("set " + key + " " + std::to_string(value));
        }
        void flush() { ops.push_back("flush"); }
    } store;
    static_assert(SaveStore<Recording>);
    static_assert(SaveStore<eng::UserDefault>);
    EXPECT_EQ(readKey(store, kPushLocalTime), 30);
    EXPECT_EQ(readKey(store, kSysGetCharaDspNewFlg, 4), 0);
    writeKey(store, kAplJudgeModeAtTitle, 1);
    writeKey(store, kNowAndroiPopAdFlg, 0);
    EXPECT_EQ(store.ops, (std::vector<std::string>{"get push_local_time 30", "get SYS_GET_CHARA_DSP_NEW_04_FLG 0",
                                                   "set APL_JUDGE_MODE 1", "set NOW_ANDROI_POP_AD_FLG 0"}));
}

// A value the game never writes under a progress key is read, by every reader, as the nearest
// value it does write, so that no damaged level or flag leaves the game impossible to complete.
// Through the engine's store and through a store interface (the title's), the same.
TEST_F(SaveKeysTest, DamagedProgressValuesReadAsTheValuesTheGameWrites) {
    const struct {
        Key<int> key;
        std::vector<std::pair<int, int>> storedAndRead;
    } cases[] = {
        {kSysCtrlSpeedLvl, {{1, 1}, {3, 3}, {5, 5}, {6, 5}, {10, 5}, {31, 5}, {62, 5}, {1000000, 5}, {INT_MAX, 5},
                            {0, 1}, {-100, 1}, {INT_MIN, 1}}},
        {kSysCtrlRareLvl, {{4, 4}, {6, 5}, {INT_MAX, 5}, {-100, 1}, {INT_MIN, 1}}},
        {kSysCtrlNowMyPoint, {{0, 0}, {405, 405}, {INT_MAX, INT_MAX}, {-1, 0}, {INT_MIN, 0}}},
        {kSysGameAllClearFlg, {{0, 0}, {1, 1}, {2, 0}, {-1, 0}, {INT_MAX, 0}, {INT_MIN, 0}}},
        {kTutorialModeFlg, {{0, 0}, {1, 1}, {2, 1}, {-1, 1}, {INT_MIN, 1}}},
        {kTutorialCompFlg, {{0, 0}, {1, 1}, {2, 0}, {7, 0}, {INT_MIN, 0}}},
        {kPushLocalTime, {{5, 5}, {1440, 1440}, {-1, -1}, {0, -1}, {-300, -1}, {INT_MIN, -1}, {7, 7}, {INT_MAX, INT_MAX}}},
        {kTutorialStepNo, {{-5, -5}, {99, 99}}},  // no rule: as stored
    };
    struct Map {
        std::map<std::string, int> values;
        int getIntegerForKey(const std::string& key, int fallback) { return values.count(key) ? values[key] : fallback; }
        void setIntegerForKey(const std::string& key, int value) { values[key] = value; }
        void flush() {}
    } other;
    for (const auto& c : cases)
        for (const auto& [stored, read] : c.storedAndRead) {
            SCOPED_TRACE(testing::Message() << c.key.name << " " << stored);
            store().setIntegerForKey(c.key.name, stored);
            EXPECT_EQ(readKey(store(), c.key), read);
            other.setIntegerForKey(c.key.name, stored);
            EXPECT_EQ(readKey(other, c.key), read);
        }
}

}  // namespace
