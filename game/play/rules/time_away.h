// Saving the spawn timers when the aquarium is left and crediting the time away to them when it
// is shown again, so that births missed meanwhile happen right after the return. Values in and
// out are exactly what the store holds; the scene does the reads, writes and flushes.
#pragma once

#include <array>
#include <cstdint>

#include "game/data/balance_constants.h"
#include "game/play/rules/spawn_timers.h"

namespace kelpo {

// The spawn state as stored: COUNT_DOWN_SETTIME_%02d, COUNT_DOWN_TIMER_%02d, COUNT_DOWN_STA_%02d,
// TopTimeIN and mon_time. Defaults are those of a key never written.
struct StoredSpawnState {
    std::array<float, kSlotCount> countDownSettime{};
    std::array<float, kSlotCount> countDownTimer = filledSlots(kRearmAfterTutorial);
    std::array<float, kSlotCount> countDownSta{};
    int topTimeIn = 0;       // wall clock at leaving, whole seconds since the epoch modulo 2^32
    float monTime = 0.0f;
};

// What leaving stores: the timers as they stand and the leave time, modulo 2^32 (stored_time.h).
StoredSpawnState spawnStateToStore(const SpawnTimers& timers, std::int64_t nowSeconds);

// The longest single wait the speed tables can give (COUNT_DOWN_MIN/MAX of every speed level);
// a slot's wait is queued behind at most fifteen others, so no stored wait is longer than sixteen.
float largestSpawnWait(const std::array<int, kUpgradeLevelCount>& minTable,
                       const std::array<int, kUpgradeLevelCount>& maxTable);

// Loads the stored state with the fire flags cleared and credits the time since `topTimeIn`
// (modulo 2^32, so that 2038 passes unnoticed) to every armed slot. Stored values beyond what the
// tables can give are taken as the most they can give before the credit (a random part as
// `largestWait`, a wait as sixteen of them, an arming time as the clock now), so that a damaged
// slot waits no longer than a real one; a clock set back while away still lengthens the waits. A slot whose stored values are not numbers, or beyond 1e12 s, re-arms (it
// would otherwise never fire again, or overflow the queue's sum), and a clock too large to count
// frames is moved back with its arming times.
SpawnTimers spawnTimersOnReturn(const StoredSpawnState& stored, std::int64_t returnSeconds, float largestWait);

// Shortens the wait of every slot still waiting (random part not 0) by `awaySeconds`; a negative
// time (the clock set back) lengthens it. A wait that lands exactly on a re-arm marker is moved
// just below it: the slot is overdue, not caught. Also used for the time in the picture book.
void creditTimeAway(SpawnTimers& timers, std::int64_t awaySeconds);

}  // namespace kelpo
