/*
 * Runs native callbacks by name without a JVM, passing null for both JNI parameters; the queue
 * holds them until deliver() is called.
 */
#include "tools/session_io/native_callbacks.h"

#include "game/app/jni_exports.h"

namespace session_io {

// The caller must supply as many arguments as the name takes: AndAlertClosed reads a[0] and a[1].
void callExport(const std::string& method, const std::vector<int>& a) {
    if (method == "AndAlertClosed") Java_com_vantorel_tombravel_tombravel_AndAlertClosed(nullptr, nullptr, a[0], a[1]);
    else if (method == "AndTwitterNotInstall") Java_com_vantorel_tombravel_tombravel_AndTwitterNotInstall(nullptr, nullptr, a[0]);
    else if (method == "AdfuriPopClosed") Java_com_vantorel_tombravel_tombravel_AdfuriPopClosed(nullptr, nullptr);
    else if (method == "AdfuriPopClosedEXITCancel") Java_com_vantorel_tombravel_tombravel_AdfuriPopClosedEXITCancel(nullptr, nullptr);
    else if (method == "AndroidSystemExitSoundStop") Java_com_vantorel_tombravel_tombravel_AndroidSystemExitSoundStop(nullptr, nullptr);
    else if (method == "AndroidAidOnPush") Java_com_vantorel_tombravel_tombravel_AndroidAidOnPush(nullptr, nullptr);
}

void CallbackQueue::deliver(const Observer& observer) {
    std::deque<Pending> now;
    // Swapped out first, because an export may push again while the loop runs; such a callback
    // lands in the emptied queue_.
    now.swap(queue_);
    for (const Pending& p : now) {
        if (observer) observer(p.method, p.args);
        callExport(p.method, p.args);
    }
}

}  // namespace session_io
