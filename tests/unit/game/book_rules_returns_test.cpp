// Returns to the foreground in the picture book (interstitial, review request, count), the NEW
// states of a creature being viewed, the video queries and the house-ad rotation.
#include <gtest/gtest.h>

#include "game/book/rules/book_returns.h"
#include "game/book/rules/outside_links.h"

namespace {

struct Tally {
    int reviews = 0, interstitials = 0;
};

// Judges each count from 0 to last once and adds up what is shown. The count is set afresh on each
// pass instead of being fed from nextCount, which would wrap and never reach 1001. The checks are
// EXPECTs because ASSERT cannot be used in a function that returns a value.
Tally returnsFromZeroTo(int last, int device, int accepted) {
    Tally tally;
    for (int n = 0; n <= last; ++n) {
        kelpo::ReturnInput in;
        in.storedView = 1;
        in.deviceLanguageType = device;
        in.count = n;
        in.reviewAccepted = accepted;
        const kelpo::ReturnOutcome out = kelpo::judgeReturn(in);
        EXPECT_TRUE(out.counted);
        EXPECT_FALSE(out.reviewRequest && out.interstitial) << n;
        // 999 still goes on to 1000, and the wrap to 0 comes one step later. Otherwise the review
        // due at 1000 would never be reached.
        EXPECT_EQ(out.nextCount, n > 999 ? 0 : n + 1) << n;
        // A bool adds as 0 or 1, so the tallies count the returns on which each was shown.
        tally.reviews += out.reviewRequest;
        tally.interstitials += out.interstitial;
    }
    return tally;
}

struct TallyCase {
    int device, accepted, reviews, interstitials;
};

TEST(BookReturns, CountsZeroToThousandAndOne) {
    // Reviews at 40, 80, ..., 1000 until accepted; interstitials at the other multiples of 4
    // (Japanese device) or 3 (any other), 0 never.
    const TallyCase cases[] = {
        {1, 0, 25, 250 - 25},
        {1, 1, 0, 250},
        {2, 0, 25, 333 - 8},  // 8 multiples of 120 up to 1001 go to the review
        {2, 1, 0, 333},
        {3, 0, 25, 333 - 8},
    };
    // Every multiple of 40 is also one of 4, so all 25 reviews take an interstitial's place on a
    // Japanese device. With multiples of 3 the two meet only at 120, 240 and so on up to 960,
    // which is 8 times.
    for (const TallyCase& c : cases) {
        const Tally t = returnsFromZeroTo(1001, c.device, c.accepted);
        EXPECT_EQ(t.reviews, c.reviews) << c.device << "/" << c.accepted;
        EXPECT_EQ(t.interstitials, c.interstitials) << c.device << "/" << c.accepted;
    }
}

TEST(BookReturns, SingleCounts) {
    struct Case {
        int count, device, accepted;
        bool review, interstitial;
    };
    // Counts 40 and 120 appear with and without an accepted review: once it is accepted, the same
    // return falls through to the interstitial.
    const Case cases[] = {
        {0, 1, 0, false, false}, {3, 2, 0, false, true},   {3, 1, 0, false, false}, {4, 1, 0, false, true},
        {40, 1, 0, true, false}, {40, 1, 1, false, true},  {120, 2, 0, true, false}, {120, 2, 1, false, true},
        {41, 2, 0, false, false},
    };
    for (const Case& c : cases) {
        kelpo::ReturnInput in{1, 0, c.device, c.count, c.accepted};
        const kelpo::ReturnOutcome out = kelpo::judgeReturn(in);
        EXPECT_EQ(out.reviewRequest, c.review) << c.count;
        EXPECT_EQ(out.interstitial, c.interstitial) << c.count;
    }
}

TEST(BookReturns, PageViewAndAllClearNeitherCountNorShow) {
    // Count 3 on device type 2 would bring an interstitial and count 40 on type 1 a review, so the
    // silence comes from the page view or the all-clear flag and not from the count.
    for (kelpo::ReturnInput in : {kelpo::ReturnInput{0, 0, 2, 3, 0}, kelpo::ReturnInput{1, 1, 2, 3, 0},
                                  kelpo::ReturnInput{1, 1, 1, 40, 0}}) {
        const kelpo::ReturnOutcome out = kelpo::judgeReturn(in);
        EXPECT_FALSE(out.counted);
        EXPECT_FALSE(out.reviewRequest || out.interstitial);
        EXPECT_EQ(out.nextCount, in.count);
    }
}

TEST(BookReturns, CountWraps) {
    // 1001 lies beyond the normal range and still goes back to 0, so a stored count that is too
    // high recovers on the next return.
    for (auto [n, next] : {std::pair{999, 1000}, std::pair{1000, 0}, std::pair{1001, 0}}) {
        kelpo::ReturnInput in{1, 0, 2, n, 1};
        EXPECT_EQ(kelpo::judgeReturn(in).nextCount, next) << n;
    }
}

TEST(BookNewMarks, OpenedAndReached) {
    struct Case {
        int collected, state;
        bool openStore, openHideSmall;
        bool reachStore, reachHideSmall, reachHideBig;
    };
    const Case cases[] = {
        {0, 0, false, false, false, false, false},  // not caught: nothing
        {1, 1, true, true, true, true, false},      // first sight: the big mark stays that visit
        {1, 2, false, false, false, true, true},    // seen before: every mark goes
        {1, 0, false, false, false, true, true},
    };
    // Both functions get the same input, as the rules differ. Opening never hides the big mark,
    // while reaching a caught creature hides it unless its state is 1.
    for (const Case& c : cases) {
        const kelpo::NewMarkChange o = kelpo::newMarkWhenOpened(c.collected, c.state);
        EXPECT_EQ(o.storeViewed, c.openStore);
        EXPECT_EQ(o.hideSmall, c.openHideSmall);
        EXPECT_FALSE(o.hideBig);
        const kelpo::NewMarkChange r = kelpo::newMarkWhenReached(c.collected, c.state);
        EXPECT_EQ(r.storeViewed, c.reachStore);
        EXPECT_EQ(r.hideSmall, c.reachHideSmall);
        EXPECT_EQ(r.hideBig, c.reachHideBig);
    }
}

TEST(BookVideoQueries, FourPatternsPerLanguageStartingAtOne) {
    int index = 0;
    // The fifth entry repeats the first and shows the index going from 4 back to 1. It never
    // returns to 0, which is only the starting value.
    const char* japanese[] = {"[タコ][おいしい]", "[タコ][料理]", "[タコ][海]", "[タコ][グルメ]", "[タコ][おいしい]"};
    const char* other[] = {"[Octopus][Sea]", "[Octopus][cooking]", "[Octopus][Sea]", "[Octopus][cooking]"};
    for (const char* expected : japanese) {
        index = kelpo::nextQueryIndex(index);
        EXPECT_EQ(kelpo::videoQuery(1, index, "タコ"), expected);
    }
    index = 0;
    for (const char* expected : other) {
        // The index moves once per expected text, outside the language loop, so the three
        // languages are compared at the same index.
        index = kelpo::nextQueryIndex(index);
        for (int lang : {2, 3, 4}) EXPECT_EQ(kelpo::videoQuery(lang, index, "Octopus"), expected);
    }
}

TEST(BookVideoQueries, TheWordIsNeverAFormat) {
    // The word has to be joined in as plain text. Used as a printf format, its %s and %n would
    // make the call read arguments that were never passed.
    EXPECT_EQ(kelpo::videoQuery(2, 1, "%s%n%d"), "[%s%n%d][Sea]");
    EXPECT_EQ(kelpo::videoQuery(2, 1, ""), "[][Sea]");
}

TEST(BookHouseAds, RotationAndAddresses) {
    EXPECT_EQ(kelpo::houseAdCount(1), 2);
    EXPECT_EQ(kelpo::houseAdCount(0), 7);
    int index = 0;
    const int reviewRun[] = {1, 0, 1, 0};
    // The assignment inside the check feeds each result into the next step; the macro evaluates
    // its arguments once, so the index advances once per entry.
    for (int expected : reviewRun) EXPECT_EQ(index = kelpo::nextHouseAdIndex(index, 2), expected);
    index = 5;
    const int normalRun[] = {6, 0, 1};
    for (int expected : normalRun) EXPECT_EQ(index = kelpo::nextHouseAdIndex(index, 7), expected);
    EXPECT_EQ(kelpo::nextHouseAdIndex(6, 2), 0);  // an index left from normal mode
    EXPECT_EQ(kelpo::nextHouseAdIndex(-4, 7), 0);  // damaged store
    for (int i = 0; i < 7; ++i) {
        EXPECT_NE(std::string(kelpo::houseAdUrl(i)).find("/store/apps/details?id="), std::string::npos) << i;
        // With j below i each pair is compared once, so a copied address shows up whichever two
        // entries share it.
        for (int j = 0; j < i; ++j) EXPECT_STRNE(kelpo::houseAdUrl(i), kelpo::houseAdUrl(j));
    }
    // 7 is one past the last ad, and such an index gets the developer page instead of an array
    // read out of range.
    EXPECT_STREQ(kelpo::houseAdUrl(7), "https://play.google.com/store/apps/developer?id=Vantorel");
}

}  // namespace
