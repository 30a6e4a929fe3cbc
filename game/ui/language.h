// Choosing by language type, for every scene: the four-way choice of a text or picture, and
// picture names with a number put into their pattern. Neighbours: game/data/text_language.h (the
// choice itself), game/ui/button.h and game/ui/nodes.h (building with the names).
#pragma once

#include <string>

#include "game/data/text_language.h"

namespace kelpo {

// The four-way choice of an entry by language type: 1, 2, 3 their own, anything else (4 or a
// damaged store) the fourth.
template <class T>
constexpr T byLanguage(int languageType, T japanese, T english, T traditional, T simplified) {
    switch (textLanguageFor(languageType)) {
        case TextLanguage::Japanese: return japanese;
        case TextLanguage::English: return english;
        case TextLanguage::TraditionalChinese: return traditional;
        default: return simplified;
    }
}

// A name with `number` put into the pattern's one integer conversion ("%d", "%02d"), e.g.
// ("PyPaper10%02d.png", 3) -> "PyPaper1003.png"; pictures and analytics labels are named so. A
// name longer than 63 characters is cut.
std::string numberedName(const char* pattern, int number);

// The language type put into a picture name (e.g. "TtLogo%d100.png"). A damaged type gives a name
// no picture has, which shows the missing-picture stand-in rather than another language.
inline std::string languagePicture(const char* pattern, int languageType) {
    return numberedName(pattern, languageType);
}

}  // namespace kelpo
