// KelpoPlay creatures: the slot grid and swimming area, the shared picture holders, making a new
// creature with its entrance, the endless idle loop and path, and rebuilding a saved creature.
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/platform/Log.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/store/UserDefault.h"
#include "game/data/Kelpo_Data.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/play/rules/creature_layout.h"
#include "game/play/rules/creature_motion.h"
#include "game/play/rules/sound_skip.h"
#include "game/play/rules/tutorial_steps.h"
#include "game/ui/EnemySprite.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {

// Papers are numbered 0 to 4. The same bound limits the random choice for a new creature and
// decides whether a saved number names a paper.
constexpr int kPaperCount = 5;

std::string paperPicture(int paper) { return numberedName("PyPaper10%02d.png", paper); }

constexpr const char* kArrowPicture = "PyNewArrow1000.png";

// The card's record fields and touch rectangle, the same for a new and a rebuilt creature.
void setUpCard(EnemySprite* card, int slot, int creature, eng::Vec2 at, float size) {
    const int tag = creatureTag(slot);
    card->setPosition(at);
    // The card is laid out at 200 points, so a size of 100 gives scale 0.5 and a touch rectangle
    // of 100 by 40.
    card->setScale(size / 200);
    card->setRealSize(size, 0.4f * size);
    card->SetNo(slot);
    card->SetANGLE(0);
    card->SetPicNo(creature);
    card->SetLayerNo(tag);
}

// The creature's front picture in the middle of its 200-point card.
void addPicture(EnemySprite* card, const std::string& picture) {
    auto* sprite = new eng::Sprite(picture);
    // Child coordinates are those of the unscaled card, so (100, 100) is its centre at whatever
    // size it is shown, and scale 1 lets the picture follow the card's own scale.
    sprite->setPosition(100, 100);
    sprite->setScale(1);
    sprite->setOpacity(255);
    card->addChild(sprite, kTagCreaturePicture, kTagCreaturePicture);
    // Sets the face to 1, so a caller that restores a saved face has to do it after this call, as
    // MakeCharactor_NO_EFFECT does.
    card->SetUraOmote(1);
}

// The new-creature arrow of the card at `at`, a child of the layer (it follows the card's path).
eng::Sprite* addArrow(eng::Node* layer, int slot, eng::Vec2 at, float size, std::uint8_t opacity) {
    // startArrowPath looks the arrow up as the card's tag plus kArrowOffset, so arrowTag has to
    // give that same number for the slot.
    const int tag = arrowTag(slot);
    auto* arrow = new eng::Sprite(kArrowPicture);
    arrow->setPosition(at + arrowOffset(size));
    // As a sibling of the card the arrow does not inherit its scale and needs the same factor
    // itself.
    arrow->setScale(size / 200);
    arrow->setOpacity(opacity);
    layer->addChild(arrow, tag, tag);
    return arrow;
}

}  // namespace

// -- Layout ----------------------------------------------------------------------------------------

void KelpoPlay::SerCharactor_BasePoint() {
    layout_.creatures = kelpo::creatureLayoutFor(layout_.W, layout_.H, layout_.aspect);
    const FooterPlacement& footer = layout_.creatures.footer;
    addSprite(this, "AllOthFooterBg.png", kTagFooter, footer.position, {footer.scaleX, footer.scaleY})->setOpacity(255);
}

void KelpoPlay::makeSpriteBatchNode() {
    std::vector<std::string> pictures;
    for (int i = 0; i < kCreatureCount; ++i) pictures.push_back(catalogue_->GET_File_NAME_O(i));
    for (int i = 0; i < kPaperCount; ++i) pictures.push_back(paperPicture(i));
    pictures.push_back(kArrowPicture);
    for (int i = 0; i < 8; ++i) pictures.push_back(numberedName("PyLevelUp10%02d.png", i));
    for (int i = 1; i <= 5; ++i) pictures.push_back(numberedName("PyMyStar100%d.png", i));
    pictures.push_back(languagePicture("PyLevelUpSelect%d100.png", mode_.SETTING_LANG_TYPE));
    pictures.push_back(languagePicture("PyLevelUpSelect%d000.png", mode_.SETTING_LANG_TYPE));
    for (const std::string& picture : pictures) addChild(new eng::SpriteBatchNode(picture));
    // The rest of the level-up panel (its buttons and the concentration lines) and the level's
    // digits: first shown in play, they were read then and kept until the scene was left, a step
    // in the resident set at the first level-up of every visit.
    const int lang = mode_.SETTING_LANG_TYPE;
    std::vector<std::string> panel = {languagePicture("PyLevelUpSpeed%d000.png", lang),
                                      languagePicture("PyLevelUpRare%d000.png", lang), "PyFlash1000.png",
                                      "Black_BG.png"};
    for (int digit = 0; digit < 10; ++digit) panel.push_back(numberedName("Font100%d.png", digit));
    eng::TextureCache& cache = eng::TextureCache::instance();
    effects_.levelUpPictures.clear();
    for (const std::string& picture : panel) effects_.levelUpPictures.push_back(cache.addImage(picture));
}

