#include "game/play/rules/time_away.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/play/rules/stored_time.h"

namespace kelpo {

StoredSpawnState spawnStateToStore(const SpawnTimers& t, std::int64_t nowSeconds) {
    StoredSpawnState s;
    s.countDownSettime = t.countDownSettime;
    s.countDownTimer = t.countDownTimer;
    s.countDownSta = t.countDownSta;
    s.topTimeIn = storedSeconds(nowSeconds);
    s.monTime = t.monTime;
    return s;
}

void creditTimeAway(SpawnTimers& t, std::int64_t awaySeconds) {
    const float away = static_cast<float>(awaySeconds);
    for (int i = 0; i < kSlotCount; ++i) {
        if (t.countDownSettime[i] == 0.0f) continue;
        float& wait = t.countDownTimer[i];
        wait -= away;
        // Whole-second waits and whole-second absences often meet exactly at a marker, which
        // would re-arm the slot with a new wait instead of firing its overdue creature.
        if (wait == kRearm || wait == kRearmAfterTutorial)
            wait = std::nextafter(wait, -std::numeric_limits<float>::infinity());
    }
}

namespace {

// Larger than any wait the game makes, even after the clock was set back by a lifetime, and small
// enough that sixteen of them add up without overflowing a float.
constexpr float kLargestStoredSeconds = 1.0e12f;

bool usable(float v) { return std::isfinite(v) && std::fabs(v) <= kLargestStoredSeconds; }

}  // namespace

float largestSpawnWait(const std::array<int, kUpgradeLevelCount>& minTable,
                       const std::array<int, kUpgradeLevelCount>& maxTable) {
    int largest = 0;
    for (int v : minTable) largest = std::max(largest, v);
    for (int v : maxTable) largest = std::max(largest, v);
    return static_cast<float>(largest);
}

SpawnTimers spawnTimersOnReturn(const StoredSpawnState& s, std::int64_t returnSeconds, float largestWait) {
    SpawnTimers t;
    t.monTime = s.monTime;
    t.countDownSettime = s.countDownSettime;
    t.countDownTimer = s.countDownTimer;
    t.countDownSta = s.countDownSta;
    for (int i = 0; i < kSlotCount; ++i) {
        if (usable(t.countDownSettime[i]) && usable(t.countDownTimer[i]) && usable(t.countDownSta[i]))
            continue;
        t.countDownTimer[i] = kRearm;
        t.countDownSta[i] = 0.0f;
        t.countDownSettime[i] = 0.0f;
    }
    const float longestQueue = static_cast<float>(kSlotCount) * largestWait;
    for (int i = 0; i < kSlotCount; ++i) {
        t.countDownSettime[i] = std::min(t.countDownSettime[i], largestWait);
        t.countDownTimer[i] = std::min(t.countDownTimer[i], longestQueue);
        if (std::isfinite(t.monTime)) t.countDownSta[i] = std::min(t.countDownSta[i], t.monTime);
    }
    creditTimeAway(t, secondsSinceStored(returnSeconds, s.topTimeIn));
    keepAquariumClockPrecise(t);
    return t;
}

}  // namespace kelpo
