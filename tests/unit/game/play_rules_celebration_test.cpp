// Celebration effects as data: canvases, the burst table, firework points and schedules, bubble
// groups and the bounce.
#include <gtest/gtest.h>

#include "game/play/rules/celebration.h"
#include "tests/unit/game/fixed_random.h"

namespace {

using kelpo::Burst;
using kelpo::ParticlePreset;
using kelpo::StarTexture;
using testsupport::FixedRandom;

TEST(PlayCelebration, ConcentrationCanvasFollowsTheAspectClass) {
    struct Case { int aspect; float w, h; };
    // Class 7 is not one of the three listed before it and gets the same canvas as class 0, so an
    // unknown class falls back to 640 x 1136.
    const Case cases[] = {{2, 640, 960}, {1, 883.2f, 1295.36f}, {0, 640, 1136}, {7, 640, 1136}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        const eng::Size s = kelpo::concentrationCanvas(c.aspect);
        EXPECT_FLOAT_EQ(s.width, c.w);
        EXPECT_FLOAT_EQ(s.height, c.h);
    }
}

TEST(PlayCelebration, BurstTableRows) {
    // Speed has no column because it is 500 for each burst. The check in the loop holds that
    // constant, so a burst with another speed needs a new column here.
    struct Row {
        Burst burst; ParticlePreset preset; int particles; StarTexture texture; float duration, life;
        float rate, startSize, endSize, startRadius, endRadius, rotation;
    };
    const Row rows[] = {
        {Burst::BigHanabi01_01, ParticlePreset::Galaxy, 500, StarTexture::T1, 0.6f, 1, 700, 0.02f, 0.1f, 0.01f, 1, 45},
        {Burst::BigHanabi01_02, ParticlePreset::Sun, 500, StarTexture::T1, 0.6f, 1, 700, 0.02f, 0.1f, 0.01f, 1, 45},
        {Burst::BigHanabi01_03, ParticlePreset::Flower, 5000, StarTexture::T1, 0.6f, 1, 700, 0.02f, 0.1f, 0.01f, 1, 45},
        {Burst::BigHanabi02, ParticlePreset::Galaxy, 500, StarTexture::T3, 0.6f, 1, 700, 0.02f, 0.1f, 0.01f, 0.5f, 60},
        {Burst::Star03, ParticlePreset::Flower, 5000, StarTexture::T1, 0.6f, 1, 700, 0.02f, 0.1f, 0.01f, 1, 45},
        {Burst::Star04, ParticlePreset::Galaxy, 500, StarTexture::T3, -1, 1, 200, 0.04f, 0.16f, 0.1f, 0.7f, 45},
        {Burst::StarMedal, ParticlePreset::Galaxy, 500, StarTexture::T3, -1, 1, 200, 0.04f, 0.16f, 0.1f, 0.7f, 45},
        {Burst::HanabiG, ParticlePreset::Galaxy, 500, StarTexture::Preset, 0.4f, 0.3f, 200, 0.0125f, 0.05f, 0.01f, 0.2f, 45},
        {Burst::HanabiS, ParticlePreset::Sun, 500, StarTexture::Preset, 0.4f, 0.3f, 200, 0.0125f, 0.05f, 0.01f, 0.2f, 45},
        {Burst::HanabiF, ParticlePreset::Flower, 500, StarTexture::Preset, 0.4f, 0.3f, 200, 0.0125f, 0.05f, 0.01f, 0.2f, 45},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.burst));
        const kelpo::BurstSpec& s = kelpo::burstSpec(r.burst);
        EXPECT_EQ(s.preset, r.preset);
        EXPECT_EQ(s.particles, r.particles);
        EXPECT_EQ(s.texture, r.texture);
        EXPECT_FLOAT_EQ(s.duration, r.duration);
        EXPECT_FLOAT_EQ(s.life, r.life);
        EXPECT_FLOAT_EQ(s.speed, 500);
        EXPECT_FLOAT_EQ(s.rate, r.rate);
        EXPECT_FLOAT_EQ(s.startSize, r.startSize);
        EXPECT_FLOAT_EQ(s.endSize, r.endSize);
        EXPECT_FLOAT_EQ(s.startRadius, r.startRadius);
        EXPECT_FLOAT_EQ(s.endRadius, r.endRadius);
        EXPECT_FLOAT_EQ(s.rotation, r.rotation);
    }
}

