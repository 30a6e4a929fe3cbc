/*
 * Supplies the celebration effects as plain numbers: canvas sizes, burst settings, firework rows,
 * bubble groups and bounce steps. The burst and firework tables are constant and handed out by
 * reference; the rest is computed from the arguments. Randomness comes in from the caller, as a
 * raw value or a generator, so the same draws in the same order give the same result.
 */
#include "game/play/rules/celebration.h"

#include <cmath>

#include "game/data/exact_rows.h"

namespace kelpo {

eng::Size concentrationCanvas(int aspectClass) {
    // The numbers are AspectClass values; any value other than 1 or 2 gets the tall canvas.
    if (aspectClass == 2) return {640, 960};
    if (aspectClass == 1) return {883.2f, 1295.36f};
    return {640, 1136};
}

namespace {

using P = ParticlePreset;
using T = StarTexture;

// The big bursts and the star light-up share everything but preset, texture, radius and rotation.
constexpr BurstSpec big(P preset, int particles, T texture, float endRadius, float rotation) {
    return {preset, particles, texture, 45.0f, 0.6f, 1, std::nullopt, 500, 100, 700, 0.02f, std::nullopt,
            0.1f, std::nullopt, 0.01f, endRadius, rotation, false, false};
}
constexpr BurstSpec sparkle() {
    return {P::Galaxy, 500, T::T3, 45.0f, -1, 1, std::nullopt, 500, 100, 200, 0.04f, std::nullopt,
            0.16f, std::nullopt, 0.1f, 0.7f, 45, false, true};
}
constexpr BurstSpec small(P preset) {
    return {preset, 500, T::Preset, std::nullopt, 0.4f, 0.3f, 0.3f, 500, 0, 200, 0.0125f, 0.0125f,
            0.05f, 0.0125f, 0.01f, 0.2f, 45, true, false};
}

// burstSpec indexes this table by the enumerator's value, so rows must keep the order of Burst.
const BurstSpec kBursts[] = {
    big(P::Galaxy, 500, T::T1, 1, 45),   // BigHanabi01_01
    big(P::Sun, 500, T::T1, 1, 45),      // BigHanabi01_02
    big(P::Flower, 5000, T::T1, 1, 45),  // BigHanabi01_03
    big(P::Galaxy, 500, T::T3, 0.5f, 60),  // BigHanabi02
    big(P::Flower, 5000, T::T1, 1, 45),  // Star03
    sparkle(),                           // Star04
    sparkle(),                           // StarMedal
    small(P::Galaxy),                    // HanabiG
    small(P::Sun),                       // HanabiS
    small(P::Flower),                    // HanabiF
};

// Each row owns two adjacent z values, so no two bursts share one.
constexpr auto kFireworks = exactRows<kFireworkCount, FireworkSpec>({
    {3.0f, Burst::BigHanabi01_01, Burst::BigHanabi02, kFireworkBaseZ, kFireworkBaseZ + 1, FireworkSound::Big},
    {2.1f, Burst::HanabiG, Burst::HanabiS, kFireworkBaseZ + 2, kFireworkBaseZ + 3, FireworkSound::Small},
    {2.7f, Burst::HanabiF, Burst::HanabiS, kFireworkBaseZ + 4, kFireworkBaseZ + 5, FireworkSound::Small},
    {2.2f, Burst::HanabiG, Burst::HanabiG, kFireworkBaseZ + 6, kFireworkBaseZ + 7, FireworkSound::Small},
    {2.9f, Burst::HanabiS, Burst::HanabiS, kFireworkBaseZ + 8, kFireworkBaseZ + 9, FireworkSound::Small},
    {3.4f, Burst::HanabiF, Burst::HanabiF, kFireworkBaseZ + 10, kFireworkBaseZ + 11, FireworkSound::Small},
});

// r mod floor(limit), 0 when the range is empty (a window of no size must not divide by zero).
std::uint32_t below(std::uint32_t r, float limit) {
    // Negated so that a NaN limit gives 0 as well.
    if (!(limit >= 1)) return 0;
    const double whole = std::floor(double(limit));
    // Such a limit would not fit the cast below, and r is already smaller than it.
    if (whole >= 4294967296.0) return r;
    return r % std::uint32_t(whole);
}

}  // namespace

const BurstSpec& burstSpec(Burst burst) { return kBursts[int(burst)]; }

// Gives 45 to 89 degrees: r = 100 leaves 10, hence 55.
float fireworkRotation(std::uint32_t r) { return float(45 + r % 45); }

const std::array<FireworkSpec, kFireworkCount>& fireworks() { return kFireworks; }

Burst bigBurstFor(std::uint32_t r) {
    static constexpr Burst kBig[] = {Burst::BigHanabi01_01, Burst::BigHanabi01_02, Burst::BigHanabi01_03};
    return kBig[r % 3];
}

eng::Vec2 fireworkPoint(float W, float H, const RandomSource& random) {
    const std::uint32_t r1 = random();
    const std::uint32_t r2 = random();
    // Keeps the point in the top three tenths: with H = 960, y runs from about 672 to 959.
    return {float(below(r1, W)), 0.7f * H + float(below(r2, 0.3f * H))};
}

BubbleGroup bubbleGroup(int count, int firstTag, float W, float H, const RandomSource& random) {
    BubbleGroup group;
    // The first bubble is read unconditionally further down, so an empty group must leave here.
    if (count <= 0) return group;
    group.bubbles.resize(std::size_t(count));
    for (Bubble& b : group.bubbles) {
        // Two to six percent of the width: 12.8 to 38.4 for W = 640.
        b.size = W * float(random() % 5 + 2) / 100;
        b.scale = b.size / 50;
    }
    group.bubbles[0].x = float(below(random(), W));
    // Offsets count from the first bubble, not the previous one; only their range depends on the
    // previous bubble's size.
    for (int k = 1; k < count; ++k)
        group.bubbles[k].x = group.bubbles[0].x + float(below(random(), 3 * group.bubbles[k - 1].size));
    group.bubbles[0].delay = 0;
    // Delays add up, so each bubble starts 1/300 to 1/3 s after the one before.
    for (int k = 1; k < count; ++k)
        group.bubbles[k].delay = group.bubbles[k - 1].delay + float(random() % 100 + 1) / 300;
    for (int k = 0; k < count; ++k) group.bubbles[k].tag = firstTag + k;
    group.target = {group.bubbles[0].x, H + group.bubbles[0].size};
    return group;
}

std::array<ScaleStep, 5> bounceSteps(float s) {
    constexpr float t = 0.08f;
    // Ends at s on both axes, so repeated bounces do not drift.
    return {{{s, 1.3f * s, t}, {s, 0.9f * s, t}, {s, 1.3f * s, t}, {s, 0.9f * s, t}, {s, s, t}}};
}

}  // namespace kelpo
