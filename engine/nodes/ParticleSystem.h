// ParticleSystem: an emitter of textured squares with a pool of at most `totalParticles`.
//
// The pool grows on demand (doubling, capped at the total) instead of being made whole up front:
// a firework emitter may allow thousands of particles but keeps a few hundred alive, and it is
// created in the middle of a frame. Growth is amortised; a living particle costs no allocation.
// Particles live in the emitter's own coordinates around its position, so they follow the node
// they belong to. Gravity mode moves each particle by its velocity, the gravity and its radial
// and tangential accelerations; radius mode turns it around the emitter while its radius goes
// from the start to the end radius over its life. All particles are drawn as one batch.
// Randomness comes from the emitter's own seeded generator, so a run is repeatable and the game's
// random stream is untouched.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/nodes/ParticleTexture.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"

namespace eng {

enum class EmitterMode { Gravity, Radius };

inline constexpr float kDurationInfinity = -1;
inline constexpr float kSizeEqualToStart = -1;

// Every setting of an emitter; "Var" fields are the ± range around their value.
struct ParticleSettings {
    EmitterMode mode = EmitterMode::Gravity;
    float duration = kDurationInfinity;  // seconds of emission; −1 emits until stopped
    float emissionRate = 10;             // particles per second
    float life = 1, lifeVar = 0;         // seconds
    float angle = 90, angleVar = 0;      // degrees, counter-clockwise from +x
    Vec2 posVar;                         // start offset range around the emitter
    float startSize = 10, startSizeVar = 0;
    float endSize = kSizeEqualToStart, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;  // degrees
    Color4F startColor, startColorVar{0, 0, 0, 0};
    Color4F endColor, endColorVar{0, 0, 0, 0};
    bool additive = false;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;

    // Radius mode.
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;  // degrees
};

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(int totalParticles, const ParticleSettings& settings = {});

    const char* typeName() const override { return "ParticleSystem"; }

    // Changes take effect for particles emitted afterwards.
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    const TexturePtr& getTexture() const { return texture_; }
    std::string textureName() const override { return texture_ ? texture_->name() : std::string(); }

    // Once emission has ended and the last particle has died, the emitter removes itself.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void resetSystem();  // kills every particle and starts emitting again
    void stopSystem();   // no new particles; the living ones finish
    bool isActive() const { return active_; }
    int getParticleCount() const { return int(pool_.size()); }
    int getTotalParticles() const { return total_; }
    int getPoolCapacity() const { return int(pool_.capacity()); }  // particles room is held for
    void setRandomSeed(uint32_t seed);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    struct Particle {
        Vec2 origin, pos, velocity;
        float radialAccel, tangentialAccel;
        float angle, degreesPerSecond, radius, deltaRadius;  // radius mode (angle in radians)
        Color4F color, deltaColor;
        float size, deltaSize, spin, deltaSpin;
        float timeToLive;
    };

    void emitOne();
    void growPool();
    void advance(Particle& p, float dt) const;
    float random01();
    float random11() { return random01() * 2 - 1; }

    ParticleSettings settings_;
    TexturePtr texture_;
    std::vector<Particle> pool_;    // the living particles, packed
    std::vector<Vertex> vertices_;  // kQuadVertices per particle of the pool's capacity
    int total_;
    bool active_ = true;
    bool autoRemove_ = false;
    double elapsed_ = 0, emitCounter_ = 0;
    uint32_t rng_;
};

// The three built-in looks; each emits total / life particles per second, forever, additively.
// The preset classes also give their emitter the soft round particle texture.
ParticleSettings galaxyPreset(int totalParticles);
ParticleSettings sunPreset(int totalParticles);
ParticleSettings flowerPreset(int totalParticles);

class ParticleGalaxy : public ParticleSystem {
public:
    explicit ParticleGalaxy(int totalParticles) : ParticleSystem(totalParticles, galaxyPreset(totalParticles)) {
        setTexture(softParticleTexture());
    }
    const char* typeName() const override { return "ParticleGalaxy"; }
};

class ParticleSun : public ParticleSystem {
public:
    explicit ParticleSun(int totalParticles) : ParticleSystem(totalParticles, sunPreset(totalParticles)) {
        setTexture(softParticleTexture());
    }
    const char* typeName() const override { return "ParticleSun"; }
};

class ParticleFlower : public ParticleSystem {
public:
    explicit ParticleFlower(int totalParticles) : ParticleSystem(totalParticles, flowerPreset(totalParticles)) {
        setTexture(softParticleTexture());
    }
    const char* typeName() const override { return "ParticleFlower"; }
};

}  // namespace eng