// -- Birth positions and path points ------------------------------------------------------------------

float KelpoPlay::GET_RANDOM_X(float x) { return kelpo::birthX(layout_.creatures, x, randomSource()); }
float KelpoPlay::GET_RANDOM_Y(float y) { return kelpo::birthY(layout_.creatures, y, randomSource()); }
float KelpoPlay::GET_RANDOM_RATIO_X_MOVE(float x, float k) {
    return kelpo::pathStepX(layout_.creatures, x, k, randomSource());
}
float KelpoPlay::GET_RANDOM_RATIO_Y_MOVE(float y, float k) {
    return kelpo::pathStepY(layout_.creatures, y, k, randomSource());
}

// -- A new creature --------------------------------------------------------------------------------

void KelpoPlay::MakeCharactor(int slot) {
    if (slot < 0 || slot >= kSlotCount || !catalogue_) return;
    // The tutorial takes creature 0 without a draw, so it cannot use up the last-one chance.
    const int creature = mode_.TUTORIAL_MODE_FLG == 1 ? 0 : GeT_REAL_RANDOM_CHARACTOR_NO_FISH();
    const float size = creatureSize();
    const int paper = int(random32() % kPaperCount);
    if (getChildByTag(creatureTag(slot))) return;  // occupied: the draw is spent

    auto* card = new EnemySprite(paperPicture(paper));
    const eng::Vec2 base = layout_.creatures.basePoint[slot];
    // The slot's own random position is what its record keeps, also when the tutorial shows the
    // creature at a fixed point: a rebuild before the slot first fires puts it at its own place.
    const eng::Vec2 birth{GET_RANDOM_X(base.x), GET_RANDOM_Y(base.y)};
    eng::Vec2 at = birth;
    if (mode_.TUTORIAL_MODE_FLG == 1) {
        // The rule may have no fixed point for this step and slot; the random birth point then
        // stays in use.
        if (const auto fixed = tutorialBirthPoint(mode_.TUTORIAL_STEP_NO, slot, layout_.W, layout_.H)) at = *fixed;
    }
    const int tag = creatureTag(slot);
    eng::logDebug(kLog, "birth: slot %d, creature %d at (%.1f, %.1f)", slot, creature, at.x, at.y);
    setUpCard(card, slot, creature, at, size);
    kelpo::setOpacityOf(this, kTagWaitingNotice, 0);
    card->SetPaper_Type(-1);  // a new creature never shows its card

    // A counter of 0 or 1 still counts as new and earns an arrow; from 2 on there is none. The
    // counter is only read here.
    const int isNew = progress_.SYS_GET_CHARA_DSP_NEW_FLG[creature] < 2 ? 1 : 0;
    card->SetArrowFlg(isNew);
    if (isNew) {
        eng::Sprite* arrow = addArrow(this, slot, at, size, 0);
        // The arrow already stands at the resting place, unseen, while the card makes its
        // entrance; after 1.2 s it fades in.
        arrow->runAction(new eng::Sequence({new eng::DelayTime(1.2f), new eng::FadeTo(0.2f, 255)}));
    }
    // The arrow changes the card's z but not its tag, because the occupied test above and other
    // lookups go by tag.
    addChild(card, isNew ? kZCreatureWithArrow + slot : tag, tag);
    // Hides the card's paper. The creature itself is a child picture with its own opacity of 255.
    card->setOpacity(0);

    addPicture(card, catalogue_->GET_File_NAME_O(creature));
    catch_.creatures.push_back(card);

    writeKey(store(), kUdefSaveX, slot, birth.x);
    writeKey(store(), kUdefSaveY, slot, birth.y);
    store().flush();
    catch_.CHARA_DELETE_FLG[slot] = 0;
    CharactorDispAnimation(card);
    // The record is taken from the card's own fields, so the setters above must have run.
    Save_Born_Charactor(slot, creature, card->GetPaper_Type(), card->GetArrowFlg(), card->GetUraOmote());
}

