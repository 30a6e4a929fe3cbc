// The language type that a device language stands for (1 Japanese, 3 Chinese of any script, 2 any
// other: the rows of game/data/languages.h that carry a device code), and the first-start choice.
// Read by every scene: the aquarium's and the title's back key, the picture book's review rules.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "game/data/languages.h"

namespace kelpo {

// "ja" -> 1; "zh" of any region or script -> 3; anything else -> 2. Accepts bare codes and
// locale-like names ("ja-JP", "zh_CN"), in any case.
int languageTypeForCode(const std::string& code);

// The first of the device's languages (the engine's, most wanted first) that the game has a row
// for, else the first: a phone set to French, then Japanese, plays in Japanese.
std::string deviceLanguageCode();

// The device's language type: that of deviceLanguageCode().
int deviceLanguageType();

// The first-start language: the device's type, or 2 when it is not a language type at all.
int firstStartLanguageType(int deviceType);

// Button index of the language radio group: each language's row; any other value the fourth.
int languageButtonFor(int languageType);
int languageButtonFor(std::span<const Language> table, int languageType);

}  // namespace kelpo
