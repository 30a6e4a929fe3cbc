// The tweet and review bonuses' rules: amounts, when each can be paid, the daily reset, the gift
// badge, the offer's texts, the tweet's text and picture.
#include <gtest/gtest.h>

#include <climits>

#include "game/play/rules/bonus_points.h"
#include "game/play/rules/daily_tweet.h"

using namespace kelpo;

namespace {
// Calls the rule functions directly with plain values and compares what they return, so no scene
// or store is involved. Levels come in as a speed and rarity pair whose sum minus 1 is the main
// level. Main level 9 ends both bonuses, while the all clear stops only the tweet's. Each table
// entry is ten times its main level, so a wrong index shows as a wrong amount.
const BonusTable kTable = {10, 20, 30, 40, 50, 60, 70, 80, 90};
}

// {1, 3} is main level 3 and pays 30; {5, 6} would be level 10 and pays 0. The last two pairs
// cannot be added as int without overflow and still have to give 0.
TEST(BonusPoints, EntryOfTheMainLevelAndNothingOutsideTheTable) {
    struct Case { int speed, rare, points; };
    const Case cases[] = {
        {1, 1, 10}, {2, 1, 20}, {1, 3, 30}, {5, 4, 80}, {5, 5, 90},
        {0, 0, 0}, {5, 6, 0}, {-3, 1, 0}, {INT_MAX, INT_MAX, 0}, {INT_MIN, INT_MIN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(bonusPointsFor(kTable, c.speed, c.rare), c.points) << c.speed << "," << c.rare;
}

TEST(BonusPoints, TweetBonusPossibleOnlyOutOfTutorialAllClearTopLevelAndTodaysPayment) {
    struct Case { TweetBonusInputs in; bool possible; };
    const Case cases[] = {
        {{0, 0, 1, 1, 0}, true},
        {{1, 0, 1, 1, 0}, false},   // tutorial
        {{0, 1, 1, 1, 0}, false},   // all clear
        {{0, 0, 5, 5, 0}, false},   // main level 9
        {{0, 0, 5, 4, 0}, true},    // main level 8
        {{0, 0, 1, 1, 1}, false},   // paid today
        {{2, 2, 1, 1, 0}, true},    // only the value 1 blocks
    };
    for (const Case& c : cases) EXPECT_EQ(tweetBonusPossible(c.in), c.possible);
}

// The function has no argument for the all clear, which therefore cannot block it. The last
// argument has to be set: with 0 nothing is due even at level 1.
TEST(BonusPoints, ReviewPayoutNotBlockedByAllClearButByTutorialAndTopLevel) {
    EXPECT_TRUE(reviewPayoutDue(0, 1, 1, 1));
    EXPECT_FALSE(reviewPayoutDue(1, 1, 1, 1));
    EXPECT_FALSE(reviewPayoutDue(0, 5, 5, 1));
    EXPECT_FALSE(reviewPayoutDue(0, 1, 1, 0));
}

// First argument: review chosen; second: already noted. Only 1 with 0 notes the review; the other
// three pairs go on to the tweet check.
TEST(BonusPoints, ReviewReturnNotesOnlyAChosenReviewNotYetNoted) {
    EXPECT_EQ(reviewReturnFor(0, 0), ReviewReturn::CheckTweet);
    EXPECT_EQ(reviewReturnFor(1, 0), ReviewReturn::NoteReview);
    EXPECT_EQ(reviewReturnFor(1, 1), ReviewReturn::CheckTweet);
    EXPECT_EQ(reviewReturnFor(0, 1), ReviewReturn::CheckTweet);
}

// The dates are compared for being different, not later, so 5 March turned back to 4 March counts
// as a new day too, while 00:01 and 23:59 of one date do not.
TEST(DailyTweet, NewDayOnAnyOtherDateNeverOnTheTimeOfDay) {
    struct Case { LocalStamp stored, now; bool newDay; };
    const Case cases[] = {
        {{1990, 1, 1, 0, 0}, {2026, 1, 1, 0, 0}, true},        // never reset
        {{2026, 1, 1, 0, 1}, {2026, 1, 1, 23, 59}, false},     // same date, other time
        {{2026, 1, 1, 23, 59}, {2026, 1, 2, 0, 1}, true},      // past midnight
        {{2026, 3, 5, 10, 0}, {2026, 3, 4, 10, 0}, true},      // clock set back a day
        {{2025, 3, 5, 10, 0}, {2026, 3, 5, 10, 0}, true},      // same day a year on
        {{2026, 2, 5, 10, 0}, {2026, 3, 5, 10, 0}, true},      // same day a month on
    };
    for (const Case& c : cases) EXPECT_EQ(isNewCalendarDay(c.stored, c.now), c.newDay);
}

// The second argument is review mode, which hides the badge at setup. On a return the third is the
// opacity shown now: review mode hands it back unchanged, but only while the bonus is still
// possible.
TEST(DailyTweet, GiftBadgeAtSetupAndOnReturn) {
    const TweetBonusInputs open{0, 0, 1, 1, 0}, paid{0, 0, 1, 1, 1}, tutorial{1, 0, 1, 1, 0};
    EXPECT_EQ(giftBadgeOpacity(open, 0), 255);
    EXPECT_EQ(giftBadgeOpacity(open, 1), 0);
    EXPECT_EQ(giftBadgeOpacity(paid, 0), 0);
    EXPECT_EQ(giftBadgeOpacity(tutorial, 0), 0);
    // On a return review mode keeps what the badge shows; a bonus no longer possible hides it.
    EXPECT_EQ(giftBadgeOpacityOnReturn(open, 0, 0), 255);
    EXPECT_EQ(giftBadgeOpacityOnReturn(open, 1, 0), 0);
    EXPECT_EQ(giftBadgeOpacityOnReturn(open, 1, 255), 255);
    EXPECT_EQ(giftBadgeOpacityOnReturn(paid, 1, 255), 0);
}

// Arguments in order: tutorial, speed, rarity, all clear. Today's payment is not among them.
TEST(DailyTweet, OfferBeforeTheTweetOnlyWhenTheBonusCanBePaid) {
    EXPECT_TRUE(offersTweetBonus(0, 1, 1, 0));
    EXPECT_FALSE(offersTweetBonus(1, 1, 1, 0));
    EXPECT_FALSE(offersTweetBonus(0, 5, 5, 0));
    EXPECT_FALSE(offersTweetBonus(0, 1, 1, 1));  // all clear: the points named would never be paid
}

TEST(DailyTweet, OfferTextsByLanguageWithThePoints) {
    struct Case { int lang; const char* title; const char* message; const char* button1; const char* button2; };
    const Case cases[] = {
        {1, "☆Twitterシェアボーナス☆", "Twitterでシェアすると\n1日1回必ずボーナス！\n40ptプレゼント！", "シェアする", "今はしない"},
        {2, "☆★Tweet Bonus★☆", "When you tweet, you can get bonus points,always once a day.\n Gift point 40pt！",
         "Yes,I try", "No thanks"},
        {3, "☆★Twitter分享獎金★☆", "用Twitter分享的話\n一定可獲得一天一次獎金！\n40pt禮品！", "Twitter分享", "以後再說"},
        {4, "☆★Twitter分享奖金★☆", "用Twitter分享的话\n一定可获得一天一次奖金！\n40pt礼品！", "Twitter分享", "以后再说"},
        {0, "☆★Twitter分享奖金★☆", "用Twitter分享的话\n一定可获得一天一次奖金！\n40pt礼品！", "Twitter分享", "以后再说"},
    };
    // Language 0 gets the same texts as 4, and the 40 passed in appears inside the message.
    for (const Case& c : cases) {
        const AlertTexts& t = tweetOfferTexts(c.lang);
        EXPECT_STREQ(t.title, c.title);
        EXPECT_EQ(tweetOfferMessage(c.lang, 40), c.message);
        EXPECT_STREQ(t.button1, c.button1);
        EXPECT_STREQ(t.button2, c.button2);
        EXPECT_STREQ(t.button3, "NONE");
    }
}

TEST(DailyTweet, TweetTextStartsWithALineBreakAndCarriesTheLinksOfTheLanguage) {
    const TweetSettings settings{"Title", "https://a.example/x", "https://i.example/y"};
    EXPECT_EQ(tweetText(2, settings), "\nTitle #Vantorel\nAndroid https://a.example/x\niPhone https://i.example/y");
    // 7 has no offer text of its own in the cases above; here it gets the bracketed form, as 1, 3
    // and 4 do.
    for (int lang : {1, 3, 4, 7})
        EXPECT_EQ(tweetText(lang, settings),
                  "\nTitle #Vantorel\n【Android版 https://a.example/x】\n【iPhone版 https://i.example/y】");
}

TEST(DailyTweet, PictureIsTheAquariumWithACreatureElseTheTitle) {
    EXPECT_STREQ(tweetPictureFile(1), "screenshot.jpg");
    EXPECT_STREQ(tweetPictureFile(0), "screenshotTop.jpg");
}
