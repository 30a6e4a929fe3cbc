// KelpoPlay catching: every touch position is tested against every creature, from the last made
// to the first; a creature under it is caught (once), gives its points, is marked collected and
// flies off, and its slot's timer starts again when the flight ends; its points go to the
// level-up (levelup_panel.cpp). Also the new marks and the creature draw.
#include "engine/actions/Actions.h"
#include "engine/core/Touch.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/UserDefault.h"
#include "game/data/collection.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/play/rules/catch_flight.h"
#include "game/play/rules/sound_skip.h"
#include "game/play/rules/tutorial_steps.h"
#include "game/ui/EnemySprite.h"
#include "game/ui/nodes.h"

using namespace kelpo;
using namespace kelpo::play;

// -- Touches ---------------------------------------------------------------------------------------

// Every creature under the finger that is not already being caught, from the last made to the
// first; the picture-book button's hit area gets `onBookButton` instead.
template <class BookButton>
void KelpoPlay::touchCreatures(eng::Vec2 at, BookButton onBookButton) {
    const std::vector<EnemySprite*> list = catch_.creatures;  // a catch may change the list
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        EnemySprite* sprite = *it;
        const int tag = sprite->getTag();
        if (tag == kTagBookHitArea) {
            if (bookButtonActive(mode_.TUTORIAL_STEP_NO)) onBookButton(sprite->isTouchPoint(at));
        } else if (isCreatureTag(tag)) {
            const int slot = tag - kTagCreatureFirst;
            if (sprite->isTouchPoint(at) && catch_.CHARA_DELETE_FLG[slot] == 0) {
                catch_.CHARA_DELETE_FLG[slot] = 1;
                DeleteCharactor(slot, sprite);
            }
        }
    }
}

bool KelpoPlay::onTouchBegan(eng::Touch& touch) {
    touchCreatures(touch.getLocation(), [this](bool inside) {
        if (!inside) return;
        catch_.ZUKAN_TOUCH_FLG = 1;
        ChangeZukanImageGray();
    });
    return true;
}

void KelpoPlay::onTouchMoved(eng::Touch& touch) {
    touchCreatures(touch.getLocation(), [this](bool inside) {
        if (inside || catch_.ZUKAN_TOUCH_FLG != 1) return;
        catch_.ZUKAN_TOUCH_FLG = 0;
        ChangeZukanImageNormal();
    });
}

void KelpoPlay::onTouchEnded(eng::Touch& touch) {
    const eng::Vec2 at = touch.getLocation();
    for (EnemySprite* sprite : std::vector<EnemySprite*>(catch_.creatures)) {
        if (sprite->getTag() != kTagBookHitArea || !bookButtonActive(mode_.TUTORIAL_STEP_NO)) continue;
        if (sprite->isTouchPoint(at) && catch_.ZUKAN_TOUCH_FLG == 1) PushUpZukanBTN();
        else ChangeZukanImageNormal();
        catch_.ZUKAN_TOUCH_FLG = 0;
    }
}

void KelpoPlay::onTouchCancelled(eng::Touch& touch) { (void)touch; }

// -- The catch -------------------------------------------------------------------------------------

void KelpoPlay::DeleteCharactor(int slot, EnemySprite* card) {
    eng::logDebug(kLog, "catch: slot %d, creature %d", slot, card->GetPicNo());
    PlaySWIPESound();
    LEVELUP_POINT_CONTROL(card);
    card->stopActionByTag(kActionPath);
    card->stopActionByTag(kActionPathSpare);
    card->stopActionByTag(kActionSwing);
    if (card->GetArrowFlg() == 1) removeArrowOf(card);
    const int creature = card->GetPicNo();
    if (progress_.SYS_GET_CHARA_DSP_NEW_FLG[creature] == kNewNeverCaught) {
        progress_.SYS_GET_CHARA_DSP_NEW_FLG[creature] = kNewUnseen;
        progress_.bookNewFlag = 1;
        if (getChildByTag(kTagBookNewBadge) && mode_.TUTORIAL_MODE_FLG != 1) {
            ZUKAN_NEW_MARK_POP_ANIMATION();
            ZukanNewSound();
        }
    }
    card->stopAllActions();

    const CatchFlight flight = catchFlightFrom(card->getPosition(), layout_.H, creatureSize(), creatureSize() / 200);
    card->runAction(new eng::RotateTo(flight.rotateSeconds, flight.rotateDegrees));
    card->runAction(new eng::Sequence({
        new eng::ScaleTo(flight.stretch[0].seconds, flight.stretch[0].scaleX, flight.stretch[0].scaleY),
        new eng::ScaleTo(flight.stretch[1].seconds, flight.stretch[1].scaleX, flight.stretch[1].scaleY),
    }));
    card->runAction(new eng::Sequence({
        new eng::MoveTo(flight.seconds, flight.target),
        new eng::CallFuncN([this, slot](eng::Node* node) { CallbackDeleteCharactorinfo(node, slot); }),
    }));
}

