// KelpoPlay picture-book button: its parts and their grey twins, the new badge's pulse and rule,
// the all-clear medal's wiggle and sparkle, the pressed look, the accepted press with its lock, the
// push of the picture book once the closing wipe has covered the screen, and the time spent there
// credited to the spawn timers on the way back. Layout: rules/book_button.h; wipes: iris_wipes.cpp.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/play/rules/book_button.h"
#include "game/play/rules/celebration.h"
#include "game/play/rules/creature_motion.h"
#include "game/play/rules/stored_time.h"
#include "game/play/rules/time_away.h"
#include "game/ui/EnemySprite.h"
#include "game/services/scene_routes.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {

// Builds the button from separate sprites that are later found by tag, and carries one press from
// finger to scene change. The touch handlers reach it through the hit area stored in the creature
// list: they grey the parts while ZUKAN_TOUCH_FLG is 1 and call PushUpZukanBTN on release. That
// takes the lock and starts the wipe, whose callback covers the screen and schedules
// Push_SCENE_ZUKAN. The lock is held until creditBookTime runs on the return, using the entry time
// noted when the book was opened.
constexpr eng::Color3B kPressedGrey{128, 128, 128};
// A new part needs its tag in both lists, or the swap between normal and pressed look leaves it
// behind.
constexpr int kNormalTags[] = {kTagBookIcon, kTagBookName, kTagBookArrow};
constexpr int kGreyTags[] = {kTagBookIconGrey, kTagBookNameGrey, kTagBookArrowGrey};

// A part and its grey twin, which shows only while the button is held.
void addPartWithTwin(eng::Node* parent, const std::string& picture, int tag, int greyTag, const PlacedPicture& p) {
    addSprite(parent, picture, tag, p.at, p.scale);
    eng::Sprite* grey = addSprite(parent, picture, greyTag, p.at, p.scale);
    grey->setColor(kPressedGrey);
    grey->setOpacity(0);
}

}  // namespace

// Needs the launcher position and size in layout_.creatures to be set beforehand, because the
// whole button is placed from them.
void KelpoPlay::MakeBIGZukanBTN() {
    catch_.ZUKAN_TOUCH_FLG = 0;
    const eng::Size win = eng::Director::instance().getWinSize();
    layout_.W = win.width;
    layout_.H = win.height;
    const float vst = layout_.creatures.launcherCentreY, vsz = layout_.creatures.launcherSize;
    const BookButtonLayout b = bookButtonLayout(layout_.W, vst, vsz);

    auto* hit = new EnemySprite("100_black.png");
    hit->setColor({255, 0, 0});
    hit->setRealSize(b.hitRealSize.width, b.hitRealSize.height);
    hit->setPosition(b.hitCentre);
    hit->setScale(b.hitScale.x, b.hitScale.y);
    hit->setOpacity(0);
    addChild(hit, kTagBookHitArea, kTagBookHitArea);
    // Sharing the creature list lets touchCreatures and onTouchEnded find the hit area; they tell
    // it from a creature by its tag.
    catch_.creatures.push_back(hit);

    addPartWithTwin(this, "AllOthZukan1011.png", kTagBookIcon, kTagBookIconGrey, b.icon);
    addPartWithTwin(this, languagePicture("PyZukanName%d000.png", mode_.SETTING_LANG_TYPE), kTagBookName,
                    kTagBookNameGrey, b.name);
    addPartWithTwin(this, "PyZukanArrow1000.png", kTagBookArrow, kTagBookArrowGrey, b.arrow);
    // The resting scales are kept so that PushZukanAnimation can pass them on instead of a scale
    // read in the middle of a pulse.
    book_.iconScale = b.icon.scale;
    book_.nameScale = b.name.scale;
    book_.arrowScale = b.arrow.scale;

    bool anyNew = false;
    // Only the value 1 counts as new: flags 0, 2, 0 give false, while 0, 1, 2 give true.
    for (int flag : progress_.SYS_GET_CHARA_DSP_NEW_FLG) anyNew = anyNew || flag == 1;
    eng::Sprite* badge = addSprite(this, "AllOthNew1000.png", kTagBookNewBadge, b.badge.at, b.badge.scale);
    badge->setOpacity(showsNewBadge(mode_.TUTORIAL_MODE_FLG, anyNew) ? 255 : 0);
    std::vector<eng::Action*> pulse;
    for (const ScaleStep& step : bounceSteps(b.badge.scale))
        pulse.push_back(new eng::ScaleTo(step.seconds, step.scaleX, step.scaleY));
    pulse.push_back(new eng::DelayTime(kBouncePause));
    // The pulse runs even while the badge is transparent, so a later catch only has to raise the
    // opacity.
    badge->runAction(new eng::RepeatForever(new eng::Sequence(pulse)));

    eng::Sprite* medal = addSprite(this, "AllOthMedal1000.png", kTagBookMedal, b.medal.at, b.medal.scale);
    book_.medalWidth = 190;
    book_.medalHeight = 160;
    if (mode_.SYS_GAME_ALL_CLEAR_FLG == 1) {
        Effect_STAR_MEDAL(book_.medalWidth, book_.medalHeight, kTagMedalSparkle, medal);
    } else {
        medal->setOpacity(0);
    }
    // The rotations go to absolute angles, so endless repeats cannot add up to a drift.
    std::vector<eng::Action*> wiggle{new eng::DelayTime(kMedalRestBefore)};
    for (const RotateStep& step : medalWiggle()) wiggle.push_back(new eng::RotateTo(step.seconds, step.degrees));
    wiggle.push_back(new eng::DelayTime(kMedalRestAfter));
    medal->runAction(new eng::RepeatForever(new eng::Sequence(wiggle)));
}

