// KelpoPlay scenery: the seven eyes on the menu icons and their four animations, the bird that
// flies out of the tweet button, the gift badge, the new-creature arrow's animation, the launcher
// base and the layered sky-and-city background.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/AnimationCache.h"
#include "engine/platform/Log.h"
#include "game/data/exact_rows.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/play/rules/scenery.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {

// With opacity 0 the sprite exists and can be found by its tag, but stays unseen until an action
// raises its opacity.
eng::Sprite* addFaded(eng::Node* parent, const std::string& picture, int tag, eng::Vec2 at, eng::Vec2 scale,
                      std::uint8_t opacity) {
    eng::Sprite* sprite = addSprite(parent, picture, tag, at, scale);
    sprite->setOpacity(opacity);
    return sprite;
}

// The cache is keyed by the animation's name, so this has to run before an action looks that name
// up.
void addToCache(const FrameAnimation& a) {
    eng::AnimationCache::instance().addAnimation(eng::Animation(a.frames, a.delayPerFrame), a.name);
}

// `eyes` eyes from `firstEye` (tag index) play `left` and `right` once and vanish; without an
// animation (type 0) they stay as they are.
void eyeAction(eng::Node& layer, int firstEye, int eyes, const char* left, const char* right) {
    // Only `left` is tested, since the first eye plays it; a one-eyed button may pass a null
    // `right`.
    if (!left) return;
    const eng::AnimationCache& cache = eng::AnimationCache::instance();
    for (int e = 0; e < eyes; ++e) {
        eng::Node* eye = layer.getChildByTag(kTagEyeFirst + firstEye + e);
        if (!eye) continue;
        const int action = kActionEyeFirst + firstEye + e;
        eye->setOpacity(255);
        // Each eye has its own action tag, so a restart stops just that eye's earlier run. Left
        // running, the old sequence would reach its fade and hide the eye in the middle of the new
        // animation.
        eye->stopActionByTag(action);
        // The fade takes 0 seconds, so the eye disappears as soon as its last frame is done.
        eye->runAction(new eng::Sequence({new eng::Animate(cache.animationByName(e == 0 ? left : right)),
                                          new eng::FadeTo(0, 0)}))
            ->setTag(action);
    }
}

}  // namespace

// -- Eyes ------------------------------------------------------------------------------------------

void KelpoPlay::MAKE_MEDAMA_UI() {
    const LayoutState& l = layout_;
    // E / 18 equals a / 22, so one scale serves both directions. An icon size of 100 gives a = 24,
    // E about 19.6 and a scale of about 1.09.
    const float a = 0.24f * l.iconSize, E = a * 18 / 22;
    // The row order is the eye index: 0 and 1 game, 2 and 3 home, 4 and 5 review, 6 tweet. The
    // MEDAMA_ACTION methods pass these starting indexes to eyeAction, so rows and calls must
    // change together.
    const auto centres = exactRows<kEyeCount, eng::Vec2>({
        {l.xGame - 0.6f * E, l.yTop + 0.1f * a},    {l.xGame + 0.6f * E, l.yTop + 0.1f * a},
        {l.xHome - 0.64f * E, l.yTop + 0.4f * a},   {l.xHome + 0.58f * E, l.yTop + 0.4f * a},
        {l.xReview - 0.68f * E, l.yTop + 0.4f * a}, {l.xReview + 0.54f * E, l.yTop + 0.4f * a},
        {l.xTwitter + 0.16f * E, l.yTop + 0.4f * a},
    });
    for (int i = 0; i < kEyeCount; ++i)
        addFaded(this, "PyMenuEye1000.png", kTagEyeFirst + i, centres[i], {E / 18, E / 18}, 0);
    MEDAMA_SET_FILE_NAME_NEO();
}

void KelpoPlay::MEDAMA_SET_FILE_NAME_NEO() {
    for (const FrameAnimation& a : eyeAnimations()) addToCache(a);
}

