#include "game/play/rules/daily_tweet.h"

#include <array>

#include "game/data/text_language.h"
#include "game/services/screenshots.h"

namespace kelpo {

bool isNewCalendarDay(const LocalStamp& stored, const LocalStamp& now) {
    return !(stored.month == now.month && stored.year == now.year && stored.day == now.day);
}

int giftBadgeOpacity(const TweetBonusInputs& in, int reviewMode) {
    return tweetBonusPossible(in) && reviewMode != 1 ? 255 : 0;
}

int giftBadgeOpacityOnReturn(const TweetBonusInputs& in, int reviewMode, int currentOpacity) {
    if (!tweetBonusPossible(in)) return 0;
    return reviewMode == 1 ? currentOpacity : 255;
}

bool offersTweetBonus(int todaySent, int speedLevel, int rarityLevel, int allClear) {
    return todaySent == 0 && !atTopMainLevel(speedLevel, rarityLevel) && allClear != 1;
}

namespace {

const std::array<AlertTexts, 4> kOfferTexts = {{
    {"☆Twitterシェアボーナス☆", "Twitterでシェアすると\n1日1回必ずボーナス！\n%dptプレゼント！", "シェアする",
     "今はしない", "NONE"},
    {"☆★Tweet Bonus★☆", "When you tweet, you can get bonus points,always once a day.\n Gift point %dpt！",
     "Yes,I try", "No thanks", "NONE"},
    {"☆★Twitter分享獎金★☆", "用Twitter分享的話\n一定可獲得一天一次獎金！\n%dpt禮品！", "Twitter分享",
     "以後再說", "NONE"},
    {"☆★Twitter分享奖金★☆", "用Twitter分享的话\n一定可获得一天一次奖金！\n%dpt礼品！", "Twitter分享",
     "以后再说", "NONE"},
}};

}  // namespace

const AlertTexts& tweetOfferTexts(int languageType) {
    return kOfferTexts[static_cast<std::size_t>(textLanguageFor(languageType))];
}

std::string tweetOfferMessage(int languageType, int points) {
    std::string message = tweetOfferTexts(languageType).message;
    const std::size_t at = message.find("%d");
    if (at != std::string::npos) message.replace(at, 2, std::to_string(points));
    return message;
}

std::string tweetText(int languageType, const TweetSettings& settings) {
    const std::string android = settings.androidUrl ? settings.androidUrl : "";
    const std::string iphone = settings.iphoneUrl ? settings.iphoneUrl : "";
    const std::string links = textLanguageFor(languageType) == TextLanguage::English
                                  ? "Android " + android + "\niPhone " + iphone
                                  : "【Android版 " + android + "】\n【iPhone版 " + iphone + "】";
    return std::string() + "\n" + (settings.titleLine ? settings.titleLine : "") + " " + kTweetHashTag + "\n" + links;
}

const char* tweetPictureFile(int creatureOnScreen) {
    return creatureOnScreen == 1 ? kScreenshotFile : kTopScreenshotFile;
}

}  // namespace kelpo
