/*
 * Maps device language codes to the game's language types, with a default for unknown ones, and
 * finds a type's row in a language table.
 */
#include "game/ui/device_language.h"

#include <cctype>

#include "engine/platform/Platform.h"

namespace kelpo {

int languageTypeForCode(const std::string& code) {
    std::string lang;
    for (char c : code) {
        // Region and encoding are cut off: "PT_br" and "pt-BR" both become "pt".
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        lang += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // An empty code matches no row and gets the default.
    for (const Language& l : languages())
        if (!lang.empty() && lang == l.deviceCode) return l.type;
    return kDefaultLanguageType;
}

int deviceLanguageType() {
    return languageTypeForCode(eng::platform().device->languageCode());
}

int firstStartLanguageType(int deviceType) {
    return findLanguage(deviceType) ? deviceType : kDefaultLanguageType;
}

int languageButtonFor(std::span<const Language> table, int languageType) {
    return int(languageRow(table, languageType));
}

int languageButtonFor(int languageType) { return languageButtonFor(languages(), languageType); }

}  // namespace kelpo
