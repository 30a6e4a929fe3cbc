// The bonus arithmetic shared by the tweet and review bonuses: which table entry a player's levels
// pay, and when each bonus may still be paid. Neighbours: daily_tweet.h (the tweet's own rules),
// level_points.h (adding the points).
#pragma once

#include <array>

#include "game/data/balance_constants.h"

namespace kelpo {

// POINT_TABLE_THANKS_TWEET or POINT_TABLE_THANKS_REVIEW: the bonus at main level n, index n - 1.
using BonusTable = std::array<int, kMainLevelCount>;

// The entry of main level speed + rarity - 1; 0 for levels a damaged store puts outside 1..9.
int bonusPointsFor(const BonusTable& table, int speedLevel, int rarityLevel);

// True when the two upgrade levels make the top main level (speed + rarity = 10): no bonus there.
bool atTopMainLevel(int speedLevel, int rarityLevel);

// What the tweet bonus's checks read from the store.
struct TweetBonusInputs {
    int tutorialMode = 1;    // TUTORIAL_MODE_FLG
    int allClear = 0;        // SYS_GAME_ALL_CLEAR_FLG
    int speedLevel = 1;      // SYS_CTRL_SPEED_LVL
    int rarityLevel = 1;     // SYS_CTRL_RARE_LVL
    int todaySent = 0;       // TODAY_SEND_COMP_TWITTER
};

// The bonus can still be paid today: out of the tutorial, not all clear, below the top main level
// and not yet paid.
bool tweetBonusPossible(const TweetBonusInputs& in);

// The review bonus is paid at an aquarium start out of the tutorial, below the top main level,
// once the review was noted (NOW_ON_REVIEWING_FLG). The all clear does not block it.
bool reviewPayoutDue(int tutorialMode, int speedLevel, int rarityLevel, int nowOnReviewing);

// What the return to the foreground does with the review flags.
enum class ReviewReturn {
    CheckTweet,  // nothing chosen, or already noted: go on with the tweet's return check
    NoteReview,  // chosen and not yet noted: note it and go back to the title
};
ReviewReturn reviewReturnFor(int pushAndReviewBtn, int reviewCompFlg);

}  // namespace kelpo
