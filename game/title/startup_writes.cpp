/*
 * Prepares the save data for the title and hands its values back as one struct. The corrections
 * are written and flushed before the language and the switches are read, so a language stored on a
 * first start is the one returned. Analytics events are collected for the caller rather than sent,
 * a first start's language event ahead of the reminder event. Access goes through SettingsStore,
 * whose engine version forwards to a store it only refers to and which must outlive it.
 */
#include "game/title/startup_writes.h"

#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/data/save_keys.h"
#include "game/title/analytics_labels.h"
#include "game/ui/device_language.h"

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
    // Language and flag go out in the same flush, after both are written, so the flag that ends
    // the first start is not flushed ahead of the language.
    writeKey(store, kSettingLangType, type);
    writeKey(store, kOnlyOneStartFlg, 1);
    store.flush();
    out.events.emplace_back("LANG_TYPE", languageLabel(type));
}

}  // namespace

TitleStartup readTitleStartup(SettingsStore& store, int deviceLanguageType) {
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
    if (readKey(store, kOnlyOneStartFlg) == 0) storeFirstStartLanguage(store, deviceLanguageType, s);

    s.languageType = readKey(store, kSettingLangType);
    s.sound = readKey(store, kSoundOnFlg);
    s.music = readKey(store, kBgmOnFlg);
    s.checkBox = readKey(store, kCheckBoxOnFlg);
    s.adSkip = readKey(store, kAdfuriPopSkipFlg);
    for (int i = 0; i < kTitleCreatureCount; ++i) s.viewed[i] = readKey(store, kSysGetCharaDspNewFlg, i);
    s.events.emplace_back("PUSH_INFO", pushLabel(s.minutes));
    eng::logDebug("title", "start-up read: lang %d, minutes %d, sound %d, music %d", s.languageType,
                  s.minutes, s.sound, s.music);
    return s;
}

int writeBackReviewMode(SettingsStore& store) {
    // An absent key reads as 0, and writing that back leaves an explicit 0 in the store.
    const int mode = readKey(store, kAplJudgeModeAtTitle);
    writeKey(store, kAplJudgeModeAtTitle, mode);
    store.flush();
    return mode;
}

}  // namespace kelpo
