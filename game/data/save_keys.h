// The save data: every key the game keeps in the stored settings, with its type and the default
// a read passes, and the one way to read and write them on any store.
//
// Index
//   Keys ............. settings, progress, per creature, per slot, timers, daily state,
//                      advertising and host, picture-book view; balance tables: balance_keys.h
//   Registry ......... saveKeyRegistry: every key, for the tests that check what a store holds
//   Access ........... readKey, writeKey on a SaveStore: the engine's store, or a test's own
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "game/data/balance_constants.h"
#include "game/data/balance_keys.h"
#include "game/data/store_key.h"
#include "game/data/stored_readings.h"

namespace kelpo {

inline constexpr int kSaveSlotCount = 16;  // aquarium slots and their spawn timers, 00..15

// == Settings and modes =============================================================================

inline constexpr Key<int> kSoundOnFlg{"sound_on_flg", 1};
inline constexpr Key<int> kBgmOnFlg{"bgm_on_flg", 1};
inline constexpr Key<int> kSettingLangType{"setting_lang_type", 2};   // 1 ja, 2 en, 3 zh-Hant, 4 zh-Hans
inline constexpr Key<int> kOnlyOneStartFlg{"only_one_start_flg", 0};
inline constexpr Key<int> kPushLocalTime{"push_local_time", 30, minutesOrOff};  // minutes; kPushLocalTimeOff = off
inline constexpr Key<int> kCheckBoxOnFlg{"check_box_on_flg", 0};      // 1 = silent reminder
inline constexpr Key<int> kLocalNotiOnOffFlg{"LOCAL_NOTI_ON_OFF_FLG", 1};
// Review mode. The title scene reads it first and writes it back, so later readers find it set;
// they pass 1.
inline constexpr Key<int> kAplJudgeModeAtTitle{"APL_JUDGE_MODE", 0};
inline constexpr Key<int> kAplJudgeMode{"APL_JUDGE_MODE", 1};

// == Progress ======================================================================================

inline constexpr Key<int> kSysCtrlSpeedLvl{"SYS_CTRL_SPEED_LVL", 1, heldToUpgradeLevel};
inline constexpr Key<int> kSysCtrlRareLvl{"SYS_CTRL_RARE_LVL", 1, heldToUpgradeLevel};
inline constexpr Key<int> kSysCtrlNowMyPoint{"SYS_CTRL_NOW_MY_POINT", 0, heldToNotNegative};
inline constexpr Key<int> kSysGameAllClearFlg{"SYS_GAME_ALL_CLEAR_FLG", 0, setOnlyByOne};
inline constexpr Key<int> kSysGetCharaCompRario{"SYS_GET_CHARA_COMP_RARIO", 0};  // percent, truncated
// The aquarium's setup repairs and stores the two tutorial flags (rules/tutorial_steps.h); the
// reading rules hold them for every other reader.
inline constexpr Key<int> kTutorialModeFlg{"TUTORIAL_MODE_FLG", 1, clearedOnlyByZero};
inline constexpr Key<int> kTutorialStepNo{"TUTORIAL_STEP_NO", 0};
inline constexpr Key<int> kTutorialCompFlg{"TUTORIAL_COMP_FLG", 0, setOnlyByOne};
inline constexpr Key<int> kLastOneCharaStartTime{"LAST_ONE_CHARA_START_TIME", 0};  // epoch seconds; 0 = not yet
inline constexpr Key<int> kLastOneCharaCheetFlg{"LAST_ONE_CHARA_CHEET_FLG", 0};    // 0 waiting, 1 armed, 2 used

// == Per creature (index 00..30) =====================================================================

inline constexpr IndexedKey<int> kSysGetCharaGetFlg{"SYS_GET_CHARA_GET_%02d_FLG", kCreatureCount, 0};
// 0 never caught, 1 caught but not yet viewed, 2 viewed.
inline constexpr IndexedKey<int> kSysGetCharaDspNewFlg{"SYS_GET_CHARA_DSP_NEW_%02d_FLG", kCreatureCount, 0};
inline constexpr IndexedKey<WriteOnly> kOmoteUraFlg{"OmoteUra_flg_%02d", kCreatureCount};

// == Per slot (index 00..15); an empty slot holds -1, -2, -2, -1 in the first four ==================

inline constexpr IndexedKey<int> kBornNoKey{"BORN_NO_KEY_%02d", kSaveSlotCount, -1};        // catalogue index
inline constexpr IndexedKey<int> kPaperNoKey{"PAPER_NO_KEY_%02d", kSaveSlotCount, -2};
inline constexpr IndexedKey<int> kArrowFlgKey{"ARROW_FLG_KEY_%02d", kSaveSlotCount, -2};
inline constexpr IndexedKey<int> kUraomoteFlgKey{"URAOMOTE_FLG_KEY_%02d", kSaveSlotCount, -1};
inline constexpr IndexedKey<WindowShare> kUdefSaveX{"UDEF_SAVE_X_%02d", kSaveSlotCount, {0.5f, WindowAxis::Width}};
inline constexpr IndexedKey<WindowShare> kUdefSaveY{"UDEF_SAVE_Y_%02d", kSaveSlotCount, {0.5f, WindowAxis::Height}};

// == Timers (spawn timer index 00..15) ================================================================

inline constexpr IndexedKey<float> kCountDownSettime{"COUNT_DOWN_SETTIME_%02d", kSaveSlotCount, 0.0f};
inline constexpr IndexedKey<float> kCountDownTimer{"COUNT_DOWN_TIMER_%02d", kSaveSlotCount, -2.0f};  // negative: re-arm marker
inline constexpr IndexedKey<float> kCountDownSta{"COUNT_DOWN_STA_%02d", kSaveSlotCount, 0.0f};
inline constexpr Key<int> kTopTimeIN{"TopTimeIN", 0};                   // epoch seconds the aquarium was left
inline constexpr Key<float> kMonTime{"mon_time", 0.0f};
inline constexpr Key<int> kLastBotnTimeStamp{"LAST_BOTN_TIME_STAMP", 0};  // epoch seconds of the last birth
inline constexpr Key<double> kTotalgameTime{"totalgameTime", 0.0};

// == Daily state and bonuses ========================================================================

inline constexpr Key<int> kLastYYYY{"LAST_YYYY", 1990};
inline constexpr Key<int> kLastMM{"LAST_MM", 1};
inline constexpr Key<int> kLastDD{"LAST_DD", 1};
inline constexpr Key<int> kLastHh{"LAST_hh", 0};
inline constexpr Key<int> kLastMin{"LAST_min", 0};
inline constexpr Key<int> kTodaySendCompTwitter{"TODAY_SEND_COMP_TWITTER", 0};
inline constexpr Key<int> kPushTwitterSndAndroidBtn{"PUSH_TWITTER_SND_ANDROID_BTN", 0};
inline constexpr Key<int> kPushAndReviewBtn{"PUSH_AND_REVIEW_BTN", 0};
inline constexpr Key<int> kReviewCompFlg{"REVIEW_COMP_FLG", 0};
inline constexpr Key<int> kNowOnReviewingFlg{"NOW_ON_REVIEWING_FLG", 0};
inline constexpr Key<int> kReviewComp2Flg{"REVIEW_COMP_2_FLG", 0};
inline constexpr Key<int> kReviewComp3Flg{"REVIEW_COMP_3_FLG", 0};

// == Advertising, video and host =====================================================================

inline constexpr Key<int> kAdfuriPopSkipFlg{"ADFURI_POP_SKIP_FLG", 0};
inline constexpr Key<WriteOnly> kNowAndroiPopAdFlg{"NOW_ANDROI_POP_AD_FLG"};  // for the host
inline constexpr Key<int> kTglAdNo{"tgl_ad_no", 0};
inline constexpr Key<int> kNowDspYoutubeFlg{"NOW_DSP_YOUTUBE_FLG", 0};
inline constexpr Key<int> kYoutubeDspCloseCnt{"YOUTUBE_DSP_CLOSE_CNT", 0};

// == Picture-book view ==============================================================================

inline constexpr Key<int> kPageOrPnlFlg{"page_or_pnl_flg", 0};  // 0 page view, 1 detail view
inline constexpr Key<int> kLastDspChara{"last_dsp_chara", 0};
inline constexpr Key<WriteOnly> kLastDspPage{"last_dsp_page"};
// The big creature's touch centre: read with 0 when the picture book starts, with the window
// centre inside the zoom animations.
inline constexpr Key<float> kDinBigCharaTjHst{"DIN_BIG_CHARA_TJ_HST", 0.0f};
inline constexpr Key<float> kDinBigCharaTjVst{"DIN_BIG_CHARA_TJ_VST", 0.0f};
inline constexpr Key<WindowShare> kDinBigCharaTjHstInZoom{"DIN_BIG_CHARA_TJ_HST", {0.5f, WindowAxis::Width}};
inline constexpr Key<WindowShare> kDinBigCharaTjVstInZoom{"DIN_BIG_CHARA_TJ_VST", {0.5f, WindowAxis::Height}};
inline constexpr Key<int> kAllreadyTapCoin{"ALLREADY_TAP_COIN", 0};

// == Balance tables ==================================================================================
// The patterns are in balance_keys.h; every entry is an int read with this default.
inline constexpr int kBalanceTableDefault = 0;

// == Registry ======================================================================================

// Every key the game reads or writes, the balance tables' included: a plain key (count 0) or an
// indexed family. Keys read two ways (APL_JUDGE_MODE, the big creature's centre) are listed once.
struct RegisteredKey {
    const char* name;  // a plain key's name or a family's pattern
    int count;         // 0: a plain key
};
const std::vector<RegisteredKey>& saveKeyRegistry();

// The names a registered key stands for: itself, or the family's count of indexed names.
std::vector<std::string> namesOf(const RegisteredKey& key);

// == Access =========================================================================================

// What readKey and writeKey need of a store: the engine's UserDefault meets it, and so may a
// test's recording store. Float and double keys need the store's float and double accessors too.
template <class Store>
concept SaveStore = requires(Store& s, const std::string& key, int value) {
    { s.getIntegerForKey(key, value) } -> std::convertible_to<int>;
    s.setIntegerForKey(key, value);
    s.flush();
};

namespace stored {

inline float fallbackIn(const WindowShare& share, eng::Size window) {
    return share.fraction * (share.axis == WindowAxis::Width ? window.width : window.height);
}

template <SaveStore Store>
int get(Store& s, const std::string& key, int fallback, StoredReading reading) {
    return asRead(reading, s.getIntegerForKey(key, fallback));
}
template <SaveStore Store>
float get(Store& s, const std::string& key, float fallback, StoredReading) {
    return s.getFloatForKey(key, fallback);
}
template <SaveStore Store>
double get(Store& s, const std::string& key, double fallback, StoredReading) {
    return s.getDoubleForKey(key, fallback);
}

// The type a key's values are stored as.
template <class T>
struct As { using type = T; };
template <>
struct As<WriteOnly> { using type = int; };
template <>
struct As<WindowShare> { using type = float; };

template <SaveStore Store>
void set(Store& s, const std::string& key, int value) { s.setIntegerForKey(key, value); }
template <SaveStore Store>
void set(Store& s, const std::string& key, float value) { s.setFloatForKey(key, value); }
template <SaveStore Store>
void set(Store& s, const std::string& key, double value) { s.setDoubleForKey(key, value); }

}  // namespace stored

// The key of entry `index`, e.g. (kBornNoKey, 3) -> "BORN_NO_KEY_03".
template <class T>
std::string saveKey(const IndexedKey<T>& key, int index) {
    return indexedKey(key, index);
}

template <SaveStore Store, class T>
    requires(!std::same_as<T, WriteOnly> && !std::same_as<T, WindowShare>)
T readKey(Store& store, const Key<T>& key) {
    return stored::get(store, key.name, key.fallback, key.reading);
}
template <SaveStore Store, class T>
    requires(!std::same_as<T, WriteOnly> && !std::same_as<T, WindowShare>)
T readKey(Store& store, const IndexedKey<T>& key, int index) {
    return stored::get(store, saveKey(key, index), key.fallback, nullptr);
}
template <SaveStore Store>
float readKey(Store& store, const Key<WindowShare>& key, eng::Size window) {
    return stored::get(store, key.name, stored::fallbackIn(key.fallback, window), nullptr);
}
template <SaveStore Store>
float readKey(Store& store, const IndexedKey<WindowShare>& key, int index, eng::Size window) {
    return stored::get(store, saveKey(key, index), stored::fallbackIn(key.fallback, window), nullptr);
}

template <SaveStore Store, class T>
void writeKey(Store& store, const Key<T>& key, typename stored::As<T>::type value) {
    stored::set(store, key.name, value);
}
template <SaveStore Store, class T>
void writeKey(Store& store, const IndexedKey<T>& key, int index, typename stored::As<T>::type value) {
    stored::set(store, saveKey(key, index), value);
}

}  // namespace kelpo