// -- Pressed look and the press ----------------------------------------------------------------------

void KelpoPlay::ChangeZukanImageGray() {
    for (int tag : kNormalTags) kelpo::setOpacityOf(this, tag, 0);
    for (int tag : kGreyTags) kelpo::setOpacityOf(this, tag, 255);
}

void KelpoPlay::ChangeZukanImageNormal() {
    for (int tag : kNormalTags) kelpo::setOpacityOf(this, tag, 255);
    for (int tag : kGreyTags) kelpo::setOpacityOf(this, tag, 0);
}

void KelpoPlay::PushZukanAnimation() {
    runPressPulse(getChildByTag(kTagBookIcon), book_.iconScale);
    runPressPulse(getChildByTag(kTagBookName), book_.nameScale);
    runPressPulse(getChildByTag(kTagBookArrow), book_.arrowScale);
}

void KelpoPlay::PushUpZukanBTN() {
    eng::logDebug(kLog, "PushUpZukanBTN lock %d", book_.ZUKAN_PUSH_LOCK);
    AstExt::NativeCodeAst::hideAst();
    AstExt::NativeCodeAst::hideAdfuri_btm();
    AstExt::NativeCodeAst::hideAdmob_btm();
    // A press during the lock only restores the normal look, so one visit cannot start two wipes.
    if (book_.ZUKAN_PUSH_LOCK == 1) {
        ChangeZukanImageNormal();
        return;
    }
    book_.ZUKAN_PUSH_LOCK = 1;
    PlayBTNSound();
    setTouchEnabled(false);
    // The normal parts must be visible again before the pulse, which does not touch the grey
    // twins.
    ChangeZukanImageNormal();
    PushZukanAnimation();
    GO_ANA_SMALL_ANIMATION_ZUKAN();
}

// -- To the picture book and back ----------------------------------------------------------------------

void KelpoPlay::callfuncN_AFTER_BLK_ANA_SMALL_ANIMATION_ZUKAN(eng::Node*) {
    // Clears a cover left from an earlier visit, so the tag never stands for two layers.
    removeChildIfPresent(this, kTagBookCover);
    addChild(new eng::LayerColor({0, 0, 0, 255}, layout_.W, layout_.H), kTagBookCover, kTagBookCover);
    // The delay leaves the black cover in place for kCoverSeconds before the scene changes.
    scheduleOnce("Push_SCENE_ZUKAN", [this](float) { Push_SCENE_ZUKAN(); }, kCoverSeconds);
    if (mode_.TUTORIAL_MODE_FLG == 1 && mode_.TUTORIAL_STEP_NO == 3) TUTORIAL_STEP_4();
}

void KelpoPlay::Push_SCENE_ZUKAN() {
    eng::logDebug(kLog, "Push_SCENE_ZUKAN");
    kelpo::openBook();
    // Read after openBook returns, so the time that call takes is not credited.
    book_.ZukanTimeIN = storedSeconds(eng::platform().clock->now());
}

// zukan_end's first steps: the button is free again and every waiting slot is credited with the
// time spent in the picture book.
void KelpoPlay::creditBookTime() {
    // Call this once per visit: ZukanTimeIN is not reset here, so a second call would credit the
    // same stretch again.
    book_.ZUKAN_PUSH_LOCK = 0;
    ChangeZukanImageNormal();
    kelpo::creditTimeAway(spawn_.timers, secondsSinceStored(eng::platform().clock->now(), book_.ZukanTimeIN));
}
