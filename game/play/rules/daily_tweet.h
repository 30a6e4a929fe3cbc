// The daily tweet bonus's rules: the reset on a new local calendar date, the gift badge, the offer
// dialog's texts, the tweet's text and the picture it carries. Neighbours: bonus_points.h (the
// amount and when it can be paid); the links and title lines are build settings
// (game/data/product_links.h).
#pragma once

#include <string>

#include "game/data/language_texts.h"
#include "game/play/rules/bonus_points.h"

namespace kelpo {

// -- Daily reset ---------------------------------------------------------------------------------

// A local calendar date and time of day, as the LAST_ keys hold it (month 1..12).
struct LocalStamp {
    int year = 1990;  // LAST_YYYY
    int month = 1;    // LAST_MM
    int day = 1;      // LAST_DD
    int hour = 0;     // LAST_hh (written, never decides)
    int minute = 0;   // LAST_min (written, never decides)
};

// True on any other date than the stored one: a new day, also after the clock was set back.
bool isNewCalendarDay(const LocalStamp& stored, const LocalStamp& now);

// -- Gift badge ----------------------------------------------------------------------------------

// Opacity of the tweet button's gift badge: 255 while today's bonus can be had and review mode is
// off, else 0.
int giftBadgeOpacity(const TweetBonusInputs& in, int reviewMode);

// The same rule on a return (foreground, picture book), except that a badge which would be shown
// in review mode keeps the opacity it has.
int giftBadgeOpacityOnReturn(const TweetBonusInputs& in, int reviewMode, int currentOpacity);

// -- Offer ---------------------------------------------------------------------------------------

// The offer dialog comes before the tweet when today's bonus is unpaid, the player is below the
// top main level and not all clear (an all-clear player is never paid, so no points are named).
bool offersTweetBonus(int todaySent, int speedLevel, int rarityLevel, int allClear);

// The offer's texts in a language type (1, 2, 3 their own; anything else simplified Chinese).
const AlertTexts& tweetOfferTexts(int languageType);

// The offer's message with the points in place of "%d".
std::string tweetOfferMessage(int languageType, int points);

// -- Tweet ---------------------------------------------------------------------------------------

// The build's settings around the fixed format.
struct TweetSettings {
    const char* titleLine;   // the game's title in the player's language
    const char* androidUrl;  // short link to the game's Android store page
    const char* iphoneUrl;   // short link to the game's iPhone store page
};

inline constexpr const char* kTweetHashTag = "#Vantorel";

// "\n<title> #Vantorel\n<links>": it starts with a line break; the two link lines are
// "Android <url>" / "iPhone <url>" in English, "【Android版 <url>】" / "【iPhone版 <url>】" otherwise.
std::string tweetText(int languageType, const TweetSettings& settings);

// The picture: the aquarium's screenshot when a creature is on screen, else the title's.
const char* tweetPictureFile(int creatureOnScreen);

}  // namespace kelpo