// The rules make the whole choice and this method only carries it out, so the bird and the eyes
// never start from the same call. The order of eyeType is game, home, review, tweet.
void KelpoPlay::MedamaFlyingControll() {
    const EyeTimerChoice choice = chooseEyeAndBirdAction(mode_.TUTORIAL_MODE_FLG, mode_.APL_JUDGE_MODE, randomSource());
    eng::logDebug(kLog, "eye timer: %s %d %d %d %d",
                  choice.action == EyeTimerChoice::Bird ? "bird" : choice.action == EyeTimerChoice::Eyes ? "eyes" : "nothing",
                  choice.eyeType[0], choice.eyeType[1], choice.eyeType[2], choice.eyeType[3]);
    if (choice.action == EyeTimerChoice::Bird) {
        FLYING_TWITTER_ACTION_NEO(1);
    } else if (choice.action == EyeTimerChoice::Eyes) {
        MEDAMA_ACTION_GAMEF_NEO(choice.eyeType[0]);
        MEDAMA_ACTION_HOME_NEO(choice.eyeType[1]);
        MEDAMA_ACTION_REVIEW_NEO(choice.eyeType[2]);
        MEDAMA_ACTION_TWITTER_NEO(choice.eyeType[3]);
    }
}

void KelpoPlay::MEDAMA_ACTION_GAMEF_NEO(int type) { eyeAction(*this, 0, 2, eyeAnimationsFor(type).left, eyeAnimationsFor(type).right); }
void KelpoPlay::MEDAMA_ACTION_HOME_NEO(int type) { eyeAction(*this, 2, 2, eyeAnimationsFor(type).left, eyeAnimationsFor(type).right); }
void KelpoPlay::MEDAMA_ACTION_REVIEW_NEO(int type) { eyeAction(*this, 4, 2, eyeAnimationsFor(type).left, eyeAnimationsFor(type).right); }
// With a single eye the loop stops after index 0, so the null second name is never looked up.
void KelpoPlay::MEDAMA_ACTION_TWITTER_NEO(int type) { eyeAction(*this, 6, 1, twitterEyeAnimationFor(type), nullptr); }

// -- Bird and gift badge ---------------------------------------------------------------------------

void KelpoPlay::MAKE_FLYING_TWITTER() {
    const LayoutState& l = layout_;
    const float s = l.iconSize / 100;
    // The bird waits unseen exactly on the tweet button and at its scale, so the flight can begin
    // by swapping one for the other.
    addFaded(this, "PyMenuTwitter1000.png", kTagBird, {l.xTwitter, l.yTop}, {s, s}, 0);
    addFaded(this, "PyMenuTwitterGift1000.png", kTagGiftBadge, {l.xTwitter, l.yTop}, {s, s}, 0);
    TWITTER_ANIMATION_CONFIG_NEO();
}

void KelpoPlay::TWITTER_ANIMATION_CONFIG_NEO() { addToCache(birdAnimation()); }

// Swaps the tweet button for the bird, plays the flight once and lets the closing callback swap
// them back.
void KelpoPlay::FLYING_TWITTER_ACTION_NEO(int n) {
    (void)n;
    kelpo::setOpacityOf(this, kTagTwitterButton, 0);  // it stays enabled
    eng::Node* bird = getChildByTag(kTagBird);
    if (!bird) return;
    bird->setOpacity(255);
    // An earlier flight must go first, or its callback would hide the bird and show the button
    // while the new flight is still running.
    bird->stopActionByTag(kActionBird);
    // Eye 6 belongs to the tweet button; it is stopped and hidden too, so that it does not hang in
    // the air where the button was.
    if (eng::Node* eye = getChildByTag(kTagEyeFirst + 6)) {
        eye->stopActionByTag(kActionEyeFirst + 6);
        eye->setOpacity(0);
    }
    bird->runAction(new eng::Sequence({
        new eng::Animate(eng::AnimationCache::instance().animationByName("TWI_ANI_01")),
        new eng::CallFunc([this] { FLYING_TWITTER_ACTION_NEO_END(); }),
    }))->setTag(kActionBird);
}

void KelpoPlay::FLYING_TWITTER_ACTION_NEO_END() {
    kelpo::setOpacityOf(this, kTagBird, 0);
    kelpo::setOpacityOf(this, kTagTwitterButton, 255);
}

// Ends a flight early. A stopped sequence never reaches its callback, so the bird is hidden and
// the button shown again here; without a flight the calls just set the resting state.
void KelpoPlay::FLYING_TWITTER_ACTION_STOP() {
    if (eng::Node* bird = getChildByTag(kTagBird)) {
        bird->stopActionByTag(kActionBird);
        bird->setOpacity(0);
    }
    kelpo::setOpacityOf(this, kTagTwitterButton, 255);
}

// -- New-creature arrow ----------------------------------------------------------------------------

void KelpoPlay::NEW_ARROW_ANIMATION_CONFIG() { addToCache(newArrowAnimation()); }

// -- Launcher base and background ------------------------------------------------------------------

