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
#include "engine/store/UserDefault.h"
#include "game/data/save_keys.h"
#include "game/play/EnemySprite.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/standin_rules.h"
#include "game/title/device_language.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {

// Bounds the paper on both ways in: a new creature draws 0 to 4, and a saved number outside that
// range is treated as having no card.
constexpr int kPaperCount = 5;
constexpr int kPathPoints = 9;  // P0 .. P8; the ninth leg closes the path

std::string paperPicture(int paper) {
    // Paper 3 gives PyPaper1003.png, 15 characters, so 32 leaves ample room, and snprintf would
    // cut a longer name instead of overrunning.
    char name[32];
    std::snprintf(name, sizeof name, "PyPaper10%02d.png", paper);
    return name;
}

constexpr const char* kArrowPicture = "PyNewArrow1000.png";

// Left of and above the creature's position, in proportion to its size: a size of 100 gives 14
// points left and 34 up. Placing the arrow and shifting its path both use this, so the arrow does
// not jump when the path starts.
eng::Vec2 arrowOffset(float size) { return {-0.14f * size, 0.34f * size}; }

}  // namespace

// -- Layout ----------------------------------------------------------------------------------------

// STAND-IN body: the layout arithmetic moves to rules/ with the rules branch.
void KelpoPlay::SerCharactor_BasePoint() {
    LayoutState& l = layout_;
    const float W = l.W, H = l.H;
    // Apart from H, the lengths are shares of the window width, so the layout grows with W.
    const float T = W * 60 / 320;
    const float c = W * 125 / 640;
    const bool fourThree = l.aspect == 1;
    // The 4:3 flag changes e, d and f. With W = 640 they are -2.5, 42.6 and 50 with the flag, and
    // -7.5, 100 and 116 without it.
    const float e = fourThree ? -0.02f * c : -0.06f * c;
    const float d = fourThree ? W * 21.3f / 320 : W * 50 / 320;
    const float f = fourThree ? W * 25 / 320 : W * 116 / 640;
    l.DIN_LAUNCHAR_VSZ = c;
    l.DIN_LAUNCHAR_VST = f + 0.5f * c + e;
    l.footerHeight = f;
    l.swimTop = H - c;
    // For a 640 by 960 window without the flag, c is 125 and DIN_LAUNCHAR_VST is 116 + 62.5 - 7.5
    // = 171, so the swimming band runs from 233.5 up to 835.
    l.swimBottom = l.DIN_LAUNCHAR_VST + 0.5f * c;
    const float u = (H - c) - e - d - T;
    // The grid is a square as wide as the smaller of 96 % of the width and the free height u. In
    // the 640 by 960 window u is 622.5, so v is 614.4 and a cell is 153.6.
    const float v = std::fmin(0.96f * W, u);
    const float centreY = (d + c + e) + 0.5f * u;
    l.cellSide = 0.25f * v;
    // Creatures are larger than their cells, 215.04 against 153.6 in that window, so neighbours
    // may overlap.
    l.size = l.cellSide * (fourThree ? 1.3f : 1.4f);
    for (int s = 0; s < kSlotCount; ++s) {
        // Slots fill rows of four from the left, top row first. Slot 5 is row 1, column 1, with
        // its base at (243.2, 605.55) in the same window.
        const int row = s / 4, column = s % 4;
        l.baseX[s] = (W - v) / 2 + l.cellSide / 2 + l.cellSide * float(column);
        l.baseY[s] = centreY + v / 2 - l.cellSide / 2 - l.cellSide * float(row);
    }
    auto* footer = new eng::Sprite("AllOthFooterBg.png");
    footer->setPosition(0.5f * W, 0.5f * f);
    // Width and height are scaled separately, so the footer always takes the height f: at W = 640
    // with f = 50 the picture keeps its width and is pressed to 0.43 of its height.
    footer->setScale(W / 640, f / 116);
    footer->setOpacity(255);
    addChild(footer, kTagFooter, kTagFooter);
}

