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
#include "game/play/KelpoPlay.h"
#include "game/title/device_language.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {

std::string eyeFrame(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "PyMenuEye%04d.png", number);
    return name;
}

// STAND-IN until the rules branch's eye frame lists land: frames `from`..`to` in either direction.
void addRun(std::vector<std::string>& frames, int from, int to) {
    const int step = from <= to ? 1 : -1;
    for (int n = from;; n += step) {
        frames.push_back(eyeFrame(n));
        if (n == to) break;
    }
}
void addRepeat(std::vector<std::string>& frames, int number, int times) {
    for (int i = 0; i < times; ++i) frames.push_back(eyeFrame(number));
}

eng::Sprite* addSprite(eng::Node* parent, const std::string& picture, int tag, eng::Vec2 at, float sx, float sy,
                       std::uint8_t opacity) {
    auto* sprite = new eng::Sprite(picture);
    sprite->setPosition(at);
    sprite->setScale(sx, sy);
    sprite->setOpacity(opacity);
    parent->addChild(sprite, tag, tag);
    return sprite;
}

}  // namespace

// -- Eyes ------------------------------------------------------------------------------------------

void KelpoPlay::MAKE_MEDAMA_UI() {
    const LayoutState& l = layout_;
    const float a = 0.24f * l.iconSize, E = a * 18 / 22;
    const eng::Vec2 centres[kEyeCount] = {
        {l.xGame - 0.6f * E, l.yTop + 0.1f * a},    {l.xGame + 0.6f * E, l.yTop + 0.1f * a},
        {l.xHome - 0.64f * E, l.yTop + 0.4f * a},   {l.xHome + 0.58f * E, l.yTop + 0.4f * a},
        {l.xReview - 0.68f * E, l.yTop + 0.4f * a}, {l.xReview + 0.54f * E, l.yTop + 0.4f * a},
        {l.xTwitter + 0.16f * E, l.yTop + 0.4f * a},
    };
    for (int i = 0; i < kEyeCount; ++i)
        addSprite(this, "PyMenuEye1000.png", kTagEyeFirst + i, centres[i], E / 18, E / 18, 0);
    MEDAMA_SET_FILE_NAME_NEO();
}

void KelpoPlay::MEDAMA_SET_FILE_NAME_NEO() {
    std::vector<std::string> f02, f12, f04, f14;
    addRun(f02, 1100, 1104), addRepeat(f02, 1300, 6), addRun(f02, 1301, 1307), addRepeat(f02, 1300, 6),
        addRun(f02, 1301, 1307), addRepeat(f02, 1300, 1), addRun(f02, 1104, 1100);
    addRun(f12, 1100, 1104), addRepeat(f12, 1300, 6), addRun(f12, 1307, 1301), addRepeat(f12, 1300, 6),
        addRun(f12, 1307, 1301), addRepeat(f12, 1300, 1), addRun(f12, 1104, 1100);
    addRun(f04, 1100, 1104), addRepeat(f04, 1300, 7), addRun(f04, 1200, 1203), addRun(f04, 1200, 1203),
        addRepeat(f04, 1300, 7), addRun(f04, 1104, 1100);
    addRun(f14, 1100, 1104), addRepeat(f14, 1000, 22), addRun(f14, 1104, 1100);
    eng::AnimationCache& cache = eng::AnimationCache::instance();
    cache.addAnimation(eng::Animation(f02, 0.1f), "MEDA_ANI_02");
    cache.addAnimation(eng::Animation(f12, 0.1f), "MEDA_ANI_12");
    cache.addAnimation(eng::Animation(f04, 0.07f), "MEDA_ANI_04");
    cache.addAnimation(eng::Animation(f14, 0.07f), "MEDA_ANI_14");
}

void KelpoPlay::MedamaFlyingControll() {
    if (mode_.TUTORIAL_MODE_FLG == 1 || mode_.APL_JUDGE_MODE == 1) return;
    if (random32() % 5 == 0) {
        FLYING_TWITTER_ACTION_NEO(1);
        return;
    }
    const int game = int(random32() % 5), home = int(random32() % 5), review = int(random32() % 5),
              twitter = int(random32() % 5);
    MEDAMA_ACTION_GAMEF_NEO(game);
    MEDAMA_ACTION_HOME_NEO(home);
    MEDAMA_ACTION_REVIEW_NEO(review);
    MEDAMA_ACTION_TWITTER_NEO(twitter);
}

