// The return reminder, posted and withdrawn by the host's activity class. A host without the
// method skips the call.
#pragma once

namespace LocalNotification {

// Schedules a local notification `seconds` from now. Java gets (text, seconds, a, sound).
void show(const char* text, int seconds, int a, int sound);
// Hands the reminder settings to the host. Java gets (text, seconds, b, sound, enabled): the
// first parameter goes last.
void AndInfo(int enabled, const char* text, int seconds, int b, int sound);
// Withdraws the notification with that number.
void cancel(int number);

}  // namespace LocalNotification