// Gives each shared picture a batch node in the scene. The catalogue pointer is not tested, so it
// has to be set before, as does the language used for the last two names.
void KelpoPlay::makeSpriteBatchNode() {
    std::vector<std::string> pictures;
    for (int i = 0; i < kCreatureCount; ++i) pictures.push_back(catalogue_->GET_File_NAME_O(i));
    for (int i = 0; i < kPaperCount; ++i) pictures.push_back(paperPicture(i));
    pictures.push_back(kArrowPicture);
    char name[40];
    for (int i = 0; i < 8; ++i) {
        std::snprintf(name, sizeof name, "PyLevelUp10%02d.png", i);
        // The list stores a copy as a string, so the one buffer can be written again for the next
        // name.
        pictures.push_back(name);
    }
    for (int i = 1; i <= 5; ++i) {
        std::snprintf(name, sizeof name, "PyMyStar100%d.png", i);
        pictures.push_back(name);
    }
    pictures.push_back(languagePicture("PyLevelUpSelect%d100.png", mode_.SETTING_LANG_TYPE));
    pictures.push_back(languagePicture("PyLevelUpSelect%d000.png", mode_.SETTING_LANG_TYPE));
    for (const std::string& picture : pictures) addChild(new eng::SpriteBatchNode(picture));
}

// -- Birth positions and paths (STAND-IN bodies: rules/ holds them once merged) ----------------------

float KelpoPlay::GET_RANDOM_X(float x) {
    const float size = layout_.size;
    // The two numbers are drawn in separate steps because C++ does not fix the order in which
    // function arguments are evaluated; drawn inside the call, m and s could change places.
    const std::uint32_t m = random32(), s = random32();
    // The bound is 0.42 of the size cut to a whole number: 90.3 becomes 90 for a size of 215.04.
    const float v = float(standin::truncated(x) + standin::randomOffset(m, s, standin::truncated(size * 0.42f)));
    // A margin of half a size keeps the creature inside the side edges: from 107.52 to 532.48 with
    // W = 640 and a size of 215.04.
    return standin::clampTo(v, 0.5f * size, layout_.W - 0.5f * size);
}

float KelpoPlay::GET_RANDOM_Y(float y) {
    const float size = layout_.size;
    const std::uint32_t m = random32(), s = random32();
    const float v = float(standin::truncated(y) + standin::randomOffset(m, s, standin::truncated(size * 0.42f)));
    // The band is drawn in by half a size at both ends: 835 and 233.5 become 727.48 and 341.02 for
    // a size of 215.04. The top is tested first, so it wins if the band is lower than one
    // creature.
    if (v > layout_.swimTop - 0.5f * size) return layout_.swimTop - 0.5f * size;
    if (v < layout_.swimBottom + 0.5f * size) return layout_.swimBottom + 0.5f * size;
    return v;
}

float KelpoPlay::GET_RANDOM_RATIO_X_MOVE(float x, float k) {
    const float size = layout_.size;
    const std::uint32_t m = random32(), s = random32();
    // k sets the reach of a step in creature sizes. Both idle loops pass 1.0, so a size of 215.04
    // gives a bound of 215, against 90 at birth.
    const float v = float(standin::truncated(x) + standin::randomOffset(m, s, standin::truncated(k * size)));
    return standin::clampTo(v, 0.5f * size, layout_.W - 0.5f * size);
}

float KelpoPlay::GET_RANDOM_RATIO_Y_MOVE(float y, float k) {
    const float size = layout_.size;
    const std::uint32_t m = random32(), s = random32();
    const float v = float(standin::truncated(y) + standin::randomOffset(m, s, standin::truncated(k * size)));
    // Path points have other margins than birth points: 0.8 of the size under the top and 0.4
    // above the bottom. The example band becomes 319.52 to 662.97, so a creature born near the top
    // sinks on its first leg.
    if (v > layout_.swimTop - 0.8f * size) return layout_.swimTop - 0.8f * size;
    if (v < layout_.swimBottom + 0.4f * size) return layout_.swimBottom + 0.4f * size;
    return v;
}

