// Choosing by language type, for every scene: picture names with a number put into their pattern.
// The languages themselves, their words and the rule for a damaged type: game/data/languages.h.
// Neighbours: game/ui/button.h and game/ui/nodes.h (building with the names).
#pragma once

#include <string>

namespace kelpo {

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
