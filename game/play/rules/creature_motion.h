// How a creature moves, as data the scene turns into actions: the entrance from beyond the right
// edge with its squash, and the endless idle loop (wobble, swing and a closed nine-leg path,
// jumping without a card, floating with one). Everything random is drawn once per creature.
// Neighbours: creature_layout.h (the points), catch_flight.h (leaving when caught).
#pragma once

#include <array>

#include "engine/math/Geometry.h"
#include "game/play/rules/creature_layout.h"
#include "game/play/rules/random_source.h"

namespace kelpo {

struct ScaleStep {
    float scaleX, scaleY;  // absolute scales to reach
    float seconds;
};

inline constexpr float kEntranceMoveSeconds = 1.2f;   // to the birth position
inline constexpr float kEntranceSettleSeconds = 0.3f; // before the idle loop starts

struct Entrance {
    eng::Vec2 start;                  // (W + size, y +- c x size), c in 0.005..0.5
    std::array<ScaleStep, 6> squash;  // 0.2 s each, ending at the creature's scale
};

// Draws two numbers: c, then the sign (odd: below y).
Entrance entranceFor(const CreatureLayout& layout, eng::Vec2 birth, float scale,
                     const RandomSource& random);

// Where the new-creature arrow sits relative to its creature.
eng::Vec2 arrowOffset(float size);

inline constexpr int kPathLegCount = 9;

struct IdleLoop {
    bool floating = false;             // the card is shown (paper 0..4): floating path
    std::array<ScaleStep, 2> wobble{}; // repeated forever
    float swingDegrees = 0.0f;         // rotate to -a, then to +a, repeated forever
    float swingSeconds = 0.0f;         // each of the two turns
    std::array<eng::Vec2, kPathLegCount> point{};  // P0 = start; leg k: Pk -> Pk+1, leg 8: P8 -> P0
    std::array<float, kPathLegCount> legSeconds{};   // length / speed
    std::array<float, kPathLegCount> pauseSeconds{}; // after each leg
};

// Numbers are drawn in this order: the wobble period (card only), the swing angle, two per
// coordinate of P1..P8, then the nine pauses. `paperType` -1 is a creature without card.
IdleLoop idleLoopFor(const CreatureLayout& layout, eng::Vec2 start, float scale, int paperType,
                     const RandomSource& random);

}  // namespace kelpo