void KelpoPlay::PlayBORNSound() {
    if (playsSkippableEffect(mode_.SOUND_ON_FLG, spawn_.ANDROID_SE_SOUND_SKIP_FLG)) playEffect("button14.mp3");
}

void KelpoPlay::CharactorDispAnimation(EnemySprite* card) {
    PlayBORNSound();
    // The position set by setUpCard is the goal of the entrance. It has to be read before the next
    // lines move the card to its starting point.
    const eng::Vec2 birth = card->getPosition();
    const Entrance entrance = entranceFor(layout_.creatures, birth, creatureSize() / 200, randomSource());
    card->setPosition(entrance.start);
    std::vector<eng::Action*> squash;
    for (const ScaleStep& step : entrance.squash) squash.push_back(new eng::ScaleTo(step.seconds, step.scaleX, step.scaleY));
    // The squash runs beside the move as an action of its own, which works because one changes the
    // scale and the other the position.
    card->runAction(new eng::Sequence(squash));
    // When the card moves in, the idle loop waits for the end of the move and the pause.
    // CharactorLoopAnimation builds its path from the current position, so an earlier start would
    // build it around a point on the way.
    if (entranceMoves(spawn_.ANDROID_SE_SOUND_SKIP_FLG)) {
        card->runAction(new eng::Sequence({
            new eng::MoveTo(kEntranceMoveSeconds, birth),
            new eng::DelayTime(kEntranceSettleSeconds),
            new eng::CallFuncN([this](eng::Node* node) { callfuncN_CharactorLoopAnimation(node); }),
        }))->setTag(kActionEntrance);
    } else {
        CharactorLoopAnimation(card);  // its first path leg brings it in
    }
}

// -- Idle loop -------------------------------------------------------------------------------------

void KelpoPlay::callfuncN_CharactorLoopAnimation(eng::Node* node) {
    // The callback receives a plain node; the cast yields null for a null node or another type,
    // and nothing is started.
    if (auto* card = dynamic_cast<EnemySprite*>(node)) CharactorLoopAnimation(card);
}

void KelpoPlay::CharactorLoopAnimation(EnemySprite* card) {
    // The random choices of the loop are made here in one go, from the card's present position and
    // paper type. The paper type must therefore be set before the loop starts.
    const IdleLoop loop = idleLoopFor(layout_.creatures, card->getPosition(), creatureSize() / 200,
                                      card->GetPaper_Type(), randomSource());
    // Wobble, swing and path are three endless actions side by side. They change scale, rotation
    // and position, so none overwrites another.
    card->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::ScaleTo(loop.wobble[0].seconds, loop.wobble[0].scaleX, loop.wobble[0].scaleY),
        new eng::ScaleTo(loop.wobble[1].seconds, loop.wobble[1].scaleX, loop.wobble[1].scaleY),
    })));
    // RotateTo goes to absolute angles, so the swing does not drift: with 5 degrees it runs -5, 5,
    // -5 and so on. The tag allows it to be stopped without touching the wobble.
    card->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::RotateTo(loop.swingSeconds, -loop.swingDegrees),
        new eng::RotateTo(loop.swingSeconds, loop.swingDegrees),
    })))->setTag(kActionSwing);
    if (loop.floating) CharactorLoopMoveAndFuwa(card, loop);
    else CharactorLoopMoveAndJump(card, loop);
}

namespace {

// The closed path as moves and pauses, every target shifted by `shift`.
std::vector<eng::Action*> pathLegs(const IdleLoop& loop, eng::Vec2 shift) {
    std::vector<eng::Action*> legs;
    for (int k = 0; k < kPathLegCount; ++k) {
        // Leg k ends at point k + 1, and the remainder sends the last leg back to point 0. The
        // path is closed, so each repeat starts where the one before ended.
        legs.push_back(new eng::MoveTo(loop.legSeconds[k], loop.point[(k + 1) % kPathLegCount] + shift));
        legs.push_back(new eng::DelayTime(loop.pauseSeconds[k]));
    }
    return legs;
}

// The arrow follows its creature's path and plays its animation, both forever.
void startArrowPath(eng::Node& layer, EnemySprite* card, const std::vector<eng::Action*>& legs) {
    const int tag = card->getTag();
    // The arrow must already be a child of the layer at this moment; a card flagged without one
    // just gets no arrow path.
    eng::Node* arrow = card->GetArrowFlg() == 1 ? layer.getChildByTag(tag + kArrowOffset) : nullptr;
    if (!arrow) {
        // The legs belong to this function once it is called. With an arrow the sequence takes
        // them over; without one they are deleted here, as nothing else refers to them.
        for (eng::Action* a : legs) delete a;
        return;
    }
    arrow->runAction(new eng::RepeatForever(new eng::Sequence(legs)))->setTag(tag + kArrowPathOffset);
    arrow->runAction(new eng::RepeatForever(new eng::Animate(eng::AnimationCache::instance().animationByName("NEW_ARROW_DSP"))))
        ->setTag(tag + kArrowAnimationOffset);
}

}  // namespace