// -- A new creature --------------------------------------------------------------------------------

void KelpoPlay::MakeCharactor(int slot) {
    if (slot < 0 || slot >= kSlotCount || !catalogue_) return;
    // The tutorial skips the draw and takes creature 0, which also leaves the last-one chance
    // unspent.
    const int creature = mode_.TUTORIAL_MODE_FLG == 1 ? 0 : GeT_REAL_RANDOM_CHARACTOR_NO_FISH();
    const float size = layout_.size;
    const float scale = size / 200;
    const int paper = int(random32() % kPaperCount);
    if (getChildByTag(creatureTag(slot))) return;  // occupied: the draw is spent

    auto* card = new EnemySprite(paperPicture(paper));
    // Braces evaluate from left to right, so x takes its random numbers before y.
    eng::Vec2 at{GET_RANDOM_X(layout_.baseX[slot]), GET_RANDOM_Y(layout_.baseY[slot])};
    if (mode_.TUTORIAL_MODE_FLG == 1) {
        const float W = layout_.W, H = layout_.H;
        // Step 1 shows the creature in the middle. Step 2 spreads them along the middle line: slot
        // 1 at a quarter of the width, slot 2 at half, other slots at three quarters. Other steps
        // keep the random point.
        if (mode_.TUTORIAL_STEP_NO == 1) at = {0.5f * W, 0.5f * H};
        else if (mode_.TUTORIAL_STEP_NO == 2) at = {slot == 1 ? 0.25f * W : slot == 2 ? 0.5f * W : 0.75f * W, 0.5f * H};
    }
    const int tag = creatureTag(slot);
    card->setPosition(at);
    card->setScale(scale);
    card->setRealSize(size, 0.4f * size);
    card->SetNo(slot);
    card->SetANGLE(0);
    card->SetPicNo(creature);
    card->SetLayerNo(tag);
    setOpacityOf(kTagWaitingNotice, 0);
    card->SetPaper_Type(-1);  // a new creature never shows its card

    // Counters 0 and 1 give an arrow, 2 and above give none.
    const int isNew = progress_.SYS_GET_CHARA_DSP_NEW_FLG[creature] < 2 ? 1 : 0;
    card->SetArrowFlg(isNew);
    if (isNew) {
        auto* arrow = new eng::Sprite(kArrowPicture);
        arrow->setPosition(at + arrowOffset(size));
        arrow->setScale(scale);
        arrow->setOpacity(0);
        // The arrow is a sibling of the card; startArrowPath finds it again by this tag, the
        // card's tag plus kArrowOffset.
        addChild(arrow, tag + kArrowOffset, tag + kArrowOffset);
        // The wait equals the 1.2 s of the entrance move, so with an entrance the arrow appears as
        // the card arrives beneath it.
        arrow->runAction(new eng::Sequence({new eng::DelayTime(1.2f), new eng::FadeTo(0.2f, 255)}));
    }
    addChild(card, isNew ? kZCreatureWithArrow + slot : tag, tag);
    // Makes the card's paper invisible; the creature picture added next has its own opacity.
    card->setOpacity(0);

    auto* picture = new eng::Sprite(catalogue_->GET_File_NAME_O(creature));
    picture->setPosition(100, 100);
    picture->setScale(1);
    picture->setOpacity(255);
    card->addChild(picture, kTagCreaturePicture, kTagCreaturePicture);
    card->SetUraOmote(1);
    catch_.creatures.push_back(card);

    // This is the resting point, including a fixed tutorial point. It is stored before
    // CharactorDispAnimation moves the card beyond the edge, so a rebuild finds the creature at
    // its place in the aquarium.
    writeKey(store(), kUdefSaveX, slot, at.x);
    writeKey(store(), kUdefSaveY, slot, at.y);
    store().flush();
    catch_.CHARA_DELETE_FLG[slot] = 0;
    CharactorDispAnimation(card);
    Save_Born_Charactor(slot, creature, card->GetPaper_Type(), card->GetArrowFlg(), card->GetUraOmote());
}

