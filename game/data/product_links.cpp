#include "game/data/product_links.h"

#include "game/data/languages.h"

namespace kelpo {

// Placeholders until the product's content supplies its credits; the shape is fixed: a party
// with its social page, a reference work, two people without an address, four web sites.
const std::array<CreditLine, kCreditLineCount>& creditLineTable() {
    static const std::array<CreditLine, kCreditLineCount> lines = {{
        {"Artwork: Coral Studio", "https://example.org/coral-studio"},
        {"Reference: Open Sea Encyclopedia", "https://example.org/sea-encyclopedia"},
        {"Special thanks: our two testers", nullptr},
        {"Sound effects: Example Sounds", "https://example.org/sounds"},
        {"Music: Example Music Room", "https://example.org/music"},
        {"Pictures: Example Photo Library", "https://example.org/photos"},
        {"Fonts: Example Type Foundry", "https://example.org/fonts"},
    }};
    return lines;
}

const char* const kMakerPageUrl = "https://play.google.com/store/apps/developer?id=Vantorel";
const char* const kGameStorePageUrl =
    "https://play.google.com/store/apps/details?id=com.vantorel.tombravel";

// Placeholders until the product's content names the maker's other apps.
const std::array<const char*, kMakerAppCount>& makerAppPageUrls() {
    static const std::array<const char*, kMakerAppCount> urls = {{
        "https://play.google.com/store/apps/details?id=com.vantorel.reefdiary",
        "https://play.google.com/store/apps/details?id=com.vantorel.tidepuzzle",
        "https://play.google.com/store/apps/details?id=com.vantorel.shellshop",
        "https://play.google.com/store/apps/details?id=com.vantorel.deepnight",
        "https://play.google.com/store/apps/details?id=com.vantorel.harbourcats",
        "https://play.google.com/store/apps/details?id=com.vantorel.kelpkitchen",
        "https://play.google.com/store/apps/details?id=com.vantorel.wavecounter",
    }};
    return urls;
}

// Placeholders until the product's content supplies its short links and titles.
const char* const kTweetAndroidStoreUrl = "https://example.org/kelpo-android";
const char* const kTweetIphoneStoreUrl = "https://example.org/kelpo-iphone";

const char* tweetTitleLine(int languageType) { return languageFor(languageType).words->tweetTitle; }

const char* const kTweetAppStorePageUrl = "https://play.google.com/store/apps/details?id=com.twitter.android";

}  // namespace kelpo