// Both paths run the same way; the loop's speeds and pauses make one jump and the other float.
void KelpoPlay::CharactorLoopMoveAndJump(EnemySprite* card, const IdleLoop& loop) {
    card->runAction(new eng::RepeatForever(new eng::Sequence(pathLegs(loop, {0, 0}))))->setTag(kActionPath);
    // A second list is needed because an action cannot serve two nodes. It comes from the same
    // loop, so the arrow keeps the card's timing and its fixed distance.
    startArrowPath(*this, card, pathLegs(loop, arrowOffset(creatureSize())));
}

void KelpoPlay::CharactorLoopMoveAndFuwa(EnemySprite* card, const IdleLoop& loop) {
    CharactorLoopMoveAndJump(card, loop);
}

// -- A saved creature ------------------------------------------------------------------------------

void KelpoPlay::MakeCharactor_NO_EFFECT(int slot, int creature, int paper, int arrow, int face) {
    // Unlike MakeCharactor this plays no sound and no entrance: the card is set up complete and
    // goes straight into its idle loop.
    if (slot < 0 || slot >= kSlotCount || !catalogue_) return;
    if (creature < 0 || creature >= kCreatureCount) {
        eng::logWarn(kLog, "slot %d names creature %d, which does not exist; the slot is left empty", slot, creature);
        return;
    }
    if (getChildByTag(creatureTag(slot))) return;  // already on screen
    const float size = creatureSize();
    // A number outside 0 to 4, such as the -1 of a new creature, means no card. Paper 0 then only
    // gives the sprite a picture, which opacity 0 hides.
    const bool hasCard = paper >= 0 && paper < kPaperCount;
    auto* card = new EnemySprite(paperPicture(hasCard ? paper : 0));
    const eng::Size win{layout_.W, layout_.H};
    eng::Vec2 at{readKey(store(), kUdefSaveX, slot, win), readKey(store(), kUdefSaveY, slot, win)};
    // A stored point outside the area is replaced by a new one near the slot's base. The new point
    // is stored and flushed, so the next rebuild puts the creature in the same place.
    if (!insideSwimmingArea(layout_.creatures, at)) {
        const eng::Vec2 base = layout_.creatures.basePoint[slot];
        const eng::Vec2 fresh{GET_RANDOM_X(base.x), GET_RANDOM_Y(base.y)};
        eng::logWarn(kLog, "slot %d was born at (%g, %g), outside the aquarium: rebuilt at (%.1f, %.1f)", slot, at.x,
                     at.y, fresh.x, fresh.y);
        at = fresh;
        writeKey(store(), kUdefSaveX, slot, at.x);
        writeKey(store(), kUdefSaveY, slot, at.y);
        store().flush();
    }
    const int tag = creatureTag(slot);
    setUpCard(card, slot, creature, at, size);
    card->SetArrowFlg(arrow == 1 ? 1 : 0);
    if (arrow == 1) {
        addChild(card, kZCreatureWithArrow + slot, tag);
        addArrow(this, slot, at, size, 255);
    } else {
        addChild(card, tag, tag);
    }
    addPicture(card, catalogue_->GET_File_NAME_O(creature));
    card->SetUraOmote(face);  // kept, not shown: the aquarium always shows the front
    card->setOpacity(hasCard ? 255 : 0);
    card->SetPaper_Type(hasCard ? paper : -1);
    catch_.creatures.push_back(card);
    catch_.CHARA_DELETE_FLG[slot] = 0;
    // Has to come last: the loop reads the position, paper type and arrow flag and looks up the
    // arrow among the scene's children.
    CharactorLoopAnimation(card);
}
