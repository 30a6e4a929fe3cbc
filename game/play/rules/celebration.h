// Celebration effects as data: the concentration lines' design canvas, the settings of every star
// burst and sparkle, the six fireworks (where they go off, which bursts, which sound, how often),
// the soap-bubble groups and the bounce of the congratulation title and the new badge.
// The scene (celebration_effects.cpp, bubbles.cpp) turns these into emitters and actions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "game/play/rules/creature_motion.h"  // ScaleStep
#include "game/play/rules/random_source.h"

namespace kelpo {

// == Concentration lines ===========================================================================
// Design canvas of the flash and dimming layers by aspect class; they are scaled by W / width.
eng::Size concentrationCanvas(int aspectClass);

// == Bursts and sparkles ===========================================================================
enum class ParticlePreset { Galaxy, Sun, Flower };
enum class StarTexture { Preset, T1, T3 };  // Preset: the emitter keeps its own picture

enum class Burst {
    BigHanabi01_01,  // BigHanabi01_0x: the big firework's first burst, one of three at random
    BigHanabi01_02,
    BigHanabi01_03,
    BigHanabi02,     // the big firework's second burst
    Star03,          // Effect_STAR03: an upgrade star lighting up
    Star04,          // Effect_STAR04: the sparkle of the level-up letters and buttons
    StarMedal,       // Effect_STAR_MEDAL: the all-clear medal's sparkle
    HanabiG,         // the small fireworks' bursts
    HanabiS,
    HanabiF,
};

// One row of the burst table. Sizes and radii are multiples of the base length: the window width,
// or for the sparkles the height argument. An empty optional keeps the preset's value.
struct BurstSpec {
    ParticlePreset preset;
    int particles;
    StarTexture texture;
    std::optional<float> angle;
    float duration;  // -1: emits for as long as its parent lives
    float life;
    std::optional<float> lifeVar;
    float speed, speedVar;
    float rate;
    float startSize;
    std::optional<float> startSizeVar;
    float endSize;
    std::optional<float> endSizeVar;
    float startRadius, endRadius;
    float rotation;             // degrees per second; for the fireworks the least of 45..89
    bool randomRotation;        // 45 + (r mod 45): one fresh number per burst
    bool sizedByHeight;         // the sparkles: multiples of h, at (w/2, h/2) in their sprite
};

const BurstSpec& burstSpec(Burst burst);

// 45 + (r mod 45): the rotation of a small firework burst.
float fireworkRotation(std::uint32_t r);

// == Fireworks =====================================================================================
inline constexpr int kFireworkBaseZ = 70600;

enum class FireworkSound { Big, Small };  // "se-039d.mp3" with its echo "se-039c.mp3"; "Hanabi01.mp3"

struct FireworkSpec {
    float period;          // seconds between shows while the congratulation panel is open
    Burst first, second;   // first is chosen by r mod 3 for firework A
    int firstZ, secondZ;   // absolute z order
    FireworkSound sound;
};

inline constexpr int kFireworkCount = 6;  // A .. F
const std::array<FireworkSpec, kFireworkCount>& fireworks();

// Firework A's big burst: 01_01, 01_02 or 01_03 by r mod 3.
Burst bigBurstFor(std::uint32_t r);

// Where a firework goes off: x = r1 mod floor(W), y = 0.7 H + (r2 mod floor(0.3 H)); draws two
// numbers. A window too small for the range gives its lower edge instead of dividing by zero.
eng::Vec2 fireworkPoint(float W, float H, const RandomSource& random);

inline constexpr float kBigFireworkEchoDelay = 0.5f;

// == Soap bubbles ==================================================================================
struct Bubble {
    int tag;       // also the z order
    float x;       // start at (x, 0)
    float size;    // S = W * (r mod 5 + 2) / 100
    float scale;   // S / 50: the picture counts as 50 px wide
    float delay;   // before its sway and its rise start
};

struct BubbleGroup {
    std::vector<Bubble> bubbles;
    eng::Vec2 target;  // (x1, H + S1): every bubble of the group rises to it
};

// BUBLE_UP1 (every 7.2 s) makes three bubbles, tags 20..22; BUBLE_UP2 (every 11.7 s) four, 40024..40027.
inline constexpr int kBubbleGroup1FirstTag = 20;
inline constexpr int kBubbleGroup2FirstTag = 40024;
inline constexpr std::uint8_t kBubbleOpacity = 180;
inline constexpr float kBubbleRiseSeconds = 3.0f;
inline constexpr float kBubbleSwaySeconds = 0.5f;    // each way
inline constexpr float kBubbleSwayWidth = 0.06f;     // of W
inline constexpr float kBubbleWobbleSeconds = 0.2f;  // each squash

// Draws, in order: one number per size, one for x1, one per further x, one per further delay.
BubbleGroup bubbleGroup(int count, int firstTag, float W, float H, const RandomSource& random);

// == Bounce ========================================================================================
// The congratulation title's and the new badge's bounce around base scale s: (s, 1.3 s),
// (s, 0.9 s), (s, 1.3 s), (s, 0.9 s), (s, s), 0.08 s each; then a pause of kBouncePause.
std::array<ScaleStep, 5> bounceSteps(float s);
inline constexpr float kBouncePause = 2.0f;
inline constexpr float kTitleBlinkSeconds = 0.35f;  // fade out, then in, each

}  // namespace kelpo
