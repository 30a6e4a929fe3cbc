// KelpoPlay celebration effects: the star textures, the concentration lines under the panels, the
// star bursts and sparkles, the six fireworks of the congratulation panel with their sounds, and
// the congratulation title's bounce and blink. Settings come from rules/celebration.h; the soap
// bubbles are in bubbles.cpp.
#include "engine/actions/Actions.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "game/data/exact_rows.h"
#include "engine/resources/TextureCache.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/play/rules/celebration.h"
#include "game/play/rules/creature_motion.h"
#include "game/ui/button.h"
#include "game/ui/nodes.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {

// Turns a spec's preset into the engine's ready-made settings for that many particles. Galaxy just
// leaves the switch and shares the last return, which also gives a result for a value outside the
// three cases.
eng::ParticleSettings presetSettings(ParticlePreset preset, int particles) {
    switch (preset) {
        case ParticlePreset::Sun: return eng::sunPreset(particles);
        case ParticlePreset::Flower: return eng::flowerPreset(particles);
        case ParticlePreset::Galaxy: break;
    }
    return eng::galaxyPreset(particles);
}

// Starts from the preset and sets what the row sets; lengths are multiples of `base`.
eng::ParticleSettings settingsFor(const BurstSpec& spec, float base, float rotation) {
    eng::ParticleSettings s = presetSettings(spec.preset, spec.particles);
    s.mode = eng::EmitterMode::Radius;
    // The optional fields (angle, life variance and the two size variances) are written only if
    // the row holds a value; otherwise the preset's own number stays. A size variance kept from
    // the preset is not multiplied by base.
    if (spec.angle) s.angle = *spec.angle;
    s.duration = spec.duration;
    s.life = spec.life;
    if (spec.lifeVar) s.lifeVar = *spec.lifeVar;
    s.speed = spec.speed;
    s.speedVar = spec.speedVar;
    s.emissionRate = spec.rate;
    s.startSize = spec.startSize * base;
    if (spec.startSizeVar) s.startSizeVar = *spec.startSizeVar * base;
    s.endSize = spec.endSize * base;
    if (spec.endSizeVar) s.endSizeVar = *spec.endSizeVar * base;
    s.startRadius = spec.startRadius * base;
    s.endRadius = spec.endRadius * base;
    // Passed in rather than read from the spec, because addBurst may have drawn it at random.
    s.rotatePerSecond = rotation;
    return s;
}

// A full-window push button without an action: it takes no touches, so the panel's buttons and
// the layer under it keep theirs.
eng::ControlButton* coverButton(const char* picture, eng::Size canvas, float scale) {
    ButtonDef def;
    def.picture = picture;
    def.size = canvas;
    def.scale = {scale, scale};
    // Starts invisible; makeShuChuSen then fades each cover to its own final opacity.
    def.opacity = 0;
    eng::ControlButton* button = makeButton(def);
    // With the anchor in the corner the picture extends from its position across the window
    // instead of being centred on it.
    button->setAnchorPoint({0, 0});
    return button;
}

}  // namespace

// -- Textures and concentration lines ----------------------------------------------------------------

void KelpoPlay::SetEffect_STAR_Texture() {
    auto& cache = eng::TextureCache::instance();
    effects_.T1 = cache.addImage("STAR_DUST_01.png");
    effects_.T3 = cache.addImage("STAR_DUST_03.png");
    cache.addImage("STAR_DUST_04.png");
    effects_.bubble = cache.addImage("BUBBLE_01.png");
    effects_.random.seed(std::uint32_t(nowSeconds()));
}

// Wraps the effects' generator in the callable form that fireworkPoint takes. The lambda holds
// this and advances the same member that addBurst draws from, so the source must not outlive the
// scene.
kelpo::RandomSource KelpoPlay::effectsRandom() {
    return [this] { return std::uint32_t(effects_.random()); };
}

