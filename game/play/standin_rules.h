// STAND-IN rules of the aquarium. The scene's pure rules live in game/play/rules/, which another
// branch is writing; until it is merged the scene calls these minimal versions, and each one is
// deleted when its rules/ counterpart lands. Nothing outside game/play calls them.
#pragma once

#include <cmath>
#include <cstdint>

#include "game/data/balance_constants.h"

namespace kelpo::play::standin {

// A float truncated toward zero into an int; values an int cannot hold (damaged positions) are
// limited first, since the conversion of those is undefined.
inline int truncated(float v) {
    if (!std::isfinite(v)) return 0;
    if (v >= 1e9f) return 1000000000;
    if (v <= -1e9f) return -1000000000;
    return int(v);
}

// Percentage of the catalogue collected, truncated in single precision.
inline int completionPercent(int collected) {
    return truncated(float(collected) / 31.0f * 100.0f);
}

// Aspect class of a window: 1 below 1.35 (4:3), 2 below 1.52 (3:2), else 0.
inline int aspectClass(float w, float h) {
    if (!(w > 0)) return 0;
    const double r = double(h) / double(w);
    return r < 1.35 ? 1 : r < 1.52 ? 2 : 0;
}

// Number of whole-second steps between the wait bounds; at least 1 so a damaged table never
// divides by zero.
inline std::uint32_t waitSteps(float min, float max) {
    const long n = long(truncated(max)) - long(truncated(min)) + 1;
    return n < 1 ? 1u : std::uint32_t(n);
}

inline float ordinaryWait(std::uint32_t r, float min, float max) {
    return float(r % waitSteps(min, max)) + min;
}

inline float waitAfterTutorial(std::uint32_t r, float min, float max) {
    const double d = std::trunc(double(r % waitSteps(min, max)) * 0.2);
    return float(d + double(min) * 0.2);
}

// One step of a path or a birth offset: 1..range points, minus when `sign` is odd.
inline int randomOffset(std::uint32_t magnitude, std::uint32_t sign, int range) {
    if (range < 1) range = 1;
    const int offset = int(magnitude % std::uint32_t(range)) + 1;
    return sign % 2 == 1 ? -offset : offset;
}

inline float clampTo(float v, float low, float high) {
    if (v < low) return low;
    if (v > high) return high;
    return v;
}

// Points earned within main level `level` out of the total (the table holds each level's need).
template <class Table>
int pointsInLevel(int total, int level, const Table& needs) {
    long long spent = 0;
    for (int i = 0; i < level - 1 && i < int(needs.size()); ++i) spent += needs[i];
    const long long p = (long long)total - spent;
    return p > 2147483647LL ? 2147483647 : p < -2147483647LL ? -2147483647 : int(p);
}

}  // namespace kelpo::play::standin
