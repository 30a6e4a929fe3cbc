// The fixed content of the creature catalogue, by catalogue index: picture keys, video search
// words, dish titles and, per language, the description and the dish remark.
#pragma once

#include <array>

#include "game/data/balance_constants.h"
#include "game/data/exact_rows.h"

namespace kelpo {

struct CreatureEntry {
    const char* key;             // forms the picture names
    const char* searchJapanese;  // video search word for Japanese
    const char* searchEnglish;   // video search word for every other language
    const char* dishJapanese;    // dish title of the Japanese caption
    const char* dishRomanised;   // dish title of the English and Chinese captions
};

extern const std::array<CreatureEntry, kCreatureCount> kCreatureEntries;

// One language's texts for one creature: the four-line description and the remark that follows
// the dish title in the caption.
struct CreatureTexts {
    const char* description;
    const char* dishRemark;
};

using CatalogueTexts = std::array<CreatureTexts, kCreatureCount>;

extern const CatalogueTexts kTextsJapanese;
extern const CatalogueTexts kTextsEnglish;
extern const CatalogueTexts kTextsTraditionalChinese;
extern const CatalogueTexts kTextsSimplifiedChinese;

}  // namespace kelpo
