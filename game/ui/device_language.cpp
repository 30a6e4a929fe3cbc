/*
 * Maps language codes to the game's language types and types to button rows, both by looking them
 * up in the languages() table.
 */
#include "game/ui/device_language.h"

#include <cctype>
#include <vector>

#include "engine/platform/Platform.h"

namespace kelpo {

int languageTypeForCode(const std::string& code) {
    std::string lang;
    for (char c : code) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        lang += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // The test for an empty lang keeps "" or "_JP" from matching a row whose device code is empty.
    for (const Language& l : languages())
        if (!lang.empty() && lang == l.deviceCode) return l.type;
    return kDefaultLanguageType;
}

std::string deviceLanguageCode() {
    const std::vector<std::string> codes = eng::platform().device->languageCodes();
    // Codes form the outer loop, so the device's order decides, not the table's.
    for (const std::string& code : codes)
        for (const Language& l : languages())
            if (code == l.deviceCode) return code;
    // Needs a non-empty list.
    return codes.front();
}

int deviceLanguageType() { return languageTypeForCode(deviceLanguageCode()); }

int firstStartLanguageType(int deviceType) {
    return findLanguage(deviceType) ? deviceType : kDefaultLanguageType;
}

int languageButtonFor(std::span<const Language> table, int languageType) {
    return int(languageRow(table, languageType));
}

int languageButtonFor(int languageType) { return languageButtonFor(languages(), languageType); }

}  // namespace kelpo