// One or two eyes play an animation pair chosen by `type` (0: they stay as they are), then vanish.
void KelpoPlay::eyeAction(int leftTag, int rightTag, int type, bool single) {
    if (type == 0) return;
    eng::Node* left = getChildByTag(leftTag);
    eng::Node* right = single ? nullptr : getChildByTag(rightTag);
    const int leftAction = kActionEyeFirst + (leftTag - kTagEyeFirst);
    const int rightAction = kActionEyeFirst + (rightTag - kTagEyeFirst);
    if (left) {
        left->setOpacity(255);
        left->stopActionByTag(leftAction);
    }
    if (right) {
        right->setOpacity(255);
        right->stopActionByTag(rightAction);
    }
    const char* leftName = nullptr;
    const char* rightName = nullptr;
    if (single) {
        static const char* const kSingle[] = {"MEDA_ANI_12", "MEDA_ANI_02", "MEDA_ANI_14", "MEDA_ANI_04"};
        if (type >= 1 && type <= 4) leftName = kSingle[type - 1];
    } else {
        static const char* const kPairs[][2] = {
            {"MEDA_ANI_02", "MEDA_ANI_12"}, {"MEDA_ANI_02", "MEDA_ANI_02"},
            {"MEDA_ANI_04", "MEDA_ANI_14"}, {"MEDA_ANI_04", "MEDA_ANI_04"}};
        if (type >= 1 && type <= 4) leftName = kPairs[type - 1][0], rightName = kPairs[type - 1][1];
    }
    if (!leftName) return;
    const eng::AnimationCache& cache = eng::AnimationCache::instance();
    auto play = [&](eng::Node* eye, const char* name, int action) {
        if (!eye || !name) return;
        eye->runAction(new eng::Sequence({new eng::Animate(cache.animationByName(name)), new eng::FadeTo(0, 0)}))
            ->setTag(action);
    };
    play(left, leftName, leftAction);
    play(right, rightName, rightAction);
}

void KelpoPlay::MEDAMA_ACTION_GAMEF_NEO(int type) { eyeAction(kTagEyeFirst + 0, kTagEyeFirst + 1, type, false); }
void KelpoPlay::MEDAMA_ACTION_HOME_NEO(int type) { eyeAction(kTagEyeFirst + 2, kTagEyeFirst + 3, type, false); }
void KelpoPlay::MEDAMA_ACTION_REVIEW_NEO(int type) { eyeAction(kTagEyeFirst + 4, kTagEyeFirst + 5, type, false); }
void KelpoPlay::MEDAMA_ACTION_TWITTER_NEO(int type) { eyeAction(kTagEyeFirst + 6, kTagEyeFirst + 6, type, true); }

// -- Bird and gift badge ---------------------------------------------------------------------------

void KelpoPlay::MAKE_FLYING_TWITTER() {
    const LayoutState& l = layout_;
    const float s = l.iconSize / 100;
    addSprite(this, "PyMenuTwitter1000.png", kTagBird, {l.xTwitter, l.yTop}, s, s, 0);
    addSprite(this, "PyMenuTwitterGift1000.png", kTagGiftBadge, {l.xTwitter, l.yTop}, s, s, 0);
    TWITTER_ANIMATION_CONFIG_NEO();
}

void KelpoPlay::TWITTER_ANIMATION_CONFIG_NEO() {
    eng::Animation bird;
    bird.setDelayPerUnit(0.05f);
    char name[32];
    for (int round = 0; round < 5; ++round) {
        for (int n = 1100; n <= 1109; ++n) {
            std::snprintf(name, sizeof name, "PyMenuTwitter%04d.png", n);
            bird.addFrame(name);
        }
    }
    eng::AnimationCache::instance().addAnimation(bird, "TWI_ANI_01");
}

