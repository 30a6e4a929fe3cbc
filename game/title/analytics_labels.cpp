/*
 * Formats the labels of the settings events and sends them under one fixed category and value, so
 * callers supply only the action and label.
 */
#include "game/title/analytics_labels.h"

#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/ui/language.h"

namespace kelpo {

std::string pushLabel(int minutes) { return numberedName("PUSH_%04d", minutes); }
std::string languageLabel(int type) { return numberedName("LANG_%d", type); }
std::string creditLineLabel(int line) { return numberedName("OTHER_%d", line); }

void sendSettingEvent(const char* action, const std::string& label) {
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("SETTING", action, label.c_str(), 1);
}

}  // namespace kelpo