void KelpoPlay::PlayBORNSound() {
    // The same flag drops the timed entrance in CharactorDispAnimation, so a creature born without
    // this sound also starts its idle loop at once.
    if (spawn_.ANDROID_SE_SOUND_SKIP_FLG == 0) playEffect("button14.mp3");
}

void KelpoPlay::CharactorDispAnimation(EnemySprite* card) {
    PlayBORNSound();
    const float size = layout_.size;
    const float s = size / 200;
    const eng::Vec2 at = card->getPosition();
    // c runs from 0.005 to 0.5 in steps of 0.005, so the card starts at most half a size above or
    // below its goal; a second draw picks the side. A remainder of 99 gives 0.5, or 107.52 points
    // for a size of 215.04.
    const float c = float(random32() % 100 + 1) / 200;
    const float dy = random32() % 2 == 1 ? -c * size : c * size;
    // One full size beyond the right edge, so the card is out of sight at first. The goal was read
    // before this line, as the position is now overwritten.
    card->setPosition(layout_.W + size, at.y + dy);
    // Six steps of 0.2 s last 1.2 s, as long as the move, and the last one returns to the plain
    // scale s.
    card->runAction(new eng::Sequence({
        new eng::ScaleTo(0.2f, 0.86f * s, 1.14f * s),
        new eng::ScaleTo(0.2f, 1.14f * s, 0.86f * s),
        new eng::ScaleTo(0.2f, 0.86f * s, 1.14f * s),
        new eng::ScaleTo(0.2f, 1.14f * s, 0.86f * s),
        new eng::ScaleTo(0.2f, 0.86f * s, 1.14f * s),
        new eng::ScaleTo(0.2f, s, s),
    }));
    // The idle loop takes the card's current position as P0 of its path, so here it starts after
    // the move and the pause, 1.5 s in.
    if (spawn_.ANDROID_SE_SOUND_SKIP_FLG == 0) {
        card->runAction(new eng::Sequence({
            new eng::MoveTo(1.2f, at),
            new eng::DelayTime(0.3f),
            new eng::CallFuncN([this](eng::Node* node) { callfuncN_CharactorLoopAnimation(node); }),
        }))->setTag(kActionEntrance);
    } else {
        CharactorLoopAnimation(card);  // its first path leg brings it in
    }
}

// -- Idle loop -------------------------------------------------------------------------------------

void KelpoPlay::callfuncN_CharactorLoopAnimation(eng::Node* node) {
    if (auto* card = dynamic_cast<EnemySprite*>(node)) CharactorLoopAnimation(card);
}

void KelpoPlay::CharactorLoopAnimation(EnemySprite* card) {
    const float s = layout_.size / 200;
    // Paper type -1, a creature without a card, gets the quick wobble and long rests; one with a
    // card floats slowly with short pauses. The type must be set before this call.
    if (card->GetPaper_Type() == -1) {
        card->runAction(new eng::RepeatForever(new eng::Sequence({
            new eng::ScaleTo(0.3f, s, 1.1f * s),
            new eng::ScaleTo(0.3f, 1.1f * s, s),
        })));
        // Whole degrees from 0 to 5; with 0 the creature does not swing.
        const float a = float(random32() % 6);
        card->runAction(new eng::RepeatForever(new eng::Sequence({
            new eng::RotateTo(0.8f, -a),
            new eng::RotateTo(0.8f, a),
        })))->setTag(kActionSwing);
        CharactorLoopMoveAndJump(card);
    } else {
        static const float kWobbleSeconds[4] = {2.8f, 3.2f, 3.6f, 4.0f};
        // The two lowest bits give an index of 0 to 3, so one full wobble lasts 2.8 to 4 s.
        const float t = kWobbleSeconds[random32() & 3];
        card->runAction(new eng::RepeatForever(new eng::Sequence({
            new eng::ScaleTo(t / 2, 0.98f * s, 1.02f * s),
            new eng::ScaleTo(t / 2, 1.02f * s, 0.98f * s),
        })));
        // Angles from 5 to 10 degrees. The time grows with the angle, so each swing from side to
        // side turns at 10 degrees per second: 10 degrees to either side take 2 s.
        const float a = float(random32() % 6 + 5);
        card->runAction(new eng::RepeatForever(new eng::Sequence({
            new eng::RotateTo(a / 5, -a),
            new eng::RotateTo(a / 5, a),
        })))->setTag(kActionSwing);
        CharactorLoopMoveAndFuwa(card);
    }
}