TEST(PlayCelebration, BigBurstsSetTheirAngleAndKeepThePresetVariances) {
    const kelpo::BurstSpec& big = kelpo::burstSpec(Burst::BigHanabi01_01);
    // ASSERT rather than EXPECT: the next check dereferences the optional, which must not happen
    // when it is empty.
    ASSERT_TRUE(big.angle.has_value());
    EXPECT_FLOAT_EQ(*big.angle, 45);
    EXPECT_FLOAT_EQ(big.speedVar, 100);
    // These fields are tested for presence, not for value. A variance explicitly set to 0 would
    // count as set and fail here, because an unset one means that the preset's own variance stays.
    // speedVar is a plain number and has its value compared instead.
    EXPECT_FALSE(big.lifeVar || big.startSizeVar || big.endSizeVar);
    EXPECT_FALSE(big.randomRotation || big.sizedByHeight);
    EXPECT_TRUE(kelpo::burstSpec(Burst::Star04).sizedByHeight);
    EXPECT_TRUE(kelpo::burstSpec(Burst::StarMedal).sizedByHeight);
}

TEST(PlayCelebration, SmallFireworkBurstsHaveVariancesAndRandomRotation) {
    for (Burst b : {Burst::HanabiG, Burst::HanabiS, Burst::HanabiF}) {
        SCOPED_TRACE(int(b));
        const kelpo::BurstSpec& s = kelpo::burstSpec(b);
        // The reverse of the big bursts: the angle is left unset, while life and both sizes carry
        // variances of their own.
        EXPECT_FALSE(s.angle.has_value());
        EXPECT_FLOAT_EQ(*s.lifeVar, 0.3f);
        EXPECT_FLOAT_EQ(s.speedVar, 0);
        EXPECT_FLOAT_EQ(*s.startSizeVar, 0.0125f);
        EXPECT_FLOAT_EQ(*s.endSizeVar, 0.0125f);
        EXPECT_TRUE(s.randomRotation);
    }
    // The rotation is 45 plus the random number modulo 45, so it runs from 45 to 89 degrees: 44
    // gives 89 and 45 wraps back to 45. The largest 32-bit number leaves 30 and gives 75, which
    // shows that the remainder is taken before the addition and nothing overflows.
    EXPECT_FLOAT_EQ(kelpo::fireworkRotation(0), 45);
    EXPECT_FLOAT_EQ(kelpo::fireworkRotation(44), 89);
    EXPECT_FLOAT_EQ(kelpo::fireworkRotation(45), 45);
    EXPECT_FLOAT_EQ(kelpo::fireworkRotation(4294967295u), 45 + 4294967295u % 45);
}

TEST(PlayCelebration, FireworkScheduleBurstsAndSounds) {
    // Each firework owns two neighbouring z values, 70600 + 2i and 70601 + 2i for row i, so no two
    // bursts of the table share a layer.
    struct Row { float period; Burst first, second; int z1, z2; kelpo::FireworkSound sound; };
    const Row rows[] = {
        {3.0f, Burst::BigHanabi01_01, Burst::BigHanabi02, 70600, 70601, kelpo::FireworkSound::Big},
        {2.1f, Burst::HanabiG, Burst::HanabiS, 70602, 70603, kelpo::FireworkSound::Small},
        {2.7f, Burst::HanabiF, Burst::HanabiS, 70604, 70605, kelpo::FireworkSound::Small},
        {2.2f, Burst::HanabiG, Burst::HanabiG, 70606, 70607, kelpo::FireworkSound::Small},
        {2.9f, Burst::HanabiS, Burst::HanabiS, 70608, 70609, kelpo::FireworkSound::Small},
        {3.4f, Burst::HanabiF, Burst::HanabiF, 70610, 70611, kelpo::FireworkSound::Small},
    };
    // The bound comes from the rules, not from the rows above, so a firework added there needs a
    // row here as well or the loop would read past the array.
    for (int i = 0; i < kelpo::kFireworkCount; ++i) {
        SCOPED_TRACE(i);
        const kelpo::FireworkSpec& f = kelpo::fireworks()[i];
        EXPECT_FLOAT_EQ(f.period, rows[i].period);
        EXPECT_EQ(f.first, rows[i].first);
        EXPECT_EQ(f.second, rows[i].second);
        EXPECT_EQ(f.firstZ, rows[i].z1);
        EXPECT_EQ(f.secondZ, rows[i].z2);
        EXPECT_EQ(f.sound, rows[i].sound);
    }
    // The arguments 0, 4 and 8 leave the remainders 0, 1 and 2 when divided by 3, so each of the
    // three big bursts is reached once.
    EXPECT_EQ(kelpo::bigBurstFor(0), Burst::BigHanabi01_01);
    EXPECT_EQ(kelpo::bigBurstFor(4), Burst::BigHanabi01_02);
    EXPECT_EQ(kelpo::bigBurstFor(8), Burst::BigHanabi01_03);
}

