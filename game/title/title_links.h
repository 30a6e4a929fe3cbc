// The title scene's outside addresses and credit texts, in one place: they belong to the
// product's content and are replaced there, never in the scene code.
#pragma once

#include <array>

#include "game/title/credits_layout.h"

namespace kelpo {

struct CreditLine {
    const char* text;
    const char* url;  // null: the line opens nothing
};

// The seven lines of the credits panel, top to bottom.
const std::array<CreditLine, kCreditLineCount>& creditLineTable();

// The app store's page of the game's maker (the credits panel's logo button).
extern const char* const kMakerPageUrl;
// The app store's page of the game itself.
extern const char* const kGameStorePageUrl;

// The store pages of the maker's other apps, one per house-ad banner of the picture book.
inline constexpr int kMakerAppCount = 7;
const std::array<const char*, kMakerAppCount>& makerAppPageUrls();

}  // namespace kelpo
