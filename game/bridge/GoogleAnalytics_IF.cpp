/*
 * Sends screen views and events to the host's activity class as static Java calls. No state is
 * kept and no result is returned, so a caller can't tell whether the host took the report.
 */
#include "game/bridge/GoogleAnalytics_IF.h"

#include "engine/platform/Log.h"
#include "game/bridge/host_classes.h"
#include "game/bridge/java_call.h"

namespace NativeExt {
namespace {
const char* kTag = "GoogleAnalytics_IF";
const char* const kClass = kelpo::bridge::kActivityClass;
}  // namespace

using kelpo::bridge::callStatic;
using kelpo::bridge::JavaReturn;

void GoogleAnalytics_IF::sendAppView_IF(const char* screen) {
    // Null is replaced for the log only, as %s needs a string; the call below gets the pointer
    // unchanged.
    eng::logDebug(kTag, "sendAppView_IF %s", screen ? screen : "(null)");
    callStatic(kClass, "sendAppView_GOOGLE", "(Ljava/lang/String;)V", JavaReturn::Void, {screen});
}

void GoogleAnalytics_IF::sendEvent_IF(const char* category, const char* action, const char* label, int value) {
    eng::logDebug(kTag, "sendEvent_IF %s %s %s %d", category ? category : "(null)", action ? action : "(null)",
                  label ? label : "(null)", value);
    // The braced values follow the signature: the texts become string arguments, the int the final
    // I.
    callStatic(kClass, "sendEvent_GOOGLE", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
               JavaReturn::Void, {category, action, label, value});
}

}  // namespace NativeExt
