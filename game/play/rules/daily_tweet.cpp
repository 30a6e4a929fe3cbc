/*
 * Holds the decisions and texts around the tweet bonus as functions without state: the caller
 * passes in stored values and gets back a flag, an opacity, a string or a file name. Whether a
 * bonus can be had at all is asked of tweetBonusPossible, and the wording comes from the language
 * tables.
 */
#include "game/play/rules/daily_tweet.h"

#include <array>

#include "game/data/languages.h"
#include "game/data/screenshot_files.h"

namespace kelpo {

bool isNewCalendarDay(const LocalStamp& stored, const LocalStamp& now) {
    // Tests for equality, not for later dates, and leaves hour and minute out.
    return !(stored.month == now.month && stored.year == now.year && stored.day == now.day);
}

int giftBadgeOpacity(const TweetBonusInputs& in, int reviewMode) {
    return tweetBonusPossible(in) && reviewMode != 1 ? 255 : 0;
}

int giftBadgeOpacityOnReturn(const TweetBonusInputs& in, int reviewMode, int currentOpacity) {
    // This test comes first so that a badge without a possible bonus is hidden even in review
    // mode, where the current opacity would otherwise be kept.
    if (!tweetBonusPossible(in)) return 0;
    return reviewMode == 1 ? currentOpacity : 255;
}

bool offersTweetBonus(int todaySent, int speedLevel, int rarityLevel, int allClear) {
    return todaySent == 0 && !atTopMainLevel(speedLevel, rarityLevel) && allClear != 1;
}

const AlertTexts& tweetOfferTexts(int languageType) {
    return languageFor(languageType).words->tweetOffer;
}

std::string tweetOfferMessage(int languageType, int points) {
    std::string message = tweetOfferTexts(languageType).message;
    // Only the first "%d" is replaced, and a text without one is returned unchanged. Because the
    // message is not used as a printf format, other percent signs in it do no harm.
    const std::size_t at = message.find("%d");
    if (at != std::string::npos) message.replace(at, 2, std::to_string(points));
    return message;
}

std::string tweetText(int languageType, const TweetSettings& settings) {
    // Building a std::string from a null pointer is undefined, so a missing link becomes empty
    // text and its line keeps the surrounding words.
    const std::string android = settings.androidUrl ? settings.androidUrl : "";
    const std::string iphone = settings.iphoneUrl ? settings.iphoneUrl : "";
    const LanguageTexts& words = *languageFor(languageType).words;
    const std::string links = words.tweetAndroid + android + words.tweetLinkEnd + "\n" + words.tweetIphone + iphone +
                              words.tweetLinkEnd;
    return std::string() + "\n" + (settings.titleLine ? settings.titleLine : "") + " " + kTweetHashTag + "\n" + links;
}

const char* tweetPictureFile(int creatureOnScreen) {
    return creatureOnScreen == 1 ? kScreenshotFile : kTopScreenshotFile;
}

}  // namespace kelpo
