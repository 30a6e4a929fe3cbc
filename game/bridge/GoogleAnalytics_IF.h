// Screen views and events for the host's analytics; a host without the method skips the call.
#pragma once

namespace NativeExt {

class GoogleAnalytics_IF {
public:
    // "TitleScene", "PlayScene", "ZukanScene", or "Offline" when the app goes to the background.
    static void sendAppView_IF(const char* screen);
    static void sendEvent_IF(const char* category, const char* action, const char* label, int value);
};

}  // namespace NativeExt
