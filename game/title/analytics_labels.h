// Labels of the title scene's analytics events (category "SETTING", value 1).
#pragma once

#include <string>

namespace kelpo {

std::string pushLabel(int minutes);     // "PUSH_%04d": PUSH_0030, PUSH_1440, PUSH_-001 for off
std::string languageLabel(int type);    // "LANG_%d"
std::string creditLineLabel(int line);  // "OTHER_%d"

// Sends ("SETTING", action, label, 1) to the host's analytics.
void sendSettingEvent(const char* action, const std::string& label);

}  // namespace kelpo
