#include "game/play/tweet_text.h"

#include "game/app/screenshots.h"
#include "game/title/title_links.h"
#include "game/ui/language.h"

namespace kelpo::play {

namespace {

// Settings of the build: replace with the product's own title lines and short links.
constexpr const char* kTitleJa = "Kelpo 水族館";
constexpr const char* kTitleEn = "Kelpo Aquarium";
constexpr const char* kTitleZhHant = "Kelpo 水族館";
constexpr const char* kTitleZhHans = "Kelpo 水族馆";
constexpr const char* kHashTag = "#Vantorel";
constexpr const char* kIphoneStoreUrl = "https://apps.apple.com/app/kelpo";

}  // namespace

std::string tweetText(int languageType) {
    const std::string android = kGameStorePageUrl;
    const std::string links = languageType == 2
                                  ? "Android " + android + "\niPhone " + kIphoneStoreUrl
                                  : "【Android版 " + android + "】\n【iPhone版 " + kIphoneStoreUrl + "】";
    const char* title = byLanguage(languageType, kTitleJa, kTitleEn, kTitleZhHant, kTitleZhHans);
    return std::string("\n") + title + " " + kHashTag + "\n" + links;
}

const char* tweetPicture(bool creatureOnScreen) { return creatureOnScreen ? kScreenshotFile : kTopScreenshotFile; }

}  // namespace kelpo::play