void KelpoPlay::makeShuChuSen() {
    const eng::Size canvas = concentrationCanvas(layout_.aspect);
    // The width alone sets the scale, so the cover spans W exactly: a canvas 640 wide in a window
    // 960 wide is scaled by 1.5. The height then follows from the canvas chosen for the aspect.
    const float scale = layout_.W / canvas.width;
    // A second opening (level-up straight after level-up) replaces the pair instead of stacking.
    removeChildIfPresent(this, kTagShuChuSenFlash);
    removeChildIfPresent(this, kTagShuChuSenBlack);
    eng::ControlButton* flash = coverButton("PyFlash1000.png", canvas, scale);
    eng::ControlButton* black = coverButton("Black_BG.png", canvas, scale);
    // The tags matter as much as the z values: the removal above and PushCongCloseBtn find the
    // covers by them.
    addChild(flash, kTagShuChuSenFlash, kTagShuChuSenFlash);
    addChild(black, kTagShuChuSenBlack, kTagShuChuSenBlack);
    // Both covers fade in together over half a second, but the black one stops at 102 of 255,
    // which is 40 %, so the scene stays visible through it.
    flash->runAction(new eng::FadeTo(0.5f, 255));
    black->runAction(new eng::FadeTo(0.5f, 102));
}

// -- Bursts ----------------------------------------------------------------------------------------

void KelpoPlay::addBurst(Burst burst, eng::Vec2 at, int z, eng::Node* parent, float base) {
    const BurstSpec& spec = burstSpec(burst);
    // A number is drawn only for specs that ask for a random rotation; a burst with a fixed one
    // does not advance the generator here.
    const float rotation = spec.randomRotation ? fireworkRotation(effects_.random()) : spec.rotation;
    // A base of zero or less stands for the window width. The sparkles pass their sprite's height
    // instead: a startSize of 0.1 becomes 64 with W = 640, but 20 in a sprite 200 high.
    auto* emitter = new eng::ParticleSystem(spec.particles, settingsFor(spec, base > 0 ? base : layout_.W, rotation));
    if (spec.texture == StarTexture::T1) emitter->setTexture(effects_.T1);
    if (spec.texture == StarTexture::T3) emitter->setTexture(effects_.T3);
    // No pointer to the emitter is kept, so it has to remove itself once its last particle is
    // gone.
    emitter->setAutoRemoveOnFinish(true);
    emitter->setPosition(at);
    (parent ? parent : this)->addChild(emitter, z, z);  // tag = z, as everywhere in the scene
}

void KelpoPlay::Effect_STAR03(float x, float y, int z) { addBurst(Burst::Star03, {x, y}, z); }

// The sparkles live in their sprite, centred, sized by its height, for as long as it lives.
void KelpoPlay::Effect_STAR04(float w, float h, int z, eng::Node* sprite) {
    // Half of w and h is the centre in the sprite's own coordinates. Without the null test
    // addBurst would fall back to the scene as parent and show the sparkle there.
    if (sprite) addBurst(Burst::Star04, {w / 2, h / 2}, z, sprite, h);
}
void KelpoPlay::Effect_STAR_MEDAL(float w, float h, int z, eng::Node* sprite) {
    if (sprite) addBurst(Burst::StarMedal, {w / 2, h / 2}, z, sprite, h);
}

// -- Fireworks -------------------------------------------------------------------------------------

// Firework `index` (0 = A) at (x, y): its two bursts at the same point and its sound.
void KelpoPlay::firework(int index, float x, float y) {
    // The row is read without a range check; the six callers below pass 0 to 5.
    const FireworkSpec& f = fireworks()[std::size_t(index)];
    if (f.sound == FireworkSound::Big) {
        // A big firework does not use f.first: a random number chooses its first burst, while the
        // z still comes from the row.
        addBurst(bigBurstFor(effects_.random()), {x, y}, f.firstZ);
        addBurst(f.second, {x, y}, f.secondZ);
        PlayHANABI_BIGSound();
        scheduleOnce("PlayHANABI_BIG_YOINSound", [this](float) { PlayHANABI_BIG_YOINSound(); },
                     kBigFireworkEchoDelay);
        return;
    }
    addBurst(f.first, {x, y}, f.firstZ);
    addBurst(f.second, {x, y}, f.secondZ);
    PlayHANABISound();
}

void KelpoPlay::Effect_HANABI_A(float x, float y) { firework(0, x, y); }
void KelpoPlay::Effect_HANABI_B(float x, float y) { firework(1, x, y); }
void KelpoPlay::Effect_HANABI_C(float x, float y) { firework(2, x, y); }
void KelpoPlay::Effect_HANABI_D(float x, float y) { firework(3, x, y); }
void KelpoPlay::Effect_HANABI_E(float x, float y) { firework(4, x, y); }
void KelpoPlay::Effect_HANABI_F(float x, float y) { firework(5, x, y); }

