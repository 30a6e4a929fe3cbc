#include "game/play/rules/time_away.h"

#include <cmath>
#include <limits>

namespace kelpo {

StoredSpawnState Set_Top_Time_IN(const SpawnTimers& t, std::int64_t nowSeconds) {
    StoredSpawnState s;
    s.countDownSettime = t.countDownSettime;
    s.countDownTimer = t.countDownTimer;
    s.countDownSta = t.countDownSta;
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    s.topTimeIn = static_cast<int>(nowSeconds < lo ? lo : (nowSeconds > hi ? hi : nowSeconds));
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

SpawnTimers Set_Top_Time_OUT(const StoredSpawnState& s, std::int64_t returnSeconds) {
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
    // In 64 bits: a stored leave time of any int value cannot overflow the difference.
    creditTimeAway(t, returnSeconds - static_cast<std::int64_t>(s.topTimeIn));
    keepAquariumClockPrecise(t);
    return t;
}

}  // namespace kelpo
