/*
 * Maps a device language code to a language type, and types to a start value or button index.
 */
#include "game/title/device_language.h"

#include <cctype>

#include "engine/platform/Platform.h"

namespace kelpo {

int languageTypeForCode(const std::string& code) {
    std::string lang;
    for (char c : code) {
        // Cutting at the first separator makes "zh_CN" and "zh" compare equal.
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        // The cast matters because tolower is undefined for negative char values.
        lang += char(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lang == "ja") return 1;
    if (lang == "zh") return 3;
    return 2;
}

int deviceLanguageType() {
    return languageTypeForCode(eng::platform().device->languageCode());
}

int firstStartLanguageType(int deviceType) {
    return deviceType >= 1 && deviceType <= 4 ? deviceType : 2;
}

int languageButtonFor(int languageType) {
    return byLanguage(languageType, 0, 1, 2, 3);
}

}  // namespace kelpo