namespace {

// The closed path's nine points and legs, drawn once per creature; the pause after each leg
// comes from `pause`.
struct Path {
    std::array<eng::Vec2, kPathPoints> points;
    // Entry k of seconds and pauses belongs to the leg that leaves point k.
    std::array<float, kPathPoints> seconds;
    std::array<float, kPathPoints> pauses;
};

// Makes new actions on each call, nine moves each followed by its pause, and the caller must pass
// all 18 on or delete them. It is called once for the card and once, shifted, for the arrow.
std::vector<eng::Action*> pathLegs(const Path& path, eng::Vec2 shift) {
    std::vector<eng::Action*> legs;
    for (int k = 0; k < kPathPoints; ++k) {
        // The remainder closes the path: leg 8 goes to point (8 + 1) % 9 = 0, so the repeat starts
        // without a jump.
        const eng::Vec2 to = path.points[(k + 1) % kPathPoints];
        legs.push_back(new eng::MoveTo(path.seconds[k], to + shift));
        legs.push_back(new eng::DelayTime(path.pauses[k]));
    }
    return legs;
}

}  // namespace

// Takes over the legs in both cases: the arrow's sequence receives them, or they are deleted when
// the card has no arrow. The caller must not use them afterwards, and the arrow has to be in the
// scene before the call.
void KelpoPlay::startArrowPath(EnemySprite* card, const std::vector<eng::Action*>& legs) {
    const int tag = card->getTag();
    eng::Node* arrow = card->GetArrowFlg() == 1 ? getChildByTag(tag + kArrowOffset) : nullptr;
    if (!arrow) {
        for (eng::Action* a : legs) delete a;
        return;
    }
    arrow->runAction(new eng::RepeatForever(new eng::Sequence(legs)))->setTag(tag + kArrowPathOffset);
    arrow->runAction(new eng::RepeatForever(new eng::Animate(eng::AnimationCache::instance().animationByName("NEW_ARROW_DSP"))))
        ->setTag(tag + kArrowAnimationOffset);
}

namespace {

// Draws a random walk: each point starts from the one before, so the path can wander away from its
// beginning. Random numbers are used for x then y of P1 to P8, and after that for the nine pauses;
// changing that order changes the paths for a given sequence.
template <class NextX, class NextY, class Pause>
Path drawPath(eng::Vec2 start, float speed, NextX nextX, NextY nextY, Pause pause) {
    Path path;
    path.points[0] = start;
    for (int k = 1; k < kPathPoints; ++k) {
        const float x = nextX(path.points[k - 1].x);
        path.points[k] = {x, nextY(path.points[k - 1].y)};
    }
    for (int k = 0; k < kPathPoints; ++k) {
        const eng::Vec2 a = path.points[k], b = path.points[(k + 1) % kPathPoints];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // Time follows length, so the speed is the same on each leg: at 53.76 points per second a
        // leg of 107.52 takes 2 s. A speed of zero gives zero seconds instead of a division by
        // zero.
        path.seconds[k] = speed > 0 ? length / speed : 0;
    }
    for (int k = 0; k < kPathPoints; ++k) path.pauses[k] = pause();
    return path;
}

}  // namespace

