/*
 * Decides what a return to the foreground triggers and which NEW marks change, handing back the
 * decision for the caller to carry out.
 */
#include "game/book/rules/book_returns.h"

#include "game/data/languages.h"

namespace kelpo {

ReturnOutcome judgeReturn(const ReturnInput& in) {
    ReturnOutcome out;
    out.nextCount = in.count;
    if (in.storedView == 0 || in.allClear == 1) return out;
    const int n = in.count;
    const int every = languageFor(in.deviceLanguageType).deviceInterstitialEvery;
    out.counted = true;
    // A count of 0 is excluded because 0 is a multiple of everything. At 40 an unaccepted review
    // wins and suppresses the interstitial, even if that was due too.
    out.reviewRequest = n != 0 && n % kReviewEveryReturns == 0 && in.reviewAccepted == 0;
    out.interstitial = !out.reviewRequest && n != 0 && n % every == 0;
    // 999 still moves on to 1000; only then does the count restart at 0.
    out.nextCount = n > kReturnCountWrap ? 0 : n + 1;
    return out;
}

NewMarkChange newMarkWhenOpened(int collected, int newState) {
    NewMarkChange c;
    if (collected == 1 && newState == kNewUnseen) {
        c.storeViewed = true;
        c.hideSmall = true;
    }
    return c;
}

NewMarkChange newMarkWhenReached(int collected, int newState) {
    NewMarkChange c;
    if (collected != 1) return c;
    if (newState == kNewUnseen) {
        c.storeViewed = true;
        c.hideSmall = true;
    } else {
        c.hideSmall = true;
        c.hideBig = true;
    }
    return c;
}

}  // namespace kelpo
