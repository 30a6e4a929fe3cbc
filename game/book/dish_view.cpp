// KelpoZukan cooked-dish view: the dark overlay, the dish growing to the middle with its star
// burst and caption (the last creature's three swimming copies), its closing, and the star
// particle effects also used by the medal.
#include "engine/actions/Actions.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/TextureCache.h"
#include "engine/store/UserDefault.h"
#include "game/book/KelpoZukan.h"
#include "game/book/zukan_tags.h"
#include "game/data/save_keys.h"
#include "game/ui/button.h"
#include "game/ui/nodes.h"

namespace {

// The overlay's fade and the dish's growth, movement and return share this time, so they finish
// together.
constexpr float kDishSeconds = 0.16f;
constexpr int kLastCreature = kelpo::kCreatureCount - 1;

// The galaxy-type star effect both variants share, placed at (a/2, b/2) on `sprite`.
eng::ParticleSystem* addStars(eng::Node* sprite, float a, float b, int tag, float life, float speed, float speedVar,
                              float duration, float rate) {
    auto* stars = new eng::ParticleGalaxy(500);
    eng::ParticleSettings& s = stars->settings();
    s.mode = eng::EmitterMode::Radius;
    s.angle = 45;
    // Sizes and radii follow b. With b = 640 a star grows from 25.6 to 102.4 while its radius
    // widens from 64 to 448.
    s.startSize = 0.04f * b;
    s.endSize = 0.16f * b;
    s.startRadius = 0.1f * b;
    s.endRadius = 0.7f * b;
    s.rotatePerSecond = 45;
    s.life = life;
    s.speed = speed;
    s.speedVar = speedVar;
    s.duration = duration;
    s.emissionRate = rate;
    stars->setTexture(eng::TextureCache::instance().addImage("STAR_DUST_03.png"));
    // This only takes effect for an effect that ends. The short burst removes itself, while the
    // medal's endless one stays until it or its parent is removed.
    stars->setAutoRemoveOnFinish(true);
    stars->setPosition(a / 2, b / 2);
    sprite->addChild(stars, tag, tag);
    return stars;
}

}  // namespace

void KelpoZukan::Effect_STAR04(float a, float b, int tag, eng::Node* sprite) {
    // The null test matters because BIG_DSP_ANIMATION passes on the result of a tag lookup. At
    // 2000 stars per second for 0.05 s the burst emits about 100, well below the limit of 500.
    if (sprite) addStars(sprite, a, b, tag, 0.1f, 1000, 400, 0.05f, 2000);
}

void KelpoZukan::Effect_STAR_MEDAL(float a, float b, int tag, eng::Node* sprite) {
    // With 200 stars per second and a life of 1 s, about 200 are alive at a time, so the limit of
    // 500 is not reached.
    if (sprite) addStars(sprite, a, b, tag, 1.0f, 500, 100, eng::kDurationInfinity, 200);
}

void KelpoZukan::BIG_SCL_Tap_Charactor(int i) {
    if (!isCollected(i)) return;
    if (getChildByTag(kelpo::kZkTagDishOverlay)) return;  // one dish view at a time
    const kelpo::BookLayout& l = layout_;
    playEffect("decision9.mp3");
    // The hint goes from every big panel, not just the current one, because the player has now
    // learned the tap. The key stored next records that for later.
    for (eng::Sprite* panel : paging_.bigPanels) kelpo::removeChildIfPresent(panel, kelpo::kBigCookingHint);
    kelpo::writeKey(*store_, kelpo::kAllreadyTapCoin, 1);
    store_->flush();
    hideBottomBanner();

    kelpo::ButtonDef def;
    def.picture = "Black_BG.png";
    def.size = {640, 960};
    // Width and height are scaled separately so that the 640 x 960 picture fills any screen: 640 x
    // 1136 gives 1 and about 1.18.
    def.scale = {l.W / 640, l.H / 960};
    def.position = {l.W / 2, l.H / 2};
    def.opacity = 200;
    def.touchPriority = -1;  // before the layer: the book underneath takes no touch
    // The overlay covers the whole screen, so a press anywhere on it starts the closing.
    def.onPress = [this](eng::ControlButton*) { SML_DSP_ANIMATION(); };
    eng::ControlButton* overlay = kelpo::makeButton(def);
    addChild(overlay, kelpo::kZkTagDishOverlay, kelpo::kZkTagDishOverlay);
    overlay->runAction(new eng::FadeTo(kDishSeconds, 255));

    eng::Sprite* dish =
        kelpo::addSprite(this, catalogue_->GET_File_NAME_B(i), kelpo::kZkTagDishPicture, l.dishStart, l.dishStartScale);
    // Growth and movement are separate actions so that they run side by side. The callback in the
    // sequence fires when the dish arrives, which keeps the stars from bursting during the flight.
    dish->runAction(new eng::ScaleTo(kDishSeconds, l.dishEndScale));
    dish->runAction(new eng::Sequence({
        new eng::MoveTo(kDishSeconds, l.dishEnd),
        new eng::CallFunc([this, i] { i == kLastCreature ? BIG_DSP_ANIMATION_LAST() : BIG_DSP_ANIMATION(); }),
    }));

    auto* caption = new eng::Label(catalogue_->GET_EXPLAIN_BIG(i), "ArialRoundedMTBold", l.dishCaptionSize, {0, 0},
                                   eng::TextAlign::Center);
    caption->setMaxWidth(l.dishCaptionMaxWidth);
    caption->setMaxHeight(l.dishCaptionMaxHeight);
    caption->setColor({255, 255, 255});
    caption->setPosition(l.dishCaption);
    addChild(caption, kelpo::kZkTagDishCaption, kelpo::kZkTagDishCaption);
}

