/*
 * Decides from the stored flags whether the tutorial still runs, and where its creatures and
 * sprites sit. The store is first reduced to a yes or no by tutorialOverByProgress, which
 * tutorialFlagsAtSetup takes as `progress`. The functions keep no state and write nothing:
 * `repaired` tells the caller that the mode and completion flags need storing.
 */
#include "game/play/rules/tutorial_steps.h"

#include <algorithm>

namespace kelpo {

namespace {

bool written(int flag) { return flag == 0 || flag == 1; }

}  // namespace

TutorialSetup tutorialFlagsAtSetup(const TutorialFlags& stored, bool progress) {
    TutorialSetup out;
    out.flags = stored;
    if (stored.mode == 0 || progress) {
        out.flags.mode = 0;
        out.flags.comp = 1;
        // An unreadable mode or completion flag counts as a repair here, unlike in the running
        // case, because its default would restart the tutorial.
        out.repaired = stored.mode != 0 || stored.comp != 1;
    } else {
        out.flags.mode = 1;
        out.flags.comp = stored.comp == 1 ? 1 : 0;
        auto damaged = [](int flag) { return flag != kTutorialFlagUnreadable && !written(flag); };
        out.repaired = damaged(stored.mode) || damaged(stored.comp);
    }
    const bool finished = out.flags.mode == 0 && out.flags.comp == 1;
    if (finished && !bookButtonActive(out.flags.step)) out.flags.step = kTutorialMenuBack;
    return out;
}

bool tutorialOverByProgress(const StoredProgress& p) {
    // Widened before multiplying so that a large table value cannot overflow int. With 10 points a
    // catch, 40 points still belong to the tutorial and 41 lie beyond it.
    const long long tutorialPoints = std::max(0LL, (long long)kTutorialCatchCount * p.tutorialCreaturePoints);
    return p.creatureBeyondTutorial || p.speed > 1 || p.rarity > 1 || p.allClear || p.points > tutorialPoints;
}

bool bookButtonActive(int step) { return step >= kTutorialOpenBook; }

std::optional<eng::Vec2> tutorialBirthPoint(int step, int slot, float W, float H) {
    if (step == kTutorialShowMessage1) return eng::Vec2{0.5f * W, 0.5f * H};
    if (step == kTutorialShowMessage2) {
        const float x = slot == 1 ? 0.25f * W : slot == 2 ? 0.5f * W : 0.75f * W;
        return eng::Vec2{x, 0.5f * H};
    }
    return std::nullopt;
}

eng::Vec2 tutorialSpriteCentre(const TutorialSprite& sprite, float W, float launcherBaseY) {
    const float u = W / 640;
    return {sprite.xOfW * W + sprite.xOfU * u, launcherBaseY + sprite.yOfU * u};
}

}  // namespace kelpo
