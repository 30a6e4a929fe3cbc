/*
 * Computes a caught creature's exit; from y = H / 2 the flight takes 0.65 s, and unusable inputs
 * give zero seconds.
 */
#include "game/play/rules/catch_flight.h"

#include <cmath>

namespace kelpo {

CatchFlight catchFlightFrom(eng::Vec2 from, float H, float size, float s) {
    CatchFlight f;
    f.target = {from.x, H + size};
    const float seconds = (H - from.y) / (H / 1.3f);
    f.seconds = H > 0.0f && std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    f.stretch = {{{0.8f * s, 1.2f * s, 0.2f}, {1.3f * s, 0.8f * s, 0.2f}}};
    return f;
}

}  // namespace kelpo