// The two 640s place the burst at (320, 320) in the dish's own coordinates, because addStars
// halves them.
void KelpoZukan::BIG_DSP_ANIMATION() { Effect_STAR04(640, 640, kelpo::kDishStars, getChildByTag(kelpo::kZkTagDishPicture)); }

void KelpoZukan::BIG_DSP_ANIMATION_LAST() {
    BIG_DSP_ANIMATION();
    eng::Node* dish = getChildByTag(kelpo::kZkTagDishPicture);
    if (!dish) return;
    const eng::Size size = dish->getContentSize();
    const float w = size.width, h = size.height;
    // The copies are scaled with the dish picture: a content width of 640 gives 0.96. Their
    // positions are fractions of the same size because they are children of the dish.
    const float s = 0.3f * w / 200;
    struct Copy {
        eng::Vec2 at;
        bool mirrored;
        float period;
    };
    const Copy copies[3] = {{{0.5f * w, 0.5f * h}, false, 0.4f}, {{0.4f * w, 0.36f * h}, false, 0.6f},
                            {{0.6f * w, 0.4f * h}, true, 0.8f}};
    for (int n = 0; n < 3; ++n) {
        const Copy& c = copies[n];
        eng::Sprite* fish =
            kelpo::addSprite(dish, catalogue_->GET_File_NAME_O(kLastCreature), kelpo::kDishCopyFirst + n, c.at, s);
        fish->setFlipX(c.mirrored);
        // Each copy stretches and bobs in the same rhythm, and the different periods keep the
        // three out of step. The down and up moves cancel out, so a copy does not drift however
        // long it runs.
        const float half = c.period / 2, bob = 0.015f * w;
        fish->runAction(new eng::RepeatForever(
            new eng::Sequence({new eng::ScaleTo(half, s, 1.1f * s), new eng::ScaleTo(half, 1.1f * s, s)})));
        fish->runAction(new eng::RepeatForever(
            new eng::Sequence({new eng::MoveBy(half, {0, -bob}), new eng::MoveBy(half, {0, bob})})));
    }
    eng::Sprite* breath =
        kelpo::addSprite(dish, "ALL_FISH_BASE_SHIROUO_AF2.png", kelpo::kDishBreathing, {0.5f * w, 0.5f * h}, 1.0f);
    breath->setOpacity(120);
    breath->runAction(new eng::RepeatForever(
        new eng::Sequence({new eng::ScaleTo(0.5f, 1.0f, 1.08f * s), new eng::ScaleTo(0.5f, 1.0f, s)})));
}

void KelpoZukan::SML_DSP_ANIMATION() {
    kelpo::removeChildIfPresent(this, kelpo::kZkTagDishCaption);
    eng::Node* dish = getChildByTag(kelpo::kZkTagDishPicture);
    if (!dish) return;
    kelpo::removeChildIfPresent(dish, kelpo::kDishStars);
    // A tap can arrive while the dish is still opening or already closing. Without this stop the
    // old movement would compete with the new one, and its callback could burst the stars or
    // finish the closing a second time.
    dish->stopAllActions();
    dish->runAction(new eng::ScaleTo(kDishSeconds, layout_.dishStartScale));
    dish->runAction(new eng::Sequence({
        new eng::MoveTo(kDishSeconds, layout_.dishStart),
        new eng::CallFunc([this] { BIG_DSP_CLOSE(); }),
    }));
}

void KelpoZukan::BIG_DSP_CLOSE() {
    // The overlay's tag is what BIG_SCL_Tap_Charactor checks, so another dish can open once it is
    // gone.
    kelpo::removeChildIfPresent(this, kelpo::kZkTagDishOverlay);
    showBottomBanner();
    playEffect("enter15.mp3");
    kelpo::removeChildIfPresent(this, kelpo::kZkTagDishPicture);
}
