// KelpoPlay first-play tutorial, steps 0 to 4 in the aquarium: the menu hidden, one creature with
// the swipe hint, three more with the circle marker, the picture-book button with its arrow, and
// the menu back once the picture book opens (its step 5 ends the tutorial there). Only step 4 is
// stored; every new aquarium scene runs the tutorial again from step 0 while TUTORIAL_MODE_FLG is
// 1. Rules: rules/tutorial_steps.h. Catches call steps 2 and 3 (catching.cpp).
#include "engine/actions/Actions.h"
#include "engine/nodes/Animate.h"
#include "engine/resources/Animation.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/resources/AnimationCache.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/play/rules/tutorial_steps.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"
#include "game/ui/wiggle.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {
const int kMenuIconTags[] = {kTagGameButton, kTagHomeButton, kTagReviewButton, kTagTwitterButton};
const int kBookPartTags[] = {kTagBookIcon, kTagBookName, kTagBookArrow};

// The four icon buttons and the more-games backdrop, hidden and disabled or shown and enabled.
void setMenuShown(eng::Node& layer, bool shown) {
    const std::uint8_t opacity = shown ? 255 : 0;
    for (int tag : kMenuIconTags) {
        if (auto* button = childAs<eng::ControlButton>(&layer, tag)) {
            button->setEnabled(shown);
            button->setOpacity(opacity);
        }
    }
    kelpo::setOpacityOf(&layer, kTagMoreGamesBackdrop, opacity);
}

// Pops a tutorial sprite in after `delay`: from 0.2 u up to 1.3 u and back to u, fading in.
void popIn(eng::Node& layer, float W, int tag, float delay) {
    eng::Node* sprite = layer.getChildByTag(tag);
    if (!sprite) return;
    const float u = W / 640;
    sprite->runAction(new eng::Sequence({
        new eng::DelayTime(delay),
        new eng::CallFuncN([u](eng::Node* node) { node->setScale(0.2f * u); }),
        new eng::ScaleTo(0.12f, 1.3f * u),
        new eng::ScaleTo(0.08f, u),
    }));
    sprite->runAction(new eng::Sequence({new eng::DelayTime(delay), new eng::FadeTo(0.1f, 255)}));
}

// Shrinks a message to 0.6 u, then removes it and its companion (a DELETE_STEP_ operation).
void shrinkAndThen(KelpoPlay& play, float W, int tag, void (KelpoPlay::*then)()) {
    eng::Node* sprite = play.getChildByTag(tag);
    if (!sprite) {
        (play.*then)();
        return;
    }
    sprite->runAction(new eng::Sequence({
        new eng::ScaleTo(0.1f, 0.6f * W / 640),
        new eng::CallFunc([&play, then] { (play.*then)(); }),
    }));
}

}  // namespace

// -- Step 0 ----------------------------------------------------------------------------------------

void KelpoPlay::TUTORIAL_FLOW() {
    eng::logDebug(kLog, "tutorial: step 0");
    // A stored step 4 from an earlier run must not leak in: the book button waits for step 3.
    mode_.TUTORIAL_STEP_NO = 0;
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("Scenario", "Tutorial", "start", 1);
    setMenuShown(*this, false);
    for (int tag : kBookPartTags) kelpo::setOpacityOf(this, tag, 0);
    TUTORIAL_STEP_0();
    scheduleOnce("TUTORIAL_STEP_1", [this](float) { TUTORIAL_STEP_1(); }, 1.0f);
}

void KelpoPlay::TUTORIAL_STEP_0() {
    const float W = layout_.W, u = W / 640;
    const float base = layout_.creatures.launcherCentreY;  // DIN_LAUNCHAR_VST
    for (const TutorialSprite& def : kTutorialSprites) {
        const std::string picture = def.byLanguage ? languagePicture(def.picture, mode_.SETTING_LANG_TYPE) : def.picture;
        addSprite(this, picture, def.tag, tutorialSpriteCentre(def, W, base), u)->setOpacity(0);
    }
    AKAMARU_ANIMATION_CONFIG();
}

void KelpoPlay::AKAMARU_ANIMATION_CONFIG() {
    std::vector<std::string> frames;
    for (int i = 0; i < kCircleFrameCount; ++i) frames.push_back(numberedName(kCircleFramePattern, i));
    eng::AnimationCache::instance().addAnimation(eng::Animation(frames, kCircleFrameSeconds), kCircleAnimationName);
}

// -- Step 1: one creature and the swipe hint -------------------------------------------------------