TEST(PlayCelebration, FireworkPointsLieInTheTopThirtyPercent) {
    struct Case { float W, H; std::uint32_t r1, r2; float x, y; };
    // x is r1 modulo the whole width. y is 0.7 H plus r2 modulo floor(0.3 H), so for H = 1136 it
    // starts at 795.2 and ends below the top edge. The largest random number leaves 255 in both
    // ranges and gives (255, 1050.2). In the last row both ranges round down to 0, where a plain
    // remainder would divide by zero, and the point stays on the lower edge of each range.
    const Case cases[] = {
        {640, 1136, 0, 0, 0, 795.2f},
        {640, 1136, 639, 339, 639, 795.2f + 339},
        {640, 1136, 640, 340, 0, 795.2f + 0},          // floor(0.3 * 1136) = 340
        {640, 1136, 4294967295u, 4294967295u, 4294967295u % 640, 795.2f + 4294967295u % 340},
        {0.5f, 2, 7, 7, 0, 1.4f},                       // ranges below one point: the lower edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r1);
        FixedRandom random({c.r1, c.r2});
        const eng::Vec2 p = kelpo::fireworkPoint(c.W, c.H, random.source());
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
        // Two numbers are consumed even when a range is empty, so the place in the random sequence
        // does not depend on the window size.
        EXPECT_EQ(random.drawn(), 2u);
    }
}

TEST(PlayCelebration, ThreeBubbleGroup) {
    // Sizes 2 %, 6 %, 4 % of 640; x1 = 100; x2 = x1 + 50 mod 38; x3 = x1 + 50 mod 115;
    // delays 0, 30/300, 30/300 + 100/300.
    FixedRandom random({0, 4, 7, 100, 50, 50, 29, 99});
    const kelpo::BubbleGroup g = kelpo::bubbleGroup(3, 20, 640, 1136, random.source());
    ASSERT_EQ(g.bubbles.size(), 3u);
    EXPECT_EQ(random.drawn(), 8u);
    const float sizes[] = {12.8f, 38.4f, 25.6f};
    // The spread of a bubble is three times the size of the one before it, rounded down: floor(3 x
    // 12.8) = 38 for the second and floor(3 x 38.4) = 115 for the third. The offsets are both
    // counted from the first bubble, which gives 112 and 150.
    const float xs[] = {100, 100 + 50 % 38, 100 + 50};
    // Delays add up along the group, so the third bubble waits for its own step and the second
    // one's.
    const float delays[] = {0, 30.0f / 300, 30.0f / 300 + 100.0f / 300};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g.bubbles[k].tag, 20 + k);
        EXPECT_FLOAT_EQ(g.bubbles[k].size, sizes[k]);
        EXPECT_FLOAT_EQ(g.bubbles[k].scale, sizes[k] / 50);
        EXPECT_FLOAT_EQ(g.bubbles[k].x, xs[k]);
        EXPECT_FLOAT_EQ(g.bubbles[k].delay, delays[k]);
    }
    EXPECT_FLOAT_EQ(g.target.x, 100);
    // The target lies above the top edge by the size of the first bubble, 12.8, not by that of the
    // largest, 38.4.
    EXPECT_FLOAT_EQ(g.target.y, 1136 + 12.8f);
}

TEST(PlayCelebration, FourBubbleGroupStaysUnderItsRiseTime) {
    // Largest delays: three times 100/300 s, so the group is gone within 3 s + 1 s.
    FixedRandom random({4, 4, 4, 4, 639, 191, 191, 191, 99, 99, 99});
    const kelpo::BubbleGroup g = kelpo::bubbleGroup(4, 40024, 640, 1136, random.source());
    ASSERT_EQ(g.bubbles.size(), 4u);
    EXPECT_EQ(random.drawn(), 11u);
    EXPECT_EQ(g.bubbles[3].tag, 40027);
    EXPECT_FLOAT_EQ(g.bubbles[0].x, 639);
    EXPECT_FLOAT_EQ(g.bubbles[3].x, 639 + 191 % 115);  // floor(3 * 38.4) = 115
    EXPECT_FLOAT_EQ(g.bubbles[3].delay, 1.0f);
    EXPECT_FLOAT_EQ(g.target.y, 1136 + 38.4f);
}

TEST(PlayCelebration, BounceAroundTheBaseScale) {
    const auto steps = kelpo::bounceSteps(2);
    // The factors on the base scale are 1.3, 0.9, 1.3, 0.9 and 1, applied to y while x stays at
    // the base. The last step must return to the base exactly, or repeated bounces would leave the
    // picture distorted. The five steps last 0.4 s together.
    const float ys[] = {2.6f, 1.8f, 2.6f, 1.8f, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(steps[i].scaleX, 2);
        EXPECT_FLOAT_EQ(steps[i].scaleY, ys[i]);
        EXPECT_FLOAT_EQ(steps[i].seconds, 0.08f);
    }
}

}  // namespace
