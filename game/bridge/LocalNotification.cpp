/*
 * Passes reminder requests to the host's activity class; scheduling and withdrawing happen on the
 * Java side, and nothing is remembered here between calls.
 */
#include "game/bridge/LocalNotification.h"

#include "engine/platform/Log.h"
#include "game/bridge/host_classes.h"
#include "game/bridge/java_call.h"

namespace LocalNotification {
namespace {
const char* kTag = "LocalNotification";
const char* const kClass = kelpo::bridge::kActivityClass;
}  // namespace

using kelpo::bridge::callStatic;
using kelpo::bridge::JavaReturn;

void show(const char* text, int seconds, int a, int sound) {
    eng::logDebug(kTag, "show in %d s (%d, sound %d)", seconds, a, sound);
    callStatic(kClass, "showLocalNotification", "(Ljava/lang/String;III)V", JavaReturn::Void, {text, seconds, a, sound});
}

void AndInfo(int enabled, const char* text, int seconds, int b, int sound) {
    eng::logDebug(kTag, "AndInfo enabled %d, %d s (%d, sound %d)", enabled, seconds, b, sound);
    // The four ints share one type, so a swapped pair would still match the signature and go
    // unnoticed. AndInfo(1, text, 60, 0, 2) reaches Java as (text, 60, 0, 2, 1).
    callStatic(kClass, "AndInfoLocalNotification", "(Ljava/lang/String;IIII)V", JavaReturn::Void,
               {text, seconds, b, sound, enabled});
}

void cancel(int number) {
    eng::logDebug(kTag, "cancel %d", number);
    callStatic(kClass, "cancelLocalNotification", "(I)V", JavaReturn::Void, {number});
}

}  // namespace LocalNotification
