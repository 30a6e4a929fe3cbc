/*
 * Simulates and draws a packed pool of short-lived squares. Each update ages and moves the living
 * particles, then emits new ones into free places, then decides whether emission or the emitter
 * itself has ended. Every random choice is made at birth in emitOne, which stores changes per
 * second, so advance only has to integrate them. The pool and the vertex buffer grow together in
 * growPool, and draw relies on this when it fills the buffer without checking its size. The
 * presets at the end only fill in settings.
 */
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/QuadVertices.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kRadians = kPi / 180.0f;

// The counter is shared by all emitters and starts from a constant, so emitters created in the
// same order get the same seeds in every run. The final | 1 keeps the seed from being zero, a
// state xorshift can never leave.
uint32_t nextSeed() {
    static uint32_t counter = 0x6d2b79f5u;
    counter += 0x9e3779b9u;
    uint32_t z = counter;
    z = (z ^ (z >> 16)) * 0x85ebca6bu;
    z = (z ^ (z >> 13)) * 0xc2b2ae35u;
    return (z ^ (z >> 16)) | 1u;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// r, g, b and a are random factors from -1 to 1. Clamping happens here, so a wide range piles up
// at the limits: 0.9 with a range of 0.2 and a factor of 1 gives 1, not 1.1.
Color4F varied(const Color4F& base, const Color4F& var, float r, float g, float b, float a) {
    return {clamp01(base.r + var.r * r), clamp01(base.g + var.g * g), clamp01(base.b + var.b * b),
            clamp01(base.a + var.a * a)};
}

// lround(clamp01(v) * 255) without a call per channel: the float product plus a half is exact in
// double, so truncating it rounds halves away from zero as lround does. NaN gives 0, as before.
uint8_t toByte(float v) {
    float c = v > 0 ? (v < 1 ? v : 1.0f) : 0.0f;
    return uint8_t(double(c * 255.0f) + 0.5);
}

}  // namespace

// A negative total counts as zero, and such an emitter never emits.
ParticleSystem::ParticleSystem(int totalParticles, const ParticleSettings& settings)
    : settings_(settings), total_(std::max(totalParticles, 0)), rng_(nextSeed()) {}

// Zero would make the generator return zero forever, so it is replaced; seeds 0 and 1 therefore
// give the same run.
void ParticleSystem::setRandomSeed(uint32_t seed) { rng_ = seed ? seed : 1u; }

// xorshift32: small, fast and the same on every platform.
float ParticleSystem::random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and strictly below 1.
    return float(rng_ >> 8) / float(1u << 24);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// The pool keeps its capacity, so a restart needs no new growth. The generator is not reseeded: a
// second run differs from the first unless setRandomSeed is called again.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    pool_.clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = settings_.duration;
    emitCounter_ = 0;
}

// With a total of 100 the room goes 16, 32, 64, 100. update emits only below the total, so a full
// pool always has room left to gain here.
void ParticleSystem::growPool() {
    constexpr size_t kFirstRoom = 16;
    size_t room = std::min(size_t(total_), std::max(kFirstRoom, pool_.capacity() * 2));
    pool_.reserve(room);
    vertices_.resize(room * kQuadVertices);
}

