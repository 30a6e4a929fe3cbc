#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/ParticleSystem.h"
#include "engine_fixture.h"

using namespace eng;

using ParticleTest = EngineFixture;

TEST_F(ParticleTest, PoolNeverExceedsTotalParticles) {
    auto* scene = runScene();
    auto* emitter = new ParticleFlower(50);
    emitter->settings().emissionRate = 10000;  // far more than the pool can hold
    emitter->settings().life = 5;
    scene->addChild(emitter);
    int most = 0;
    for (int i = 0; i < 120; ++i) {
        tick();
        most = std::max(most, emitter->getParticleCount());
        ASSERT_LE(emitter->getParticleCount(), 50);
    }
    EXPECT_EQ(most, 50);
    renderer_.clearOps();
    tick();
    auto draws = drawsOf(renderer_.ops());
    ASSERT_EQ(draws.size(), 1u);  // one batch for the whole pool
    EXPECT_EQ(draws[0].vertices.size(), 50u * 6u);
    EXPECT_EQ(draws[0].blend, BlendMode::Additive);
}

TEST_F(ParticleTest, FiniteBurstStopsEmittingAndRemovesItselfAfterTheLastParticle) {
    auto* scene = runScene();
    auto* burst = new ParticleGalaxy(500);
    burst->setAutoRemoveOnFinish(true);
    burst->settings().mode = EmitterMode::Radius;
    burst->settings().duration = 0.4f;
    burst->settings().life = 0.3f;
    burst->settings().lifeVar = 0.3f;
    burst->settings().emissionRate = 200;
    burst->setTag(70602);
    scene->addChild(burst);

    ticks(24);  // 0.4 s: emission has just ended
    EXPECT_FALSE(burst->isActive());
    EXPECT_GT(burst->getParticleCount(), 0);
    ticks(36);  // every particle lives at most 0.6 s
    EXPECT_EQ(scene->getChildByTag(70602), nullptr);
}

TEST_F(ParticleTest, ForeverEmitterKeepsEmittingAndStaysWithoutAutoRemove) {
    auto* scene = runScene();
    auto* sparkle = new ParticleGalaxy(500);
    sparkle->settings().life = 1;
    sparkle->settings().lifeVar = 0;
    sparkle->settings().emissionRate = 200;
    scene->addChild(sparkle);
    ticks(600);
    EXPECT_TRUE(sparkle->isActive());
    EXPECT_NEAR(sparkle->getParticleCount(), 200, 10);  // rate × life at the steady state

    sparkle->stopSystem();
    ticks(180);
    EXPECT_EQ(sparkle->getParticleCount(), 0);
    EXPECT_EQ(sparkle->getParent(), scene);
}

TEST_F(ParticleTest, RadiusModeMovesFromStartToEndRadius) {
    auto* scene = runScene();
    auto* ring = new ParticleSun(1);
    ring->setPosition(100, 100);
    auto& s = ring->settings();
    s.mode = EmitterMode::Radius;
    s.life = 1;
    s.lifeVar = 0;
    s.emissionRate = 60;
    s.startRadius = 10;
    s.endRadius = 70;
    s.rotatePerSecond = 45;
    scene->addChild(ring);
    auto centreDistance = [&] {
        renderer_.clearOps();
        tick();
        auto draws = drawsOf(renderer_.ops());
        if (draws.empty()) return -1.0f;
        const auto& v = draws[0].vertices;
        Vec2 mid = (v[0].pos + v[2].pos) * 0.5f;
        return (mid - Vec2(100, 100)).length();
    };
    float first = centreDistance();
    EXPECT_NEAR(first, 10, 0.5);
    for (int i = 0; i < 28; ++i) centreDistance();
    EXPECT_NEAR(centreDistance(), 40, 1.5);  // half its life: half way
}

TEST_F(ParticleTest, SameSeedGivesTheSameParticles) {
    auto* scene = runScene();
    ParticleSystem* pair[2];
    for (auto*& p : pair) {
        p = new ParticleFlower(100);
        p->setRandomSeed(1234);
        scene->addChild(p);
    }
    ticks(30);
    renderer_.clearOps();
    tick();
    auto draws = drawsOf(renderer_.ops());
    ASSERT_EQ(draws.size(), 2u);
    ASSERT_EQ(draws[0].vertices.size(), draws[1].vertices.size());
    for (size_t i = 0; i < draws[0].vertices.size(); ++i) {
        EXPECT_EQ(draws[0].vertices[i].pos, draws[1].vertices[i].pos);
        EXPECT_EQ(draws[0].vertices[i].color, draws[1].vertices[i].color);
    }
}

// The presets' own numbers: every setting a celebration effect does not make keeps them.
TEST(ParticlePresets, EmitForeverInEveryDirectionAtTheirOwnRates) {
    struct Case {
        const char* name;
        ParticleSettings s;
        float life, lifeVar, rate, endRadius;
    };
    const Case cases[] = {
        {"galaxy, 500", galaxyPreset(500), 4, 1, 125, 160},
        {"sun, 500", sunPreset(500), 1, 0.5f, 500, 80},
        {"flower, 300", flowerPreset(300), 4, 1, 75, 120},
        {"flower, 5000", flowerPreset(5000), 4, 1, 1250, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.s.duration, kDurationInfinity);
        EXPECT_EQ(c.s.angle, 90);
        EXPECT_EQ(c.s.angleVar, 360);
        EXPECT_TRUE(c.s.additive);
        EXPECT_FLOAT_EQ(c.s.life, c.life);
        EXPECT_FLOAT_EQ(c.s.lifeVar, c.lifeVar);
        EXPECT_FLOAT_EQ(c.s.emissionRate, c.rate);
        EXPECT_FLOAT_EQ(c.s.startRadius, 0);
        EXPECT_FLOAT_EQ(c.s.endRadius, c.endRadius);
    }
}
