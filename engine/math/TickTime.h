// When accumulated tick time has reached a duration: one rule for actions, timers and the scene
// fade, so that each ends in the same tick for the same duration.
#pragma once

namespace eng {

// Accumulated time within 1e-9 s of a duration counts as having reached it, so that 60 steps of
// 1/60 s end a 1 s action in the 60th tick despite rounding. Durations arrive as float, so the
// float's own rounding of the duration (half a unit in the last place, 6e-8 of it) is forgiven
// too: 0.3f is 0.3000000119 and must end with 18 ticks of 1/60 s, as 0.3 s does.
inline constexpr double kActionTimeEpsilon = 1e-9;
inline constexpr bool timeReached(double elapsed, double duration) {
    return elapsed >= duration - (kActionTimeEpsilon + duration * 6e-8);
}

}  // namespace eng
