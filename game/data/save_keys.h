// The save data: every key the game keeps in the stored settings, with its type and the default
// a read passes. Read and write through readKey/writeKey so that no caller invents a default.
//
// Index
//   Key types ........ IntKey, FloatKey, DoubleKey, WriteOnlyIntKey and their indexed forms
//   Keys ............. settings, progress, per creature, per slot, timers, daily state,
//                      advertising and host, picture-book view; balance tables: balance_keys.h
//   Access ........... saveKey, readKey, writeKey on the engine's store, and the integer keys
//                      on any store with getInteger/setInteger (tests record through one)
#pragma once

#include <concepts>
#include <string>

#include "engine/math/Geometry.h"
#include "game/data/balance_constants.h"
#include "game/data/balance_keys.h"
#include "game/data/stored_readings.h"

namespace eng {
class UserDefault;
}

namespace kelpo {

// == Key types ====================================================================================

struct IntKey {
    const char* name;
    int fallback;
    StoredReading reading = nullptr;  // what a read makes of a value the game never writes; none: as stored
};
struct FloatKey {
    const char* name;
    float fallback;
};
struct DoubleKey {
    const char* name;
    double fallback;
};
// Written for the host or for the record and never read by the game, so it has no default.
struct WriteOnlyIntKey {
    const char* name;
};

// Indexed keys: IndexedKey's pattern holds one %02d, the index runs 00 .. count - 1.
struct IntKeyPattern {
    IndexedKey key;
    int fallback;
};
struct FloatKeyPattern {
    IndexedKey key;
    float fallback;
};
struct WriteOnlyIntKeyPattern {
    IndexedKey key;
};
// A float whose default is a fraction of the window's width or height.
enum class WindowAxis { Width, Height };
struct WindowFloatKeyPattern {
    IndexedKey key;
    float fraction;
    WindowAxis axis;
};
struct WindowFloatKey {
    const char* name;
    float fraction;
    WindowAxis axis;
};

inline constexpr int kSaveSlotCount = 16;  // aquarium slots and their spawn timers, 00..15

// == Settings and modes =============================================================================

inline constexpr IntKey kSoundOnFlg{"sound_on_flg", 1};
inline constexpr IntKey kBgmOnFlg{"bgm_on_flg", 1};
inline constexpr IntKey kSettingLangType{"setting_lang_type", 2};   // 1 ja, 2 en, 3 zh-Hant, 4 zh-Hans
inline constexpr IntKey kOnlyOneStartFlg{"only_one_start_flg", 0};
inline constexpr IntKey kPushLocalTime{"push_local_time", 30, minutesOrOff};  // minutes; kPushLocalTimeOff = off
inline constexpr IntKey kCheckBoxOnFlg{"check_box_on_flg", 0};      // 1 = silent reminder
inline constexpr IntKey kLocalNotiOnOffFlg{"LOCAL_NOTI_ON_OFF_FLG", 1};
// Review mode. The title scene reads it first and writes it back, so later readers find it set;
// they pass 1.
inline constexpr IntKey kAplJudgeModeAtTitle{"APL_JUDGE_MODE", 0};
inline constexpr IntKey kAplJudgeMode{"APL_JUDGE_MODE", 1};

// == Progress ======================================================================================

inline constexpr IntKey kSysCtrlSpeedLvl{"SYS_CTRL_SPEED_LVL", 1, heldToUpgradeLevel};
inline constexpr IntKey kSysCtrlRareLvl{"SYS_CTRL_RARE_LVL", 1, heldToUpgradeLevel};
inline constexpr IntKey kSysCtrlNowMyPoint{"SYS_CTRL_NOW_MY_POINT", 0, heldToNotNegative};
inline constexpr IntKey kSysGameAllClearFlg{"SYS_GAME_ALL_CLEAR_FLG", 0, setOnlyByOne};
inline constexpr IntKey kSysGetCharaCompRario{"SYS_GET_CHARA_COMP_RARIO", 0};  // percent, truncated
// The aquarium's setup repairs and stores the two tutorial flags (rules/tutorial_steps.h); the
// reading rules hold them for every other reader.
inline constexpr IntKey kTutorialModeFlg{"TUTORIAL_MODE_FLG", 1, clearedOnlyByZero};
inline constexpr IntKey kTutorialStepNo{"TUTORIAL_STEP_NO", 0};
inline constexpr IntKey kTutorialCompFlg{"TUTORIAL_COMP_FLG", 0, setOnlyByOne};
inline constexpr IntKey kLastOneCharaStartTime{"LAST_ONE_CHARA_START_TIME", 0};  // epoch seconds; 0 = not yet
inline constexpr IntKey kLastOneCharaCheetFlg{"LAST_ONE_CHARA_CHEET_FLG", 0};    // 0 waiting, 1 armed, 2 used

// == Per creature (index 00..30) =====================================================================

inline constexpr IntKeyPattern kSysGetCharaGetFlg{{"SYS_GET_CHARA_GET_%02d_FLG", kCreatureCount}, 0};
// 0 never caught, 1 caught but not yet viewed, 2 viewed.
inline constexpr IntKeyPattern kSysGetCharaDspNewFlg{{"SYS_GET_CHARA_DSP_NEW_%02d_FLG", kCreatureCount}, 0};
inline constexpr WriteOnlyIntKeyPattern kOmoteUraFlg{{"OmoteUra_flg_%02d", kCreatureCount}};

// == Per slot (index 00..15); an empty slot holds -1, -2, -2, -1 in the first four ==================

inline constexpr IntKeyPattern kBornNoKey{{"BORN_NO_KEY_%02d", kSaveSlotCount}, -1};        // catalogue index
inline constexpr IntKeyPattern kPaperNoKey{{"PAPER_NO_KEY_%02d", kSaveSlotCount}, -2};
inline constexpr IntKeyPattern kArrowFlgKey{{"ARROW_FLG_KEY_%02d", kSaveSlotCount}, -2};
inline constexpr IntKeyPattern kUraomoteFlgKey{{"URAOMOTE_FLG_KEY_%02d", kSaveSlotCount}, -1};
inline constexpr WindowFloatKeyPattern kUdefSaveX{{"UDEF_SAVE_X_%02d", kSaveSlotCount}, 0.5f, WindowAxis::Width};
inline constexpr WindowFloatKeyPattern kUdefSaveY{{"UDEF_SAVE_Y_%02d", kSaveSlotCount}, 0.5f, WindowAxis::Height};

// == Timers (spawn timer index 00..15) ================================================================

inline constexpr FloatKeyPattern kCountDownSettime{{"COUNT_DOWN_SETTIME_%02d", kSaveSlotCount}, 0.0f};
inline constexpr FloatKeyPattern kCountDownTimer{{"COUNT_DOWN_TIMER_%02d", kSaveSlotCount}, -2.0f};  // negative: re-arm marker
inline constexpr FloatKeyPattern kCountDownSta{{"COUNT_DOWN_STA_%02d", kSaveSlotCount}, 0.0f};
inline constexpr IntKey kTopTimeIN{"TopTimeIN", 0};                   // epoch seconds the aquarium was left
inline constexpr FloatKey kMonTime{"mon_time", 0.0f};
inline constexpr IntKey kLastBotnTimeStamp{"LAST_BOTN_TIME_STAMP", 0};  // epoch seconds of the last birth
inline constexpr DoubleKey kTotalgameTime{"totalgameTime", 0.0};

// == Daily state and bonuses ========================================================================

inline constexpr IntKey kLastYYYY{"LAST_YYYY", 1990};
inline constexpr IntKey kLastMM{"LAST_MM", 1};
inline constexpr IntKey kLastDD{"LAST_DD", 1};
inline constexpr IntKey kLastHh{"LAST_hh", 0};
inline constexpr IntKey kLastMin{"LAST_min", 0};
inline constexpr IntKey kTodaySendCompTwitter{"TODAY_SEND_COMP_TWITTER", 0};
inline constexpr IntKey kPushTwitterSndAndroidBtn{"PUSH_TWITTER_SND_ANDROID_BTN", 0};
inline constexpr IntKey kPushAndReviewBtn{"PUSH_AND_REVIEW_BTN", 0};
inline constexpr IntKey kReviewCompFlg{"REVIEW_COMP_FLG", 0};
inline constexpr IntKey kNowOnReviewingFlg{"NOW_ON_REVIEWING_FLG", 0};
inline constexpr IntKey kReviewComp2Flg{"REVIEW_COMP_2_FLG", 0};
inline constexpr IntKey kReviewComp3Flg{"REVIEW_COMP_3_FLG", 0};

// == Advertising, video and host =====================================================================

inline constexpr IntKey kAdfuriPopSkipFlg{"ADFURI_POP_SKIP_FLG", 0};
inline constexpr WriteOnlyIntKey kNowAndroiPopAdFlg{"NOW_ANDROI_POP_AD_FLG"};  // for the host
inline constexpr IntKey kTglAdNo{"tgl_ad_no", 0};
inline constexpr IntKey kNowDspYoutubeFlg{"NOW_DSP_YOUTUBE_FLG", 0};
inline constexpr IntKey kYoutubeDspCloseCnt{"YOUTUBE_DSP_CLOSE_CNT", 0};

// == Picture-book view ==============================================================================

inline constexpr IntKey kPageOrPnlFlg{"page_or_pnl_flg", 0};  // 0 page view, 1 detail view
inline constexpr IntKey kLastDspChara{"last_dsp_chara", 0};
inline constexpr WriteOnlyIntKey kLastDspPage{"last_dsp_page"};
// The big creature's touch centre: read with 0 when the picture book starts, with the window
// centre inside the zoom animations.
inline constexpr FloatKey kDinBigCharaTjHst{"DIN_BIG_CHARA_TJ_HST", 0.0f};
inline constexpr FloatKey kDinBigCharaTjVst{"DIN_BIG_CHARA_TJ_VST", 0.0f};
inline constexpr WindowFloatKey kDinBigCharaTjHstInZoom{"DIN_BIG_CHARA_TJ_HST", 0.5f, WindowAxis::Width};
inline constexpr WindowFloatKey kDinBigCharaTjVstInZoom{"DIN_BIG_CHARA_TJ_VST", 0.5f, WindowAxis::Height};
inline constexpr IntKey kAllreadyTapCoin{"ALLREADY_TAP_COIN", 0};

// == Balance tables ==================================================================================
// The patterns are in balance_keys.h; every entry is an int read with this default.
inline constexpr int kBalanceTableDefault = 0;

// == Access =========================================================================================

// The key of entry `index`, e.g. (kBornNoKey, 3) -> "BORN_NO_KEY_03".
template <class Pattern>
std::string saveKey(const Pattern& pattern, int index) {
    return indexedKey(pattern.key, index);
}
inline std::string saveKey(const IndexedKey& table, int index) { return indexedKey(table, index); }

int readKey(eng::UserDefault& store, const IntKey& key);
float readKey(eng::UserDefault& store, const FloatKey& key);
double readKey(eng::UserDefault& store, const DoubleKey& key);
float readKey(eng::UserDefault& store, const WindowFloatKey& key, eng::Size window);
int readKey(eng::UserDefault& store, const IntKeyPattern& key, int index);
float readKey(eng::UserDefault& store, const FloatKeyPattern& key, int index);
float readKey(eng::UserDefault& store, const WindowFloatKeyPattern& key, int index, eng::Size window);
int readKey(eng::UserDefault& store, const IndexedKey& balanceTable, int index);

void writeKey(eng::UserDefault& store, const IntKey& key, int value);
void writeKey(eng::UserDefault& store, const WriteOnlyIntKey& key, int value);
void writeKey(eng::UserDefault& store, const FloatKey& key, float value);
void writeKey(eng::UserDefault& store, const WindowFloatKey& key, float value);
void writeKey(eng::UserDefault& store, const DoubleKey& key, double value);
void writeKey(eng::UserDefault& store, const IntKeyPattern& key, int index, int value);
void writeKey(eng::UserDefault& store, const WriteOnlyIntKeyPattern& key, int index, int value);
void writeKey(eng::UserDefault& store, const FloatKeyPattern& key, int index, float value);
void writeKey(eng::UserDefault& store, const WindowFloatKeyPattern& key, int index, float value);
void writeKey(eng::UserDefault& store, const IndexedKey& balanceTable, int index, int value);

// The integer keys through a store interface: getInteger(key, default) and setInteger(key, value).
template <class Store>
concept IntegerKeyStore = requires(Store& s, const std::string& key, int value) {
    { s.getInteger(key, value) } -> std::convertible_to<int>;
    s.setInteger(key, value);
};

template <IntegerKeyStore Store>
int readKey(Store& store, const IntKey& key) {
    return asRead(key.reading, store.getInteger(key.name, key.fallback));
}
template <IntegerKeyStore Store>
int readKey(Store& store, const IntKeyPattern& key, int index) {
    return store.getInteger(saveKey(key, index), key.fallback);
}
template <IntegerKeyStore Store>
void writeKey(Store& store, const IntKey& key, int value) {
    store.setInteger(key.name, value);
}
template <IntegerKeyStore Store>
void writeKey(Store& store, const WriteOnlyIntKey& key, int value) {
    store.setInteger(key.name, value);
}

}  // namespace kelpo