void KelpoPlay::CallbackDeleteCharactorinfo(eng::Node* node, int slot) {
    auto* card = dynamic_cast<EnemySprite*>(node);
    if (!card || slot < 0 || slot >= kSlotCount) return;
    const int creature = card->GetPicNo();
    removeFromCreatureList(card);
    card->removeFromParent();
    if (Check_Now_exist_Charactor_Num() == 0 && mode_.TUTORIAL_MODE_FLG != 1) {
        eng::logDebug(kLog, "the last creature has left: waiting notice shown");
        kelpo::setOpacityOf(this, kTagWaitingNotice, 255);
    }
    RENEW_CHARACTOR_SAVE_INFO(creature);
    SwipeControll(slot, creature);
    CheckLastOneCharactor();
    if (mode_.TUTORIAL_MODE_FLG != 1) {
        spawn_.timers.countDownTimer[slot] = kRearm;
        spawn_.timers.countDownSta[slot] = 0;
        spawn_.timers.fireFlag[slot] = 0;
        catch_.CHARA_DELETE_FLG[slot] = 0;
        Save_Born_Charactor_Delete(slot);
        // The emptied record is made durable with the catch: a creature caught just before the
        // process ends must not come back.
        store().flush();
    } else {
        catch_.CHARA_DELETE_FLG[slot] = 0;
        if (mode_.TUTORIAL_STEP_NO == 1) TUTORIAL_STEP_2();
        else if (mode_.TUTORIAL_STEP_NO == 2) TUTORIAL_STEP_3();
    }
}

void KelpoPlay::RENEW_CHARACTOR_SAVE_INFO(int creature) {
    // The new mark set at the touch is lost when the picture book was opened (and its marks read
    // back) while the creature was still flying; a caught creature must not be stored as never
    // caught, or the book never offers it and the game cannot be completed.
    if (progress_.SYS_GET_CHARA_DSP_NEW_FLG[creature] == kNewNeverCaught) {
        progress_.SYS_GET_CHARA_DSP_NEW_FLG[creature] = kNewUnseen;
        progress_.bookNewFlag = 1;
        if (mode_.TUTORIAL_MODE_FLG != 1) kelpo::setOpacityOf(this, kTagBookNewBadge, 255);
    }
    progress_.SYS_GET_CHARA_GET_FLG[creature] = 1;
    progress_.collectedCount = caughtCount(progress_.SYS_GET_CHARA_GET_FLG);
    progress_.SYS_GET_CHARA_COMP_RARIO = completionPercent(progress_.collectedCount);
    SetZPercentLabel(progress_.SYS_GET_CHARA_COMP_RARIO);
    writeKey(store(), kSysGetCharaGetFlg, creature, 1);
    writeKey(store(), kSysGetCharaDspNewFlg, creature, progress_.SYS_GET_CHARA_DSP_NEW_FLG[creature]);
    writeKey(store(), kSysGetCharaCompRario, progress_.SYS_GET_CHARA_COMP_RARIO);
}

void KelpoPlay::SwipeControll(int slot, int creature) {
    (void)slot;
    (void)creature;
    store().flush();
}

// -- Arrows and counts -----------------------------------------------------------------------------

void KelpoPlay::removeArrowOf(EnemySprite* card) {
    const int tag = card->getTag();
    eng::Node* arrow = getChildByTag(tag + kArrowOffset);
    if (!arrow) return;
    arrow->stopActionByTag(tag + kArrowPathOffset);
    arrow->stopActionByTag(tag + kArrowAnimationOffset);
    arrow->removeFromParent();
}

void KelpoPlay::DELETE_ALREADY_ARROW_CHARACTOR() {
    bool removed = false;
    for (EnemySprite* card : catch_.creatures) {
        if (!isCreatureTag(card->getTag()) || card->GetArrowFlg() != 1) continue;
        if (!getChildByTag(card->getTag() + kArrowOffset)) continue;
        if (progress_.SYS_GET_CHARA_DSP_NEW_FLG[card->GetPicNo()] != kNewViewed) continue;
        removeArrowOf(card);
        card->SetArrowFlg(0);
        removed = true;
    }
    if (removed) store().flush();
}

int KelpoPlay::CheckExist_Sakana() { return Check_Now_exist_Charactor_Num() > 0 ? 1 : 0; }

int KelpoPlay::Check_Now_exist_Charactor_Num() {
    int n = 0;
    for (EnemySprite* card : catch_.creatures) n += isCreatureTag(card->getTag()) ? 1 : 0;
    return n;
}

// -- New marks -------------------------------------------------------------------------------------

void KelpoPlay::ZUKAN_NEW_MARK_POP_ANIMATION() {
    eng::Node* badge = getChildByTag(kTagBookNewBadge);
    if (!badge) return;
    const float b = badge->getScaleX();
    badge->setOpacity(255);
    badge->runAction(new eng::Sequence({
        new eng::ScaleTo(0.08f, b),
        new eng::ScaleTo(0.08f, 1.8f * b),
        new eng::ScaleTo(0.08f, 0.8f * b),
        new eng::ScaleTo(0.08f, 1.8f * b),
        new eng::ScaleTo(0.08f, b),
    }));
}
