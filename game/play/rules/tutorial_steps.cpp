#include "game/play/rules/tutorial_steps.h"

namespace kelpo {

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
