/*
 * Runs particle emitters inside a scene, one sixtieth of a second per tick, and judges them by
 * their particle counts, pool capacity and the draw operations the renderer recorded. Emitters are
 * configured through their settings before being added to the scene. Where drawing is checked, the
 * recorded operations are cleared first and one more tick is run, so that the draws belong to a
 * single frame. The later tests cover the preset numbers and the shared soft texture, down to its
 * pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backends/null/NullTextureSource.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ParticleTexture.h"
#include "engine_fixture.h"

using namespace eng;

using ParticleTest = EngineFixture;

TEST_F(ParticleTest, PoolNeverExceedsTotalParticles) {
    auto* scene = runScene();
    auto* emitter = new ParticleFlower(50);
    // At 60 ticks a second this asks for about 166 particles a tick, so the 50 places are taken on
    // the first one. With a life of 5 give or take 1, none dies within the 2 seconds simulated.
    emitter->settings().emissionRate = 10000;  // far more than the pool can hold
    emitter->settings().life = 5;
    scene->addChild(emitter);
    int most = 0;
    for (int i = 0; i < 120; ++i) {
        tick();
        most = std::max(most, emitter->getParticleCount());
        ASSERT_LE(emitter->getParticleCount(), 50);
        ASSERT_LE(emitter->getPoolCapacity(), 50);
    }
    EXPECT_EQ(most, 50);
    renderer_.clearOps();
    tick();
    auto draws = drawsOf(renderer_.ops());
    ASSERT_EQ(draws.size(), 1u);  // one batch for the whole pool
    // Each particle is drawn as two triangles, hence 6 vertices: 50 particles give 300.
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
    // The lookup goes through the scene by tag because burst may no longer point at a live node
    // once it has removed itself.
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

    // Stopping ends emission but lets living particles finish. 180 ticks are 3 seconds, three
    // times the longest life here, so the count must reach 0 while the node stays in the scene.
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
    // One particle per tick, so the only particle of this emitter is born on the first tick
    // measured.
    s.emissionRate = 60;
    s.startRadius = 10;
    s.endRadius = 70;
    s.rotatePerSecond = 45;
    scene->addChild(ring);
    // Each call advances the simulation by one tick. Vertices 0 and 2 are opposite corners of the
    // particle's quad, so their midpoint is its centre; rotation about the emitter does not change
    // the distance. With nothing drawn it returns -1, which fails both checks below.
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
    // A newborn is drawn at its start radius. The radius grows 60 points in 60 ticks, so a single
    // step of movement would already give 11 and miss the tolerance.
    EXPECT_NEAR(first, 10, 0.5);
    for (int i = 0; i < 28; ++i) centreDistance();
    // This is the 30th measurement, 29 steps after birth: 10 + 29 = 39, inside the tolerance
    // around 40.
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
    // Must stop the test on a mismatch, because the loop indexes both vertex lists by the length
    // of the first.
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
        // The expected rate is the total divided by the life, which keeps the pool just full: 500
        // / 4 = 125, 500 / 1 = 500, 300 / 4 = 75, 5000 / 4 = 1250.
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

// A firework emitter allows 5000 particles but keeps about 420 alive: it must not hold room for
// all of them from the start, and once its living count is steady its pool must stop growing.
TEST_F(ParticleTest, PoolGrowsWithTheLivingParticlesNotWithTheTotal) {
    auto* scene = runScene();
    auto* burst = new ParticleFlower(5000);
    // No room is taken at construction; the pool starts to grow once particles are emitted.
    EXPECT_EQ(burst->getPoolCapacity(), 0);
    EXPECT_EQ(burst->getTotalParticles(), 5000);
    auto& s = burst->settings();
    s.mode = EmitterMode::Radius;
    s.life = 1;
    s.lifeVar = 0;
    s.emissionRate = 700;
    scene->addChild(burst);

    ticks(120);  // two lives: the living count is steady at rate × life
    int alive = burst->getParticleCount();
    EXPECT_NEAR(alive, 700, 15);
    int capacity = burst->getPoolCapacity();
    EXPECT_GE(capacity, alive);
    // With about 700 alive the limit is about 1400: slack for growing in steps, yet far below the
    // 5000 allowed.
    EXPECT_LE(capacity, 2 * alive);
    ticks(600);
    // Ten more seconds replace the whole population about ten times, so an unchanged capacity
    // shows that places of dead particles are reused.
    EXPECT_EQ(burst->getPoolCapacity(), capacity);

    renderer_.clearOps();
    tick();
    auto draws = drawsOf(renderer_.ops());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vertices.size(), size_t(burst->getParticleCount()) * 6u);

    burst->resetSystem();  // kills every particle but keeps the room
    EXPECT_EQ(burst->getParticleCount(), 0);
    EXPECT_EQ(burst->getPoolCapacity(), capacity);
}

TEST_F(ParticleTest, PresetsDrawWithTheSoftRoundTextureAndPlainEmittersWithTheirOwn) {
    auto* scene = runScene();
    ParticleSystem* presets[] = {new ParticleGalaxy(10), new ParticleSun(10), new ParticleFlower(10)};
    for (ParticleSystem* p : presets) {
        ASSERT_NE(p->getTexture(), nullptr) << p->typeName();
        EXPECT_EQ(p->getTexture(), presets[0]->getTexture()) << p->typeName();  // made once, shared
        EXPECT_EQ(p->textureName(), kSoftParticleTexture);
        scene->addChild(p);
    }
    EXPECT_EQ(presets[0]->getTexture(), TextureCache::instance().textureForName(kSoftParticleTexture));
    addPng("STAR_DUST_01.png", 32, 32);
    // Replaces the texture of this emitter alone; the other two presets keep the shared one, as
    // the list of drawn textures below confirms in child order.
    presets[2]->setTexture(TextureCache::instance().addImage("STAR_DUST_01.png"));
    // The preset function supplies settings only. The texture comes with the preset classes, so
    // this emitter draws with an empty texture name.
    scene->addChild(new ParticleSystem(10, sunPreset(10)));  // no preset class: no texture

    ticks(30);
    renderer_.clearOps();
    tick();
    std::vector<std::string> textures;
    for (const auto& draw : drawsOf(renderer_.ops())) textures.push_back(draw.texture);
    EXPECT_EQ(textures, (std::vector<std::string>{kSoftParticleTexture, kSoftParticleTexture, "STAR_DUST_01.png", ""}));
}

TEST_F(ParticleTest, SoftTextureIsMadeOncePerSourceFromItsPixels) {
    struct RecordingSource : NullTextureSource {
        int made = 0;
        std::vector<uint8_t> pixels;
        TexturePtr makeTexture(const std::string& name, int w, int h, const uint8_t* rgba) override {
            ++made;
            // Keeps a copy of the bytes, 4 per pixel, so they can be compared after the call has
            // returned.
            pixels.assign(rgba, rgba + size_t(w) * size_t(h) * 4);
            return NullTextureSource::makeTexture(name, w, h, rgba);
        }
    } source;
    TextureCache::instance().setSource(&source);
    TexturePtr first = softParticleTexture();
    EXPECT_EQ(softParticleTexture(), first);
    EXPECT_EQ(source.made, 1);
    EXPECT_EQ(first->size(), Size(kSoftParticleSizePx, kSoftParticleSizePx));
    EXPECT_EQ(source.pixels, softParticlePixels(kSoftParticleSizePx));

    // Also needed for lifetime: source is a local of this test, and the cache must not keep
    // pointing at it afterwards.
    TextureCache::instance().setSource(nullptr);  // the old source's textures are gone with it
    EXPECT_NE(softParticleTexture(), first);
    EXPECT_EQ(source.made, 1);
}

TEST(SoftParticlePixels, WhiteDiscOpaqueInTheMiddleFadingToNothingAtTheRim) {
    const int n = 64;
    std::vector<uint8_t> px = softParticlePixels(n);
    ASSERT_EQ(px.size(), size_t(n * n * 4));
    // Alpha is the fourth byte of a pixel in row order: for (32, 32) with n = 64 the index is (32
    // * 64 + 32) * 4 + 3 = 8323.
    auto alpha = [&](int x, int y) { return int(px[size_t(y * n + x) * 4 + 3]); };
    EXPECT_GE(alpha(n / 2, n / 2), 250);
    for (auto [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) EXPECT_EQ(alpha(x, y), 0);
    EXPECT_LE(alpha(0, n / 2), 8);  // the rim: no hard edge
    EXPECT_EQ(alpha(n / 2, 3), alpha(3, n / 2));  // round
    // Walks from the centre to the right rim; alpha may stay level but must not rise.
    for (int x = n / 2; x + 1 < n; ++x) EXPECT_GE(alpha(x, n / 2), alpha(x + 1, n / 2)) << x;
    EXPECT_GT(alpha(n / 4, n / 2), 60);  // soft, not a pinpoint
    EXPECT_LT(alpha(n / 4, n / 2), 220);
    // A byte is at most 255, so the sum reaches 765 only if all three colour channels are full.
    // This holds for fully transparent pixels too.
    for (size_t i = 0; i < px.size(); i += 4) ASSERT_EQ(px[i] + px[i + 1] + px[i + 2], 3 * 255);
}
