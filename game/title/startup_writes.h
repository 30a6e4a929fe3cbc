// The title scene's start-up read of the save data: the first-start and housekeeping writes in
// their order, and the values the scene caches. Written for any SaveStore, so that the order of
// writes and flushes can be checked on a recording store.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/data/balance_constants.h"
#include "game/data/save_keys.h"
#include "game/ui/device_language.h"

namespace kelpo {

constexpr int kTitleCreatureCount = kCreatureCount;

struct TitleStartup {
    int notification = 1;  // LOCAL_NOTI_ON_OFF_FLG
    int minutes = 30;      // push_local_time, -1 when notifications are not allowed
    int languageType = 2;
    int sound = 1;
    int music = 1;
    int checkBox = 0;
    int adSkip = 0;
    std::array<int, kTitleCreatureCount> viewed{};  // SYS_GET_CHARA_DSP_NEW_%02d_FLG
    // Analytics events ("SETTING", action, label) to send, in order.
    std::vector<std::pair<std::string, std::string>> events;
};

// The analytics events of the start-up read: the first-start language's, then the reminder's.
void storeFirstStartLanguage(int languageType, TitleStartup& out);
void finishTitleStartup(TitleStartup& out);

// In order: push_local_time = -1 and a flush unless LOCAL_NOTI_ON_OFF_FLG reads 1;
// NOW_ANDROI_POP_AD_FLG = 0 and a flush; while only_one_start_flg reads 0 the first-start
// language (from `deviceLanguageType`) and only_one_start_flg = 1, then a flush. Then the cached
// values are read. The balance tables follow separately (balance_tables.h).
template <SaveStore Store>
TitleStartup readTitleStartup(Store& store, int deviceLanguageType) {
    TitleStartup s;
    s.notification = readKey(store, kLocalNotiOnOffFlg);
    if (s.notification != 1) {
        s.minutes = kPushLocalTimeOff;
        writeKey(store, kPushLocalTime, kPushLocalTimeOff);
        store.flush();
    } else {
        s.minutes = readKey(store, kPushLocalTime);
    }
    writeKey(store, kNowAndroiPopAdFlg, 0);
    store.flush();
    if (readKey(store, kOnlyOneStartFlg) == 0) {
        // INIT_DEFAULT_LANGUAGE_TYPE: the device's language becomes the game's on the first start only.
        const int type = firstStartLanguageType(deviceLanguageType);
        writeKey(store, kSettingLangType, type);
        writeKey(store, kOnlyOneStartFlg, 1);
        store.flush();
        storeFirstStartLanguage(type, s);
    }
    s.languageType = readKey(store, kSettingLangType);
    s.sound = readKey(store, kSoundOnFlg);
    s.music = readKey(store, kBgmOnFlg);
    s.checkBox = readKey(store, kCheckBoxOnFlg);
    s.adSkip = readKey(store, kAdfuriPopSkipFlg);
    for (int i = 0; i < kTitleCreatureCount; ++i) s.viewed[i] = readKey(store, kSysGetCharaDspNewFlg, i);
    finishTitleStartup(s);
    return s;
}

// Reads APL_JUDGE_MODE (default 0), writes the same value back and flushes; returns it.
template <SaveStore Store>
int writeBackReviewMode(Store& store) {
    const int mode = readKey(store, kAplJudgeModeAtTitle);
    writeKey(store, kAplJudgeModeAtTitle, mode);
    store.flush();
    return mode;
}

}  // namespace kelpo
