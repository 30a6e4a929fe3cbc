// The language type (1 Japanese, 2 English, 3 traditional Chinese, 4 simplified Chinese) that a
// device language stands for. Choosing texts and pictures by language type: game/ui/language.h.
#pragma once

#include <string>

#include "game/ui/language.h"

namespace kelpo {

// "ja" -> 1; "zh" of any region or script -> 3; anything else -> 2. Accepts bare codes and
// locale-like names ("ja-JP", "zh_CN"), in any case.
int languageTypeForCode(const std::string& code);

// The device's language type, from the engine's language code.
int deviceLanguageType();

// The first-start language: the device's type, or 2 when it is not a language type at all.
int firstStartLanguageType(int deviceType);

// Button index of the language radio group: 1, 2, 3 mark buttons 0, 1, 2; any other value 3.
int languageButtonFor(int languageType);

}  // namespace kelpo
