#include "game/data/languages.h"

#include <algorithm>
#include <array>

namespace kelpo {

namespace {

const std::array<Language, 4> kLanguages = {{
    {1, "ja", "MmStBtnB1100.png", true, 0.04f, true, &kWordsJapanese, &kTextsJapanese},
    {2, "en", "MmStBtnB1101.png", true, 0.034f, false, &kWordsEnglish, &kTextsEnglish},
    {3, "zh", "MmStBtnB1102.png", true, 0.04f, false, &kWordsTraditionalChinese, &kTextsTraditionalChinese},
    // No device code: a Chinese device of any script starts in traditional script.
    {4, "", "MmStBtnB1103.png", false, 0.04f, false, &kWordsSimplifiedChinese, &kTextsSimplifiedChinese},
}};

}  // namespace

std::span<const Language> languages() { return kLanguages; }

std::size_t languageRow(std::span<const Language> table, int type) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].type == type) return i;
    return std::min(kFallbackRow, table.size() - 1);
}

std::size_t languageRow(int type) { return languageRow(languages(), type); }

const Language& languageFor(std::span<const Language> table, int type) { return table[languageRow(table, type)]; }

const Language& languageFor(int type) { return languageFor(languages(), type); }

const Language* findLanguage(int type) {
    for (const Language& l : languages())
        if (l.type == type) return &l;
    return nullptr;
}

}  // namespace kelpo