void KelpoPlay::CharactorLoopMoveAndJump(EnemySprite* card) {
    // A quarter of the size per second, then a rest of 2.0 to 6.9 s: the remainder 0 to 49 plus
    // 20, in tenths.
    const Path path = drawPath(
        card->getPosition(), 0.25f * layout_.size, [this](float x) { return GET_RANDOM_RATIO_X_MOVE(x, 1.0f); },
        [this](float y) { return GET_RANDOM_RATIO_Y_MOVE(y, 1.0f); },
        [this] { return float(random32() % 50 + 20) / 10; });
    card->runAction(new eng::RepeatForever(new eng::Sequence(pathLegs(path, {0, 0}))))->setTag(kActionPath);
    // Built from the same Path, so the arrow's points, times and pauses match the card's, shifted
    // by the arrow's offset.
    startArrowPath(card, pathLegs(path, arrowOffset(layout_.size)));
}

void KelpoPlay::CharactorLoopMoveAndFuwa(EnemySprite* card) {
    // Slower than the other loop, a sixth of the size per second, but with pauses of just 0.2 to
    // 0.5 s, so the card seems to drift almost without stopping.
    const Path path = drawPath(
        card->getPosition(), layout_.size / 6, [this](float x) { return GET_RANDOM_RATIO_X_MOVE(x, 1.0f); },
        [this](float y) { return GET_RANDOM_RATIO_Y_MOVE(y, 1.0f); },
        [this] { return float((random32() & 3) + 2) / 10; });
    card->runAction(new eng::RepeatForever(new eng::Sequence(pathLegs(path, {0, 0}))))->setTag(kActionPath);
    startArrowPath(card, pathLegs(path, arrowOffset(layout_.size)));
}

// -- A saved creature ------------------------------------------------------------------------------

void KelpoPlay::MakeCharactor_NO_EFFECT(int slot, int creature, int paper, int arrow, int face) {
    if (slot < 0 || slot >= kSlotCount || !catalogue_) return;
    if (creature < 0 || creature >= kCreatureCount) {
        eng::logWarn(kLog, "slot %d names creature %d, which does not exist; the slot is left empty", slot, creature);
        return;
    }
    if (getChildByTag(creatureTag(slot))) return;  // already on screen
    const float size = layout_.size;
    const float scale = size / 200;
    // A saved number outside 0 to 4 means no card; paper 0 then merely gives the sprite a picture,
    // hidden by the opacity below.
    const bool hasCard = paper >= 0 && paper < kPaperCount;
    auto* card = new EnemySprite(paperPicture(hasCard ? paper : 0));
    const eng::Size win{layout_.W, layout_.H};
    const eng::Vec2 at{readKey(store(), kUdefSaveX, slot, win), readKey(store(), kUdefSaveY, slot, win)};
    const int tag = creatureTag(slot);
    card->setPosition(at);
    card->setScale(scale);
    card->setRealSize(size, 0.4f * size);
    card->SetNo(slot);
    card->SetANGLE(0);
    card->SetPicNo(creature);
    card->SetLayerNo(tag);
    card->SetArrowFlg(arrow == 1 ? 1 : 0);
    // The arrow is shown at full opacity at once, since a rebuilt creature has no entrance to wait
    // for.
    if (arrow == 1) {
        addChild(card, kZCreatureWithArrow + slot, tag);
        auto* sprite = new eng::Sprite(kArrowPicture);
        sprite->setPosition(at + arrowOffset(size));
        sprite->setScale(scale);
        sprite->setOpacity(255);
        addChild(sprite, tag + kArrowOffset, tag + kArrowOffset);
    } else {
        addChild(card, tag, tag);
    }
    auto* picture = new eng::Sprite(catalogue_->GET_File_NAME_O(creature));
    picture->setPosition(100, 100);
    picture->setScale(1);
    picture->setOpacity(255);
    card->addChild(picture, kTagCreaturePicture, kTagCreaturePicture);
    card->SetUraOmote(face);  // kept, not shown: the aquarium always shows the front
    card->setOpacity(hasCard ? 255 : 0);
    card->SetPaper_Type(hasCard ? paper : -1);
    catch_.creatures.push_back(card);
    catch_.CHARA_DELETE_FLG[slot] = 0;
    // The last step, because the loop depends on the position, the paper type, the arrow flag and
    // the arrow already being in the scene.
    CharactorLoopAnimation(card);
}
