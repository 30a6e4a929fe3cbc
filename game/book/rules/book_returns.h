// What a return to the foreground in the picture book brings, and the NEW-state rules of a
// creature being viewed. Pure; scene side: ads_reviews.cpp and paging.cpp.
#pragma once

#include "game/data/collection.h"

namespace kelpo {

inline constexpr int kReviewEveryReturns = 40;
inline constexpr int kReturnCountWrap = 999;  // a count above this starts again at 0

struct ReturnInput {
    int storedView = 0;        // page_or_pnl_flg
    int allClear = 0;          // SYS_GAME_ALL_CLEAR_FLG
    int deviceLanguageType = 2;  // 1 Japanese, 2 other, 3 Chinese
    int count = 0;             // YOUTUBE_DSP_CLOSE_CNT, taken before it is raised
    int reviewAccepted = 0;    // REVIEW_COMP_2_FLG
};

struct ReturnOutcome {
    bool counted = false;       // the count moves on (detail view, game not complete)
    bool reviewRequest = false;
    bool interstitial = false;  // only when no review request comes
    int nextCount = 0;
};

ReturnOutcome judgeReturn(const ReturnInput& in);

// NEW state (kNewNeverCaught, kNewUnseen, kNewViewed) and how a stored one is read: game/data/collection.h.

struct NewMarkChange {
    bool storeViewed = false;  // store 2 and keep it in memory
    bool hideSmall = false;
    bool hideBig = false;
};

// A creature opened from its small panel, or reached with the arrows in the detail view. The
// first sight stores 2 and hides the small mark; the big panel keeps its mark for that visit.
// Reached again with the arrows, both marks go.
NewMarkChange newMarkWhenOpened(int collected, int newState);
NewMarkChange newMarkWhenReached(int collected, int newState);

}  // namespace kelpo
