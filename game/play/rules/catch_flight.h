// A caught creature's flight off the top of the screen: straight up at H / 1.3 points per second,
// turning and stretching as it goes.
#pragma once

#include <array>

#include "engine/math/Geometry.h"
#include "game/play/rules/creature_motion.h"

namespace kelpo {

struct CatchFlight {
    eng::Vec2 target;                 // (x, H + size): above the window
    float seconds = 0.0f;             // (H - y) / (H / 1.3): 1.3 s from the bottom
    float rotateDegrees = 90.0f;
    float rotateSeconds = 0.2f;
    std::array<ScaleStep, 2> stretch{};  // (0.8 s, 1.2 s), then (1.3 s, 0.8 s), 0.2 s each
};

// From (x, y) with the creature's size and scale in a window H high. A creature at or above the
// top edge, or a window without height, leaves at once.
CatchFlight catchFlightFrom(eng::Vec2 from, float windowHeight, float size, float scale);

}  // namespace kelpo
