/*
 * Turns a layout, a position and a scale into plain motion data, without running any animation
 * itself. Both random builders consume numbers in a fixed order, so reordering statements that
 * draw changes every later value for the same sequence. The idle path is built in stages: points
 * first, then leg times from the distances between them, then pauses.
 */
#include "game/play/rules/creature_motion.h"

#include <cmath>

namespace kelpo {

Entrance entranceFor(const CreatureLayout& l, eng::Vec2 birth, float s,
                     const RandomSource& random) {
    Entrance e;
    const float c = static_cast<float>(random() % 100u + 1u) / 200.0f;
    const bool below = (random() & 1u) != 0;
    e.start = {l.windowWidth + l.size, below ? birth.y - c * l.size : birth.y + c * l.size};
    // Six steps of 0.2 s last as long as the 1.2 s entrance move, and the final one restores the
    // exact scale s.
    e.squash = {{{0.86f * s, 1.14f * s, 0.2f}, {1.14f * s, 0.86f * s, 0.2f},
                 {0.86f * s, 1.14f * s, 0.2f}, {1.14f * s, 0.86f * s, 0.2f},
                 {0.86f * s, 1.14f * s, 0.2f}, {s, s, 0.2f}}};
    return e;
}

eng::Vec2 arrowOffset(float size) { return {-0.14f * size, 0.34f * size}; }

IdleLoop idleLoopFor(const CreatureLayout& l, eng::Vec2 start, float s, int paperType,
                     const RandomSource& random) {
    IdleLoop loop;
    loop.floating = paperType >= 0;
    if (loop.floating) {
        static constexpr float kPeriods[4] = {2.8f, 3.2f, 3.6f, 4.0f};
        const float t = kPeriods[random() & 3u];
        loop.wobble = {{{0.98f * s, 1.02f * s, t / 2.0f}, {1.02f * s, 0.98f * s, t / 2.0f}}};
        loop.swingDegrees = static_cast<float>(random() % 6u + 5u);
        // The angle is 5..10 degrees, so a turn takes 1..2 s and wider swings are not faster.
        loop.swingSeconds = loop.swingDegrees / 5.0f;
    } else {
        loop.wobble = {{{s, 1.1f * s, 0.3f}, {1.1f * s, s, 0.3f}}};
        loop.swingDegrees = static_cast<float>(random() % 6u);
        loop.swingSeconds = 0.8f;
    }
    loop.point[0] = start;
    // Each point starts from the previous one, already clamped, so the path wanders but stays
    // within the limits.
    for (int k = 1; k < kPathLegCount; ++k) {
        const float x = pathStepX(l, loop.point[k - 1].x, 1.0f, random);
        const float y = pathStepY(l, loop.point[k - 1].y, 1.0f, random);
        loop.point[k] = {x, y};
    }
    // Points per second: at size 216 a floating creature covers 36 and a jumping one 54.
    const float speed = loop.floating ? l.size / 6.0f : 0.25f * l.size;
    for (int k = 0; k < kPathLegCount; ++k) {
        // The modulo closes the loop: leg 8 runs from point 8 back to point 0.
        const eng::Vec2 leg = loop.point[(k + 1) % kPathLegCount] - loop.point[k];
        const float seconds = leg.length() / speed;
        // A creature without size would otherwise get endless or undefined legs.
        loop.legSeconds[k] = speed > 0.0f && std::isfinite(seconds) ? seconds : 0.0f;
    }
    // Floating pauses last 0.2..0.5 s, jumping ones 2.0..6.9 s.
    for (float& pause : loop.pauseSeconds)
        pause = loop.floating ? static_cast<float>((random() & 3u) + 2u) / 10.0f
                              : static_cast<float>(random() % 50u + 20u) / 10.0f;
    return loop;
}

}  // namespace kelpo
