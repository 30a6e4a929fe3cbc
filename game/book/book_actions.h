// The picture book's endless decorations as action recipes: the vertical bounce of titles and
// NEW marks, and the press pulse (the wiggle of its icons is game/ui/wiggle.h).
#pragma once

namespace eng {
class Action;
}

namespace kelpo {

// Forever: vertical scale to high, low, high, low and back to 1 times (sx, sy), 0.08 s each,
// then `pause` seconds; the first round starts after `delay`.
eng::Action* bounceForever(float sx, float sy, float high, float low, float pause, float delay = 0);

// The press pulse: to 1.2 × (sx, sy) in 0.08 s, back to 1.0 × in 0.01 s.
eng::Action* pressPulse(float sx, float sy);

}  // namespace kelpo