// Each controller picks a point in the top 30 % of the window (two numbers) for its firework.
void KelpoPlay::Effect_HANABI_A_CTRL() { const eng::Vec2 p = fireworkPoint(layout_.W, layout_.H, effectsRandom()); Effect_HANABI_A(p.x, p.y); }
void KelpoPlay::Effect_HANABI_B_CTRL() { const eng::Vec2 p = fireworkPoint(layout_.W, layout_.H, effectsRandom()); Effect_HANABI_B(p.x, p.y); }
void KelpoPlay::Effect_HANABI_C_CTRL() { const eng::Vec2 p = fireworkPoint(layout_.W, layout_.H, effectsRandom()); Effect_HANABI_C(p.x, p.y); }
void KelpoPlay::Effect_HANABI_D_CTRL() { const eng::Vec2 p = fireworkPoint(layout_.W, layout_.H, effectsRandom()); Effect_HANABI_D(p.x, p.y); }
void KelpoPlay::Effect_HANABI_E_CTRL() { const eng::Vec2 p = fireworkPoint(layout_.W, layout_.H, effectsRandom()); Effect_HANABI_E(p.x, p.y); }
void KelpoPlay::Effect_HANABI_F_CTRL() { const eng::Vec2 p = fireworkPoint(layout_.W, layout_.H, effectsRandom()); Effect_HANABI_F(p.x, p.y); }

namespace {
// Each firework's schedule: its timer's name and its controller.
struct FireworkTimer {
    const char* name;
    void (KelpoPlay::*control)();
};
constexpr auto kFireworkTimers = exactRows<kFireworkCount, FireworkTimer>({
    {"Effect_HANABI_A_CTRL", &KelpoPlay::Effect_HANABI_A_CTRL},
    {"Effect_HANABI_B_CTRL", &KelpoPlay::Effect_HANABI_B_CTRL},
    {"Effect_HANABI_C_CTRL", &KelpoPlay::Effect_HANABI_C_CTRL},
    {"Effect_HANABI_D_CTRL", &KelpoPlay::Effect_HANABI_D_CTRL},
    {"Effect_HANABI_E_CTRL", &KelpoPlay::Effect_HANABI_E_CTRL},
    {"Effect_HANABI_F_CTRL", &KelpoPlay::Effect_HANABI_F_CTRL},
});
}  // namespace

void KelpoPlay::startFireworks() {
    for (std::size_t i = 0; i < kFireworkTimers.size(); ++i) {
        const auto control = kFireworkTimers[i].control;
        schedule(kFireworkTimers[i].name, [this, control](float) { (this->*control)(); }, fireworks()[i].period);
    }
}

void KelpoPlay::stopFireworks() {
    for (const FireworkTimer& timer : kFireworkTimers) unschedule(timer.name);
}

void KelpoPlay::PlayHANABISound() { playEffect("Hanabi01.mp3"); }
void KelpoPlay::PlayHANABI_BIGSound() { playEffect("se-039d.mp3"); }
void KelpoPlay::PlayHANABI_BIG_YOINSound() { playEffect("se-039c.mp3"); }

// -- Congratulation titles -------------------------------------------------------------------------

namespace {
// Builds one endless bounce: the rule's steps in order, then a pause. ScaleTo sets absolute
// scales, so the resting scale s has to go into the steps. Each call makes new actions, because a
// running action belongs to one node.
eng::Action* bounceForever(float s) {
    std::vector<eng::Action*> steps;
    for (const ScaleStep& step : bounceSteps(s)) steps.push_back(new eng::ScaleTo(step.seconds, step.scaleX, step.scaleY));
    steps.push_back(new eng::DelayTime(kBouncePause));
    return new eng::RepeatForever(new eng::Sequence(steps));
}
}  // namespace

// Called by the title's sequence in Make_CONGRATURATION_UI after the fade-in. The bounce changes
// the scale and the blink the opacity, so both can run at once. congratulationScale must be set
// beforehand, as that method does.
void KelpoPlay::callfuncN_AFTER_DSP_OME1(eng::Node* node) {
    if (!node) return;
    node->runAction(bounceForever(effects_.congratulationScale));
    node->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::DelayTime(0),
        new eng::FadeTo(kTitleBlinkSeconds, 0),
        new eng::FadeTo(kTitleBlinkSeconds, 255),
    })));
}

// This title bounces with the same steps and scale as the other, at the same point, but does not
// blink, so it stays visible while the other fades out.
void KelpoPlay::callfuncN_AFTER_DSP_OME2(eng::Node* node) {
    if (node) node->runAction(bounceForever(effects_.congratulationScale));
}
