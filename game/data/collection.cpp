/*
 * Turns the stored flags into the new state, the caught count and the completion percentage.
 */
#include "game/data/collection.h"

namespace kelpo {

int newFlagAsRead(int caughtFlag, int storedNewFlag) {
    if (caughtFlag != 1) return kNewNeverCaught;
    return storedNewFlag >= kNewNeverCaught && storedNewFlag <= kNewViewed ? storedNewFlag : kNewUnseen;
}

int caughtCount(const CaughtFlags& caught) {
    int n = 0;
    for (int flag : caught) n += flag == 1 ? 1 : 0;
    return n;
}

int collectedAtSetup(const CaughtFlags& caught, int tutorialCompFlg) {
    return tutorialCompFlg == 0 ? 0 : caughtCount(caught);
}

int completionPercent(int collected) {
    const int n = collected < 0 ? 0 : (collected > kCreatureCount ? kCreatureCount : collected);
    // Dividing first makes 31 exactly 1.0 and so 100; 16 gives 51.6, cut to 51.
    return static_cast<int>(static_cast<float>(n) / 31.0f * 100.0f);
}

}  // namespace kelpo
