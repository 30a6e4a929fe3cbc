/*
 * Settles from stored levels and flags whether a bonus is due and how large it is. The functions
 * keep no state: the caller reads the store, passes the values in and writes back the outcome.
 */
#include "game/play/rules/bonus_points.h"

namespace kelpo {

namespace {
constexpr int kTopLevelSum = kMainLevelCount + 1;  // speed + rarity at main level 9
}  // namespace

int bonusPointsFor(const BonusTable& table, int speedLevel, int rarityLevel) {
    // Compared as a sum, so no stored pair of levels can overflow.
    const long long mainLevel = static_cast<long long>(speedLevel) + rarityLevel - 1;
    // Speed 3 with rarity 2 is main level 4 and pays table[3].
    if (mainLevel < 1 || mainLevel > kMainLevelCount) return 0;
    return table[static_cast<std::size_t>(mainLevel - 1)];
}

bool atTopMainLevel(int speedLevel, int rarityLevel) {
    return static_cast<long long>(speedLevel) + rarityLevel == kTopLevelSum;
}

bool tweetBonusPossible(const TweetBonusInputs& in) {
    return in.tutorialMode != 1 && in.allClear != 1 && !atTopMainLevel(in.speedLevel, in.rarityLevel) &&
           in.todaySent == 0;
}

bool reviewPayoutDue(int tutorialMode, int speedLevel, int rarityLevel, int nowOnReviewing) {
    return !atTopMainLevel(speedLevel, rarityLevel) && tutorialMode != 1 && nowOnReviewing == 1;
}

// The completed flag outranks the button flag, which stays 1 afterwards, so a review is noted
// once.
ReviewReturn reviewReturnFor(int pushAndReviewBtn, int reviewCompFlg) {
    if (pushAndReviewBtn != 1 || reviewCompFlg == 1) return ReviewReturn::CheckTweet;
    return ReviewReturn::NoteReview;
}

}  // namespace kelpo
