// The product's outside addresses and credit texts, in one place for every scene: they belong to
// the product's content and are replaced there, never in the scene code.
#pragma once

#include <array>

namespace kelpo {

inline constexpr int kCreditLineCount = 7;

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

// -- The aquarium's tweet ------------------------------------------------------------------------
// Short links to the game's pages in the two app stores, carried by every tweet.
extern const char* const kTweetAndroidStoreUrl;
extern const char* const kTweetIphoneStoreUrl;
// The tweet's title line (the game's title) in a language type: 1, 2, 3 their own, else the
// fourth.
const char* tweetTitleLine(int languageType);
// The tweet app's page in the Android app store, offered when the app is missing.
extern const char* const kTweetAppStorePageUrl;

}  // namespace kelpo
