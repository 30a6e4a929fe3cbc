#include "game/title/analytics_labels.h"

#include <cstdio>

#include "game/bridge/GoogleAnalytics_IF.h"

namespace kelpo {

namespace {

std::string format(const char* pattern, int value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

}  // namespace

std::string pushLabel(int minutes) { return format("PUSH_%04d", minutes); }
std::string languageLabel(int type) { return format("LANG_%d", type); }
std::string creditLineLabel(int line) { return format("OTHER_%d", line); }

void sendSettingEvent(const char* action, const std::string& label) {
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("SETTING", action, label.c_str(), 1);
}

}  // namespace kelpo
