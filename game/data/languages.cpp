/*
 * Keeps one row of settings per language and finds rows by type number. Each row points at its
 * words and catalogue texts instead of copying them. The lookups share one search that falls back
 * to a default row, except findLanguage, which reports an unknown type. Versions taking a table
 * let a caller search rows other than the built-in ones.
 */
#include "game/data/languages.h"

#include <algorithm>
#include <array>

namespace kelpo {

namespace {

// Types run from 1 and rows from 0, so type 3 sits in row 2; search by type instead of using it as
// an index.
const std::array<Language, 4> kLanguages = {{
    {.type = 1, .deviceCode = "ja",
     .buttonLabel = "MmStBtnB1100.png", .videoButton = true, .bookTextShare = 0.04f,
     .japaneseNames = true, .words = &kWordsJapanese, .catalogue = &kTextsJapanese,
     .deviceExitAd = true, .deviceInterstitialEvery = 4, .deviceAdClosePopsBook = false},
    {.type = 2, .deviceCode = "en",
     .buttonLabel = "MmStBtnB1101.png", .videoButton = true, .bookTextShare = 0.034f,
     .japaneseNames = false, .words = &kWordsEnglish, .catalogue = &kTextsEnglish,
     .deviceExitAd = false, .deviceInterstitialEvery = 3, .deviceAdClosePopsBook = true},
    {.type = 3, .deviceCode = "zh",
     .buttonLabel = "MmStBtnB1102.png", .videoButton = true, .bookTextShare = 0.04f,
     .japaneseNames = false, .words = &kWordsTraditionalChinese, .catalogue = &kTextsTraditionalChinese,
     .deviceExitAd = false, .deviceInterstitialEvery = 3, .deviceAdClosePopsBook = false},
    // No device code: a Chinese device of any script starts in traditional script.
    {.type = 4, .deviceCode = "",
     .buttonLabel = "MmStBtnB1103.png", .videoButton = false, .bookTextShare = 0.04f,
     .japaneseNames = false, .words = &kWordsSimplifiedChinese, .catalogue = &kTextsSimplifiedChinese,
     .deviceExitAd = false, .deviceInterstitialEvery = 3, .deviceAdClosePopsBook = false},
}};

}  // namespace

std::span<const Language> languages() { return kLanguages; }

std::size_t languageRow(std::span<const Language> table, int type) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].type == type) return i;
    // The table needs at least one row, because languageFor indexes it with this result. The
    // minimum keeps the fallback inside a table shorter than kFallbackRow + 1.
    return std::min(kFallbackRow, table.size() - 1);
}

std::size_t languageRow(int type) { return languageRow(languages(), type); }

const Language& languageFor(std::span<const Language> table, int type) {
    return table[languageRow(table, type)];
}

const Language& languageFor(int type) { return languageFor(languages(), type); }

// Null means no such type; otherwise the pointer stays valid, as the table is static.
const Language* findLanguage(int type) {
    for (const Language& l : languages())
        if (l.type == type) return &l;
    return nullptr;
}

}  // namespace kelpo
