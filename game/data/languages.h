// The game's languages as one table, a row each: the type stored under setting_lang_type (and
// put into the names of pictures with words), the device language code that stands for it, its
// radio button in the settings, what differs in the picture book, the advertising of a device in
// that language, and its words. A new language is a new row with its LanguageTexts and
// CatalogueTexts; its pictures follow from its type.
#pragma once

#include <cstddef>
#include <span>

#include "game/data/catalogue_content.h"
#include "game/data/language_texts.h"

namespace kelpo {

struct Language {
    int type;                         // stored under setting_lang_type; %d in picture names
    const char* deviceCode;           // the device's language code that picks it at first start
    const char* buttonLabel;          // the label picture of its settings radio button
    bool videoButton;                 // the picture book offers the video search
    float bookTextShare;              // the detail panel's description size, a share of W
    bool japaneseNames;               // the catalogue's Japanese dish titles and search words
    const LanguageTexts* words;
    const CatalogueTexts* catalogue;
    // A device in this language (its deviceLanguageType):
    bool deviceExitAd;                // the back key offers the exit ad (else the direct finish), and
                                      //   a review hides the home network's bottom banner
    int deviceInterstitialEvery;      // the book shows an interstitial every n-th video return
    bool deviceAdClosePopsBook;       // the book's interstitial, closed, takes the book down
};

// The shipped languages, in the order of the settings' radio buttons.
std::span<const Language> languages();

// English: the stored default, and the language of a device whose language has no row.
inline constexpr int kDefaultLanguageType = 2;

// Any type no row holds (a damaged store) picks the fourth row, simplified Chinese.
inline constexpr std::size_t kFallbackRow = 3;

// The row index of a language type in `table` (never empty): its own row, else kFallbackRow
// (the last row of a shorter table).
std::size_t languageRow(std::span<const Language> table, int type);
std::size_t languageRow(int type);

// The row of a language type, by the rule of languageRow.
const Language& languageFor(std::span<const Language> table, int type);
const Language& languageFor(int type);

// The row that holds exactly this type, or null.
const Language* findLanguage(int type);

}  // namespace kelpo
