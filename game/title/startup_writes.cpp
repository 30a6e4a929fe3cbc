#include "game/title/startup_writes.h"

#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/title/analytics_labels.h"
#include "game/title/device_language.h"

namespace kelpo {

int UserDefaultSettings::getInteger(const std::string& key, int defaultValue) {
    return store_.getIntegerForKey(key, defaultValue);
}
void UserDefaultSettings::setInteger(const std::string& key, int value) {
    store_.setIntegerForKey(key, value);
}
// A failed flush is logged by the store; its writes stay pending for the next one.
void UserDefaultSettings::flush() { store_.flush(); }

namespace {

// INIT_DEFAULT_LANGUAGE_TYPE: the device's language becomes the game's on the first start only.
void storeFirstStartLanguage(SettingsStore& store, int deviceLanguageType, TitleStartup& out) {
    const int type = firstStartLanguageType(deviceLanguageType);
    store.setInteger("setting_lang_type", type);
    store.setInteger("only_one_start_flg", 1);
    store.flush();
    out.events.emplace_back("LANG_TYPE", languageLabel(type));
}

}  // namespace

TitleStartup readTitleStartup(SettingsStore& store, int deviceLanguageType) {
    TitleStartup s;
    s.notification = store.getInteger("LOCAL_NOTI_ON_OFF_FLG", 1);
    if (s.notification != 1) {
        s.minutes = -1;
        store.setInteger("push_local_time", -1);
        store.flush();
    } else {
        s.minutes = store.getInteger("push_local_time", 30);
    }
    store.setInteger("NOW_ANDROI_POP_AD_FLG", 0);
    store.flush();
    if (store.getInteger("only_one_start_flg", 0) == 0)
        storeFirstStartLanguage(store, deviceLanguageType, s);

    s.languageType = store.getInteger("setting_lang_type", 2);
    s.sound = store.getInteger("sound_on_flg", 1);
    s.music = store.getInteger("bgm_on_flg", 1);
    s.checkBox = store.getInteger("check_box_on_flg", 0);
    s.adSkip = store.getInteger("ADFURI_POP_SKIP_FLG", 0);
    for (int i = 0; i < kTitleCreatureCount; ++i) {
        char key[48];
        std::snprintf(key, sizeof key, "SYS_GET_CHARA_DSP_NEW_%02d_FLG", i);
        s.viewed[i] = store.getInteger(key, 0);
    }
    s.events.emplace_back("PUSH_INFO", pushLabel(s.minutes));
    eng::logDebug("title", "start-up read: lang %d, minutes %d, sound %d, music %d", s.languageType,
                  s.minutes, s.sound, s.music);
    return s;
}

int writeBackReviewMode(SettingsStore& store) {
    const int mode = store.getInteger("APL_JUDGE_MODE", 0);
    store.setInteger("APL_JUDGE_MODE", mode);
    store.flush();
    return mode;
}

}  // namespace kelpo
