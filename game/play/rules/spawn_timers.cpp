#include "game/play/rules/spawn_timers.h"

#include <cmath>
#include <cstdint>

namespace kelpo {

namespace {

// Whole seconds of a bound, kept to a range where the count below cannot overflow.
std::int64_t wholeSeconds(float seconds) {
    if (!std::isfinite(seconds)) return 0;
    const double t = std::trunc(static_cast<double>(seconds));
    constexpr double kLimit = 4294967296.0;
    return static_cast<std::int64_t>(t < -kLimit ? -kLimit : (t > kLimit ? kLimit : t));
}

// k = random mod n with n = trunc(max) - trunc(min) + 1. Bounds the wrong way round would make n
// zero (a division by zero) or negative; such a table waits exactly its minimum.
std::uint64_t wholeSecondsDrawn(const WaitBounds& bounds, const RandomSource& random) {
    const std::int64_t n = wholeSeconds(bounds.max) - wholeSeconds(bounds.min) + 1;
    const std::uint32_t r = random();
    if (n <= 1) return 0;
    return static_cast<std::uint64_t>(r) % static_cast<std::uint64_t>(n);
}

bool isMarker(float timer) { return timer == kRearmAfterTutorial || timer == kRearm; }

constexpr float kClockRebaseAt = 4096.0f;
constexpr double kClockRebaseStep = 2048.0;

}  // namespace

float spawnWait(WaitBounds& bounds, bool allClear, const RandomSource& random) {
    if (allClear) {
        bounds.min = 0.0f;
        return 0.0f;
    }
    return static_cast<float>(wholeSecondsDrawn(bounds, random)) + bounds.min;
}

float spawnWaitAfterTutorial(const WaitBounds& bounds,
                                                const RandomSource& random) {
    const double k = static_cast<double>(wholeSecondsDrawn(bounds, random));
    const double d = std::trunc(k * 0.2);
    return static_cast<float>(d + static_cast<double>(bounds.min) * 0.2);
}

float queuedWaitSum(const SpawnTimers& timers) {
    float sum = 0.0f;
    for (float part : timers.countDownSettime) sum += part;
    return sum;
}

SpawnFirings stepSpawnTimers(SpawnTimers& t, WaitBounds& bounds, bool allClear,
                       const RandomSource& random) {
    SpawnFirings out;
    const float now = t.monTime;
    for (int i = 0; i < kSlotCount; ++i) {
        if (isMarker(t.countDownTimer[i])) {
            const float r = t.countDownTimer[i] == kRearmAfterTutorial
                                ? spawnWaitAfterTutorial(bounds, random)
                                : spawnWait(bounds, allClear, random);
            t.countDownSta[i] = now;
            t.countDownTimer[i] = r + queuedWaitSum(t);  // queued behind the waiting slots
            t.countDownSettime[i] = r;
            continue;
        }
        if (t.fireFlag[i] != 0.0f) continue;
        // After completion every waiting slot fires at once. (Taking elapsed as the wait + 1
        // would miss a wait so large that adding 1 changes nothing.)
        const float elapsed = now - t.countDownSta[i];
        if (allClear || elapsed > t.countDownTimer[i]) {
            t.countDownSettime[i] = 0.0f;
            t.fireFlag[i] = 1.0f;
            out.fired[i] = true;
            ++out.count;
        }
    }
    return out;
}

float spawnDelaySeconds(std::uint32_t random) {
    return static_cast<float>(random % 10u + 1u) * 0.1f;
}

void keepAquariumClockPrecise(SpawnTimers& t) {
    if (!std::isfinite(t.monTime)) {
        t.monTime = 0.0f;
        for (int i = 0; i < kSlotCount; ++i)
            if (!isMarker(t.countDownTimer[i]) && t.fireFlag[i] == 0.0f) {
                t.countDownTimer[i] = kRearm;
                t.countDownSta[i] = 0.0f;
                t.countDownSettime[i] = 0.0f;
            }
        return;
    }
    if (std::fabs(t.monTime) < kClockRebaseAt) return;
    // A whole number of steps, leaving the clock in [2048, 4096).
    const double shift =
        std::floor(static_cast<double>(t.monTime) / kClockRebaseStep) * kClockRebaseStep -
        kClockRebaseStep;
    t.monTime = static_cast<float>(static_cast<double>(t.monTime) - shift);
    // A re-arming slot's start is set when it arms, so it is left as stored.
    for (int i = 0; i < kSlotCount; ++i)
        if (!isMarker(t.countDownTimer[i]))
            t.countDownSta[i] = static_cast<float>(static_cast<double>(t.countDownSta[i]) - shift);
}

void advanceAquariumClock(SpawnTimers& t, float dt) {
    t.monTime += dt;
    keepAquariumClockPrecise(t);
}

}  // namespace kelpo
