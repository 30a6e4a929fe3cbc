/*
 * Turns four stored settings into the arguments of one notification call and hands them to the
 * host. The store is read in a single step, and the decision is then taken from the plain struct
 * alone, so the rule itself never touches the store.
 */
#include "game/services/reminder.h"

#include <algorithm>
#include <climits>

#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/LocalNotification.h"
#include "game/data/save_keys.h"
#include "game/data/languages.h"

namespace kelpo {

const char* reminderText(int languageType) { return languageFor(languageType).words->reminder; }

ReminderInputs readReminderInputs(eng::UserDefault& store) {
    ReminderInputs in;
    in.minutes = readKey(store, kPushLocalTime);
    in.languageType = readKey(store, kSettingLangType);
    in.allClear = readKey(store, kSysGameAllClearFlg);
    in.silent = readKey(store, kCheckBoxOnFlg);
    return in;
}

int reminderSeconds(int minutes) {
    // The product is formed in 64 bits before clamping: 30 gives 1800, while anything above
    // 35,791,394 minutes ends at INT_MAX.
    return int(std::clamp<long long>(minutes * 60LL, INT_MIN, INT_MAX));
}

ReminderCall reminderReport(const ReminderInputs& in) {
    if (in.allClear == 1 || in.minutes == kPushLocalTimeOff) return {};
    return {true, reminderText(in.languageType), reminderSeconds(in.minutes), in.silent == 1 ? 0 : 1};
}

void reportReminderSettings(eng::UserDefault& store) {
    const ReminderCall call = reminderReport(readReminderInputs(store));
    eng::logDebug("reminder", "report: %s, %d s, sound %d", call.enabled ? "on" : "off", call.seconds,
                  call.sound);
    // The call goes out even when the reminder is off, carrying flag 0 and the struct's defaults.
    LocalNotification::AndInfo(call.enabled ? 1 : 0, call.text, call.seconds, 1, call.sound);
}

}  // namespace kelpo
