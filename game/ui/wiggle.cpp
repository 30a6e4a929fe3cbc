/*
 * Builds one endless action. A round lasts `wait` plus 1 s: 0.8 s of turning and the 0.2 s pause,
 * both pauses at 0°.
 */
#include "game/ui/wiggle.h"

#include "engine/actions/Actions.h"

namespace kelpo {

eng::Action* wiggleForever(float wait) {
    return new eng::RepeatForever(new eng::Sequence({
        new eng::DelayTime(wait),
        new eng::RotateTo(0.08f, -10),
        new eng::RotateTo(0.16f, 20),
        new eng::RotateTo(0.16f, -20),
        new eng::RotateTo(0.16f, 20),
        new eng::RotateTo(0.16f, -20),
        new eng::RotateTo(0.08f, 0),
        new eng::DelayTime(0.2f),
    }));
}

}  // namespace kelpo