void KelpoPlay::TUTORIAL_STEP_1() {
    if (mode_.TUTORIAL_MODE_FLG != 1) return;  // the picture book, pushed meanwhile, ended the tutorial
    eng::logDebug(kLog, "tutorial: step 1");
    mode_.TUTORIAL_STEP_NO = kTutorialShowMessage1;
    MakeCharactor(0);
    store().flush();  // its slot record, as a timer's birth flushes its own
    popIn(*this, layout_.W, kTagTutorialMessage1, 0.7f);
    eng::Node* swipe = getChildByTag(kTagTutorialSwipe);
    if (!swipe) return;
    swipe->runAction(new eng::Sequence({new eng::DelayTime(1.0f), new eng::FadeTo(0.1f, 255)}));
    swipe->runAction(wiggleForever(2.0f));
}

// -- Step 2: three more creatures and the circle marker --------------------------------------------

void KelpoPlay::TUTORIAL_STEP_2() {
    eng::logDebug(kLog, "tutorial: step 2");
    mode_.TUTORIAL_STEP_NO = kTutorialShowMessage2;
    shrinkAndThen(*this, layout_.W, kTagTutorialMessage1, &KelpoPlay::DELETE_STEP_1);
    popIn(*this, layout_.W, kTagTutorialMessage2, 0.4f);
    scheduleOnce("AKAMARU_ANIMATION_DSP_START", [this](float) { AKAMARU_ANIMATION_DSP_START(); }, 0.7f);
    scheduleOnce("TUTORIAL_BORN_3_CHARA", [this](float) { TUTORIAL_BORN_3_CHARA(); }, 1.1f);
}

void KelpoPlay::DELETE_STEP_1() {
    removeChildIfPresent(this, kTagTutorialMessage1);
    removeChildIfPresent(this, kTagTutorialSwipe);
}

void KelpoPlay::AKAMARU_ANIMATION_DSP_START() {
    eng::Node* circle = getChildByTag(kTagTutorialCircle);
    if (!circle) return;
    circle->setOpacity(255);
    // Played once; it stays on its last frame.
    circle->runAction(new eng::Animate(eng::AnimationCache::instance().animationByName(kCircleAnimationName)))
        ->setTag(kActionTutorialCircle);
}

void KelpoPlay::TUTORIAL_BORN_3_CHARA() {
    if (mode_.TUTORIAL_MODE_FLG != 1) return;  // as in step 1
    MakeCharactor(1);
    MakeCharactor(2);
    MakeCharactor(3);
    store().flush();
}

// -- Step 3: the picture-book button ---------------------------------------------------------------

void KelpoPlay::TUTORIAL_STEP_3() {
    eng::logDebug(kLog, "tutorial: step 3");
    mode_.TUTORIAL_STEP_NO = kTutorialOpenBook;
    for (int tag : kBookPartTags) kelpo::setOpacityOf(this, tag, 255);
    kelpo::setOpacityOf(this, kTagBookNewBadge, 255);
    ZUKAN_NEW_MARK_POP_ANIMATION();
    ZukanNewSound();
    shrinkAndThen(*this, layout_.W, kTagTutorialMessage2, &KelpoPlay::DELETE_STEP_2);
    popIn(*this, layout_.W, kTagTutorialMessage3, 0.4f);
    popIn(*this, layout_.W, kTagTutorialArrow, 0.4f);
    const float u = layout_.W / 640;
    // Run after the pop-in, so its scale decides once its first wait (the pop-in's length) is over.
    runOnChild(this, kTagTutorialArrow, new eng::RepeatForever(new eng::Sequence({
        new eng::DelayTime(0.6f),
        new eng::ScaleTo(0.16f, 1.2f * u),
        new eng::ScaleTo(0.16f, 0.8f * u),
        new eng::ScaleTo(0.16f, 1.2f * u),
        new eng::ScaleTo(0.16f, 0.8f * u),
        new eng::ScaleTo(0.16f, u),
    })));
}

void KelpoPlay::DELETE_STEP_2() {
    removeChildIfPresent(this, kTagTutorialMessage2);
    removeChildIfPresent(this, kTagTutorialCircle);
}

// -- Step 4: the menu back, when the closing wipe to the picture book ends ------------------------

void KelpoPlay::TUTORIAL_STEP_4() {
    eng::logDebug(kLog, "tutorial: step 4");
    mode_.TUTORIAL_STEP_NO = kTutorialMenuBack;
    DELETE_STEP_3();
    writeKey(store(), kTutorialStepNo, kTutorialMenuBack);
    store().flush();
    setMenuShown(*this, true);
    if (mode_.APL_JUDGE_MODE == 1) SET_REVIEW_MODE();
}

void KelpoPlay::DELETE_STEP_3() {
    removeChildIfPresent(this, kTagTutorialMessage3);
    removeChildIfPresent(this, kTagTutorialArrow);
}