void KelpoPlay::MakeLauncherBase() {
    const LayoutState& l = layout_;
    // The launcher picture scales with the launcher size, the status picture below with the window
    // width: a size of 250 gives 2, a width of 320 gives 0.5.
    const float base = l.creatures.launcherSize / 125;
    const float vst = l.creatures.launcherCentreY, vsz = l.creatures.launcherSize;
    addSprite(this, "PyLauncher_REAL.png", kTagLauncherBase, {l.W / 2, vst}, base);
    addSprite(this, languagePicture("PyMyStatus%d000.png", mode_.SETTING_LANG_TYPE), kTagStatusBase,
              {l.W / 2, vst - 0.22f * vsz}, l.W / 640);
}

void KelpoPlay::MakeBack_Ground() {
    const LayoutState& l = layout_;
    const float W = l.W, H = l.H;
    const float sx = W / 640, sySky = H / 960;
    // The city is scaled to the height between the launcher's lower edge and the window's top.
    // With H = 960, centre 100 and size 120 the edge is at 40, so the scale is 920 / 960, about
    // 0.96.
    const float syCity = (H - (l.creatures.launcherCentreY - l.creatures.launcherSize / 2)) / 960;
    const eng::Vec2 centre{W / 2, H / 2};
    auto sky = [&](const char* picture, int tag, std::uint8_t opacity) {
        auto* layer = new eng::Scale9Sprite(picture);
        layer->setPosition(centre);
        layer->setScale(sx, sySky);
        layer->setOpacity(opacity);
        addChild(layer, tag, tag);
        return layer;
    };
    sky("BG_JUNGLE_01_SKY.png", kTagSky1, 255);
    eng::Node* sky2 = sky("BG_JUNGLE_02_SKY.png", kTagSky2, 50);
    // One round of the fade lasts 41.5 s and one of the stretch below 37.2 s, so the two drift
    // against each other and the sky does not visibly repeat. The first round starts from opacity
    // 50, later ones from 0.
    sky2->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::DelayTime(18.7f), new eng::FadeTo(10, 160), new eng::DelayTime(0.8f), new eng::FadeTo(12, 0)})));
    // In the first round the opening ScaleTo changes nothing, as the layer already has that scale;
    // later it brings the layer back from 1.1 times its height.
    sky2->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::ScaleTo(14.5f, sx, sySky), new eng::ScaleTo(14.5f, sx, 1.1f * sySky), new eng::DelayTime(8.2f)})));
    eng::Node* sky3 = sky("BG_JUNGLE_03_SKY.png", kTagSky3, 50);
    // The same scheme with other lengths, 54.4 s for the fade and 35.7 s for the stretch, keeps
    // this layer out of step with the second sky.
    sky3->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::DelayTime(27.2f), new eng::FadeTo(12, 140), new eng::DelayTime(1.2f), new eng::FadeTo(14, 0)})));
    sky3->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::ScaleTo(11.5f, sx, sySky), new eng::ScaleTo(11.5f, sx, 1.1f * sySky), new eng::DelayTime(12.7f)})));

    // A mirrored strip starts one window to the left, at -320 for W = 640, beside its partner at
    // 320. Flipped, it meets the partner with the same picture edge, so the seam does not show.
    auto city = [&](const char* picture, int tag, bool mirrored) {
        eng::Sprite* strip = addSprite(this, picture, tag, mirrored ? eng::Vec2{-W / 2, H / 2} : centre, {sx, syCity});
        strip->setFlipX(mirrored);
        return strip;
    };
    // Builds a new action on each call, one for each strip. A round lasts 40 s: 10 shown, 10
    // fading out, 10 hidden, 10 fading in.
    auto cityFade = [] {
        return new eng::RepeatForever(new eng::Sequence({
            new eng::DelayTime(10), new eng::FadeTo(10, 0), new eng::DelayTime(10), new eng::FadeTo(10, 255)}));
    };
    // These positions must agree with those city() gives the sprites, W / 2 and -W / 2, or the
    // strips would jump once they are moved from stripX.
    scenery_.stripX = initialStrips(W);
    scenery_.strips[0] = city("BG_CITY_01_C.png", kTagCityA, false);
    scenery_.strips[1] = city("BG_CITY_01_C.png", kTagCityB, true);
    scenery_.strips[2] = city("BG_CITY_02_C.png", kTagCityC, false);
    scenery_.strips[3] = city("BG_CITY_02_C.png", kTagCityD, true);
    // C and D get the same fade at the same moment, so the pair stays equally visible across its
    // seam; A and B are left without one.
    scenery_.strips[2]->runAction(cityFade());
    scenery_.strips[3]->runAction(cityFade());
}
