/*
 * Turns four stored settings into one reminder call and reports it. readReminderInputs() reads the
 * store, reminderReport() decides from those values alone, and reportReminderSettings() joins the
 * two and passes the result to LocalNotification.
 */
#include "game/app/reminder.h"

#include <algorithm>
#include <climits>

#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/data/text_language.h"
#include "game/bridge/LocalNotification.h"

namespace kelpo {

const char* reminderText(int languageType) {
    switch (textLanguageFor(languageType)) {
    case TextLanguage::Japanese: return "美味しいお魚が沢山集まったよ！";
    case TextLanguage::English: return "Many Sea Creatures have gathered!";
    case TextLanguage::TraditionalChinese: return "許多海洋生物都聚集！";
    case TextLanguage::SimplifiedChinese: break;
    }
    // Also catches a value that matches no case, so the result is never null.
    return "许多海洋生物都聚集！";
}

ReminderInputs readReminderInputs(eng::UserDefault& store) {
    ReminderInputs in;
    // The defaults also apply when a key holds another type: with nothing usable stored, the
    // reminder comes after 30 minutes.
    in.minutes = store.getIntegerForKey("push_local_time", 30);
    in.languageType = store.getIntegerForKey("setting_lang_type", 2);
    in.allClear = store.getIntegerForKey("SYS_GAME_ALL_CLEAR_FLG", 0);
    in.silent = store.getIntegerForKey("check_box_on_flg", 0);
    return in;
}

int reminderSeconds(int minutes) {
    // Multiplied as long long, then clamped: 30 gives 1800, while 40000000 would give 2400000000,
    // beyond a 32-bit int, and becomes INT_MAX.
    return int(std::clamp<long long>(minutes * 60LL, INT_MIN, INT_MAX));
}

ReminderCall reminderReport(const ReminderInputs& in) {
    // Only exactly 1 and exactly -1 switch the reminder off; 0 or -2 minutes still go through.
    if (in.allClear == 1 || in.minutes == -1) return {};
    return {true, reminderText(in.languageType), reminderSeconds(in.minutes), in.silent == 1 ? 0 : 1};
}

void reportReminderSettings(eng::UserDefault& store) {
    const ReminderCall call = reminderReport(readReminderInputs(store));
    eng::logDebug("reminder", "report: %s, %d s, sound %d", call.enabled ? "on" : "off", call.seconds,
                  call.sound);
    LocalNotification::AndInfo(call.enabled ? 1 : 0, call.text, call.seconds, 1, call.sound);
}

}  // namespace kelpo