void ParticleSystem::emitOne() {
    const ParticleSettings& s = settings_;
    if (pool_.size() == pool_.capacity()) growPool();
    Particle& p = pool_.emplace_back();
    // The lower bound keeps the divisions by timeToLive below finite when the variance takes the
    // life to zero or less.
    p.timeToLive = std::max(s.life + s.lifeVar * random11(), 0.0001f);
    p.origin = {s.posVar.x * random11(), s.posVar.y * random11()};
    p.pos = p.origin;

    Color4F start = varied(s.startColor, s.startColorVar, random11(), random11(), random11(), random11());
    Color4F end = varied(s.endColor, s.endColorVar, random11(), random11(), random11(), random11());
    p.color = start;
    p.deltaColor = {(end.r - start.r) / p.timeToLive, (end.g - start.g) / p.timeToLive,
                    (end.b - start.b) / p.timeToLive, (end.a - start.a) / p.timeToLive};

    float startSize = std::max(s.startSize + s.startSizeVar * random11(), 0.0f);
    p.size = startSize;
    if (s.endSize == kSizeEqualToStart) {
        p.deltaSize = 0;
    } else {
        float endSize = std::max(s.endSize + s.endSizeVar * random11(), 0.0f);
        p.deltaSize = (endSize - startSize) / p.timeToLive;
    }
    float startSpin = s.startSpin + s.startSpinVar * random11();
    float endSpin = s.endSpin + s.endSpinVar * random11();
    p.spin = startSpin;
    p.deltaSpin = (endSpin - startSpin) / p.timeToLive;

    float direction = (s.angle + s.angleVar * random11()) * kRadians;
    if (s.mode == EmitterMode::Gravity) {
        float speed = s.speed + s.speedVar * random11();
        p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
        p.radialAccel = s.radialAccel + s.radialAccelVar * random11();
        p.tangentialAccel = s.tangentialAccel + s.tangentialAccelVar * random11();
    } else {
        float startRadius = s.startRadius + s.startRadiusVar * random11();
        float endRadius = s.endRadius + s.endRadiusVar * random11();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / p.timeToLive;
        p.angle = direction;
        // Despite its name the field holds radians per second from here on, as advance adds it
        // straight to the angle.
        p.degreesPerSecond = (s.rotatePerSecond + s.rotatePerSecondVar * random11()) * kRadians;
        p.pos = p.origin + Vec2{std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
    }
}

// Mode and gravity are read from the current settings, so changing them also affects particles
// already alive.
void ParticleSystem::advance(Particle& p, float dt) const {
    if (settings_.mode == EmitterMode::Gravity) {
        Vec2 offset = p.pos - p.origin;
        float len = offset.length();
        // A particle still at its origin has no direction, so it gets no radial or tangential push
        // instead of a division by zero.
        Vec2 radial = len > 0 ? offset * (1.0f / len) : Vec2{};
        // The radial direction turned 90° counter-clockwise: (1, 0) becomes (0, 1).
        Vec2 tangential{-radial.y, radial.x};
        Vec2 accel = settings_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
        p.velocity = p.velocity + accel * dt;
        p.pos = p.pos + p.velocity * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.pos = p.origin + Vec2{std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
               p.color.a + p.deltaColor.a * dt};
    p.size = std::max(p.size + p.deltaSize * dt, 0.0f);
    p.spin += p.deltaSpin * dt;
}

void ParticleSystem::update(float dt) {
    // i stays put after a removal, because the particle moved into that place has not been aged
    // yet.
    for (size_t i = 0; i < pool_.size();) {
        Particle& p = pool_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            p = pool_.back();  // keep the living ones packed
            pool_.pop_back();
        }
    }

    if (active_) {
        if (settings_.emissionRate > 0) {
            double interval = 1.0 / settings_.emissionRate;
            // Time passed while the pool is full is not saved up. Otherwise, at 10 per second, a
            // step of 0.25 s emits two particles and carries 0.05 s over.
            if (getParticleCount() < total_) emitCounter_ += dt;
            while (getParticleCount() < total_ && emitCounter_ >= interval) {
                emitOne();
                emitCounter_ -= interval;
            }
        }
        elapsed_ += dt;
        // The small tolerance absorbs rounding in the summed steps, so emission does not run one
        // frame too long. A negative duration never ends by itself.
        if (settings_.duration >= 0 && elapsed_ + 1e-9 >= settings_.duration) stopSystem();
    }

    // Kept last, so that no member is used once the node has left its parent.
    if (!active_ && pool_.empty() && autoRemove_) removeFromParent(true);
}

void ParticleSystem::draw(Renderer& renderer, const Affine& transform) {
    if (pool_.empty() || opacity_ == 0) return;
    const float tint[3] = {color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f};
    const float alpha = opacity_ / 255.0f;
    // A trimmed picture covers only the part of each particle's square where its texels lie:
    // corners in the square's own units, -1..1 from left to right and bottom to top.
    float left = -1, right = 1, bottom = -1, top = 1;
    if (texture_ && texture_->isTrimmed()) {
        const PixelRect& t = texture_->texels();
        const float w = float(texture_->width()), h = float(texture_->height());
        // For a picture 64 wide with texels from 16 to 48, left is -0.5 and right 0.5. Rows count
        // downwards, hence the reversed sign for top and bottom.
        left = 2 * float(t.x) / w - 1, right = 2 * float(t.x + t.width) / w - 1;
        top = 1 - 2 * float(t.y) / h, bottom = 1 - 2 * float(t.y + t.height) / h;
    }
    Vertex* out = vertices_.data();
    for (const Particle& p : pool_) {
        Color4B c{toByte(p.color.r * tint[0]), toByte(p.color.g * tint[1]), toByte(p.color.b * tint[2]),
                  toByte(p.color.a * alpha)};
        float half = p.size * 0.5f;
        // Spin turns clockwise like node rotation; the presets do not spin, and need no sine.
        float cs = half, sn = 0;
        if (p.spin != 0) {
            float r = -p.spin * kRadians;
            cs = std::cos(r) * half, sn = std::sin(r) * half;
        }
        // The square's half-axes after the spin; the corners are sums of them scaled by the
        // trimmed bounds.
        Vec2 ax{cs, sn}, ay{-sn, cs};
        Vec2 bl = transform.apply(p.pos + ax * left + ay * bottom);
        Vec2 br = transform.apply(p.pos + ax * right + ay * bottom);
        Vec2 tr = transform.apply(p.pos + ax * right + ay * top);
        Vec2 tl = transform.apply(p.pos + ax * left + ay * top);
        // Texture coordinates span 0 to 1 even for a trimmed picture, since the corners have
        // already been pulled in to its texels.
        out[0] = {bl, {0, 1}, c};
        out[1] = {br, {1, 1}, c};
        out[2] = {tr, {1, 0}, c};
        out[3] = {bl, {0, 1}, c};
        out[4] = {tr, {1, 0}, c};
        out[5] = {tl, {0, 0}, c};
        out += kQuadVertices;
    }
    renderer.drawTriangles(texture_.get(), vertices_.data(), getParticleCount() * kQuadVertices,
                           settings_.additive ? BlendMode::Additive : BlendMode::Alpha);
}

// -- Presets ------------------------------------------------------------------------------------
// All three spray in every direction (90° ± 360°) and fade to black, which under additive
// blending reads as fading out.

ParticleSettings galaxyPreset(int totalParticles) {
    ParticleSettings s;
    s.life = 4;
    s.lifeVar = 1;
    // Births per second times the mean life equals the total, so the pool hovers near full: 200
    // particles living 4 s need 50 per second.
    s.emissionRate = float(totalParticles) / s.life;
    s.angle = 90;
    s.angleVar = 360;
    s.speed = 64;
    s.speedVar = 12;
    // Negative pulls particles back towards their origin while the tangential part swirls them
    // round it.
    s.radialAccel = -76;
    s.tangentialAccel = 78;
    s.startSize = 36;
    s.startSizeVar = 10;
    s.endSize = kSizeEqualToStart;
    s.startColor = {0.14f, 0.26f, 0.78f, 1.0f};
    s.startColorVar = {0, 0, 0.2f, 0.1f};
    s.endColor = {0, 0, 0, 1};
    s.startRadius = 0;
    s.endRadius = 160;
    s.rotatePerSecond = 40;
    s.additive = true;
    return s;
}

ParticleSettings sunPreset(int totalParticles) {
    ParticleSettings s;
    s.life = 1;
    // Lives run from 0.5 to 1.5 s.
    s.lifeVar = 0.5f;
    s.emissionRate = float(totalParticles) / s.life;
    s.angle = 90;
    s.angleVar = 360;
    s.speed = 22;
    s.speedVar = 5;
    s.startSize = 30;
    s.startSizeVar = 10;
    s.endSize = kSizeEqualToStart;
    s.startColor = {0.78f, 0.27f, 0.12f, 1.0f};
    s.endColor = {0, 0, 0, 1};
    s.startRadius = 0;
    s.endRadius = 80;
    s.rotatePerSecond = 30;
    s.additive = true;
    return s;
}

ParticleSettings flowerPreset(int totalParticles) {
    ParticleSettings s;
    s.life = 4;
    s.lifeVar = 1;
    s.emissionRate = float(totalParticles) / s.life;
    s.angle = 90;
    s.angleVar = 360;
    s.speed = 80;
    s.speedVar = 10;
    s.radialAccel = -60;
    s.tangentialAccel = 15;
    s.startSize = 30;
    s.startSizeVar = 10;
    s.endSize = kSizeEqualToStart;
    s.startColor = {0.5f, 0.5f, 0.5f, 1.0f};
    // Half plus or minus a half lets each colour channel take any value from 0 to 1.
    s.startColorVar = {0.5f, 0.5f, 0.5f, 0.5f};
    s.endColor = {0, 0, 0, 1};
    s.startRadius = 0;
    s.endRadius = 120;
    s.rotatePerSecond = 50;
    s.additive = true;
    return s;
}

}  // namespace eng
