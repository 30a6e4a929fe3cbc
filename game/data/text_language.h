// The four-way choice of a text by the stored language type: 1, 2 and 3 pick their own entry,
// any other value (4 or a damaged store) the fourth.
#pragma once

namespace kelpo {

enum class TextLanguage { Japanese, English, TraditionalChinese, SimplifiedChinese };

constexpr TextLanguage textLanguageFor(int langType) {
    switch (langType) {
        case 1: return TextLanguage::Japanese;
        case 2: return TextLanguage::English;
        case 3: return TextLanguage::TraditionalChinese;
        default: return TextLanguage::SimplifiedChinese;
    }
}

}  // namespace kelpo
