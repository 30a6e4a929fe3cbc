// The return reminder's decisions: what to schedule when the app leaves the screen, and what to
// report to the host as the current settings. Both read the store afresh every time.
#pragma once

namespace eng {
class UserDefault;
}

namespace kelpo {

// Types 1..3 pick their own text; any other value the simplified-Chinese one.
const char* reminderText(int languageType);

struct ReminderInputs {
    int minutes = 30;     // push_local_time; -1 = off
    int languageType = 2; // setting_lang_type
    int allClear = 0;     // SYS_GAME_ALL_CLEAR_FLG
    int silent = 0;       // check_box_on_flg
};

ReminderInputs readReminderInputs(eng::UserDefault& store);

// The arguments of one notification call: text, delay in seconds, the constant 1, the sound
// flag, and (for the report) whether a reminder is on at all.
struct ReminderCall {
    bool enabled = false;
    const char* text = "NONE";
    int seconds = 0;
    int sound = 0;
};

// The report of the settings: disabled ("NONE", 0 s, no sound) once the game is complete or the
// reminder is off; otherwise the text of the language, minutes × 60 and the sound flag.
ReminderCall reminderReport(const ReminderInputs& in);

// The reminder to schedule on leaving: `enabled` false means only withdraw the pending one.
// Same rule as the report; kept as one function so the two never disagree.
inline ReminderCall reminderOnLeave(const ReminderInputs& in) { return reminderReport(in); }

// Minutes as seconds; an absurd stored delay is clamped instead of overflowing.
int reminderSeconds(int minutes);

// Reads the store and reports the settings to the host (LocalNotification::AndInfo).
void reportReminderSettings(eng::UserDefault& store);

}  // namespace kelpo
