// The language type (1 Japanese, 2 English, 3 traditional Chinese, 4 simplified Chinese) that a
// device language stands for, and the texts and pictures chosen by a language type.
#pragma once

#include <string>

#include "game/data/text_language.h"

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

// The four-way choice of an entry by language type (1, 2, 3 their own; anything else the fourth).
template <class T>
constexpr T byLanguage(int languageType, T japanese, T english, T traditional, T simplified) {
    switch (textLanguageFor(languageType)) {
        case TextLanguage::Japanese: return japanese;
        case TextLanguage::English: return english;
        case TextLanguage::TraditionalChinese: return traditional;
        default: return simplified;
    }
}

// A picture name with the language type put into its `%d` (e.g. "TtLogo%d100.png"). A damaged
// type gives a name no picture has, which shows the missing-picture stand-in.
std::string languagePicture(const char* pattern, int languageType);

}  // namespace kelpo