void KelpoPlay::FLYING_TWITTER_ACTION_NEO(int n) {
    (void)n;
    setOpacityOf(kTagTwitterButton, 0);  // it stays enabled
    eng::Node* bird = getChildByTag(kTagBird);
    if (!bird) return;
    bird->setOpacity(255);
    bird->stopActionByTag(kActionBird);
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
    setOpacityOf(kTagBird, 0);
    setOpacityOf(kTagTwitterButton, 255);
}

void KelpoPlay::FLYING_TWITTER_ACTION_STOP() {
    if (eng::Node* bird = getChildByTag(kTagBird)) {
        bird->stopActionByTag(kActionBird);
        bird->setOpacity(0);
    }
    setOpacityOf(kTagTwitterButton, 255);
}

// -- New-creature arrow ----------------------------------------------------------------------------

void KelpoPlay::NEW_ARROW_ANIMATION_CONFIG() {
    eng::Animation arrow;
    arrow.setDelayPerUnit(0.1f);
    char name[32];
    for (int round = 0; round < 7; ++round) {
        for (int n = 1000; n <= 1003; ++n) {
            std::snprintf(name, sizeof name, "PyNewArrow%04d.png", n);
            arrow.addFrame(name);
        }
    }
    for (int i = 0; i < 4; ++i) arrow.addFrame("PyNewArrow1000.png");
    eng::AnimationCache::instance().addAnimation(arrow, "NEW_ARROW_DSP");
}

// -- Launcher base and background ------------------------------------------------------------------

void KelpoPlay::MakeLauncherBase() {
    const LayoutState& l = layout_;
    const float base = l.DIN_LAUNCHAR_VSZ / 125;
    addSprite(this, "PyLauncher_REAL.png", kTagLauncherBase, {l.W / 2, l.DIN_LAUNCHAR_VST}, base, base, 255);
    addSprite(this, languagePicture("PyMyStatus%d000.png", mode_.SETTING_LANG_TYPE), kTagStatusBase,
              {l.W / 2, l.DIN_LAUNCHAR_VST - 0.22f * l.DIN_LAUNCHAR_VSZ}, l.W / 640, l.W / 640, 255);
}

void KelpoPlay::MakeBack_Ground() {
    const LayoutState& l = layout_;
    const float W = l.W, H = l.H;
    const float sx = W / 640, sySky = H / 960;
    const float syCity = (H - (l.DIN_LAUNCHAR_VST - l.DIN_LAUNCHAR_VSZ / 2)) / 960;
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
    sky2->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::DelayTime(18.7f), new eng::FadeTo(10, 160), new eng::DelayTime(0.8f), new eng::FadeTo(12, 0)})));
    sky2->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::ScaleTo(14.5f, sx, sySky), new eng::ScaleTo(14.5f, sx, 1.1f * sySky), new eng::DelayTime(8.2f)})));
    eng::Node* sky3 = sky("BG_JUNGLE_03_SKY.png", kTagSky3, 50);
    sky3->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::DelayTime(27.2f), new eng::FadeTo(12, 140), new eng::DelayTime(1.2f), new eng::FadeTo(14, 0)})));
    sky3->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::ScaleTo(11.5f, sx, sySky), new eng::ScaleTo(11.5f, sx, 1.1f * sySky), new eng::DelayTime(12.7f)})));

    auto city = [&](const char* picture, int tag, bool mirrored) {
        eng::Sprite* strip = addSprite(this, picture, tag, mirrored ? eng::Vec2{-W / 2, H / 2} : centre, sx, syCity, 255);
        strip->setFlipX(mirrored);
        return strip;
    };
    auto cityFade = [] {
        return new eng::RepeatForever(new eng::Sequence({
            new eng::DelayTime(10), new eng::FadeTo(10, 0), new eng::DelayTime(10), new eng::FadeTo(10, 255)}));
    };
    scenery_.strips[0] = city("BG_CITY_01_C.png", kTagCityA, false);
    scenery_.strips[1] = city("BG_CITY_01_C.png", kTagCityB, true);
    scenery_.strips[2] = city("BG_CITY_02_C.png", kTagCityC, false);
    scenery_.strips[3] = city("BG_CITY_02_C.png", kTagCityD, true);
    scenery_.strips[2]->runAction(cityFade());
    scenery_.strips[3]->runAction(cityFade());
}
