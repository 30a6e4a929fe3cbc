// The sixteen spawn timers of the aquarium: their state, the two random waits, the per-frame pass
// that decides which slots fire, the delay before a fired slot's creature is made, and the
// aquarium clock they count on. The scene stores and applies; nothing here touches a node.
// Neighbours: time_away.h (saving, loading, crediting time away), creature_draw.h (what is made).
#pragma once

#include <array>
#include <cstdint>

#include "game/play/rules/random_source.h"

namespace kelpo {

inline constexpr int kSlotCount = 16;

// Count-down values below zero are not waits but markers of how the slot re-arms next frame.
inline constexpr float kRearmAfterTutorial = -2.0f;  // also the stored default: a fresh game
inline constexpr float kRearm = -1.0f;               // set when the slot's creature is caught

constexpr std::array<float, kSlotCount> filledSlots(float v) {
    std::array<float, kSlotCount> a{};
    for (float& x : a) x = v;
    return a;
}

struct SpawnTimers {
    float monTime = 0.0f;  // mon_time: the aquarium clock, seconds; stands still while away
    std::array<float, kSlotCount> countDownTimer = filledSlots(kRearmAfterTutorial);  // wait, s
    std::array<float, kSlotCount> countDownSta{};      // mon_time when the wait was armed
    std::array<float, kSlotCount> countDownSettime{};  // random part of the wait; 0 once fired
    std::array<float, kSlotCount> fireFlag{};          // 1.0 fired (or restored), 0 waiting
};

// COUNT_DOWN_MIN / COUNT_DOWN_MAX: the speed level's bounds of the random wait, seconds.
struct WaitBounds {
    float min = 0.0f;
    float max = 0.0f;
};

// Ordinary wait: min + (random mod n) whole seconds, n = trunc(max) - trunc(min) + 1. After
// completion it is 0, no number is drawn, and min is set to 0 for later waits.
float spawnWait(WaitBounds& bounds, bool allClear, const RandomSource& random);

// Wait after the tutorial: trunc((random mod n) x 0.2) + min x 0.2, in double, then to float.
float spawnWaitAfterTutorial(const WaitBounds& bounds,
                                                const RandomSource& random);

// Sum of the random parts still queued, in slot order, in float.
float queuedWaitSum(const SpawnTimers& timers);

// The slots that fired in one pass, in slot order.
struct SpawnFirings {
    std::array<bool, kSlotCount> fired{};
    int count = 0;
};

// One pass over the slots 0..15 at the clock `timers.monTime`: a marked slot is armed with a
// fresh wait queued behind every random part still waiting; an armed, waiting slot whose elapsed
// time has passed its wait fires (after completion every waiting slot fires at once).
SpawnFirings stepSpawnTimers(SpawnTimers& timers, WaitBounds& bounds, bool allClear,
                       const RandomSource& random);

// Delay between a slot firing and its creature being made: (random mod 10 + 1) x 0.1 s.
float spawnDelaySeconds(std::uint32_t random);

// Advances the clock by one frame. A float clock stops counting 1/60 s frames after about six
// days of play (the frame falls below half its precision), so once it reaches 4096 s the clock
// and the arming times of every slot not re-arming move back together by a whole 2048 s:
// elapsed times stay the same. A clock that is not finite restarts at 0 and every waiting slot
// re-arms.
void advanceAquariumClock(SpawnTimers& timers, float dt);

// The rebasing step of advanceAquariumClock on its own, for a clock loaded from the store.
void keepAquariumClockPrecise(SpawnTimers& timers);

}  // namespace kelpo
