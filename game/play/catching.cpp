// KelpoPlay catching: every touch position is tested against every creature, from the last made
// to the first; a creature under it is caught (once), gives its points, is marked collected and
// flies off, and its slot's timer starts again when the flight ends. Also the points total, the
// new marks and the creature draw.
#include "engine/actions/Actions.h"
#include "engine/core/Touch.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/data/candidate_rule.h"
#include "game/data/save_keys.h"
#include "game/play/EnemySprite.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/standin_rules.h"

using namespace kelpo;
using namespace kelpo::play;

// -- Touches ---------------------------------------------------------------------------------------

namespace {

// The picture-book button reacts only once the tutorial has passed its first steps.
bool bookButtonActive(const ModeState& mode) { return mode.TUTORIAL_STEP_NO > 2; }

}  // namespace

bool KelpoPlay::onTouchBegan(eng::Touch& touch) {
    const eng::Vec2 at = touch.getLocation();
    const std::vector<EnemySprite*> list = catch_.creatures;  // a catch may change the list
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        EnemySprite* sprite = *it;
        const int tag = sprite->getTag();
        if (tag == kTagBookHitArea) {
            if (bookButtonActive(mode_) && sprite->isTouchPoint(at)) {
                catch_.ZUKAN_TOUCH_FLG = 1;
                ChangeZukanImageGray();
            }
        } else if (isCreatureTag(tag)) {
            const int slot = tag - kTagCreatureFirst;
            if (sprite->isTouchPoint(at) && catch_.CHARA_DELETE_FLG[slot] == 0) {
                catch_.CHARA_DELETE_FLG[slot] = 1;
                DeleteCharactor(slot, sprite);
            }
        }
    }
    return true;
}

void KelpoPlay::onTouchMoved(eng::Touch& touch) {
    const eng::Vec2 at = touch.getLocation();
    const std::vector<EnemySprite*> list = catch_.creatures;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        EnemySprite* sprite = *it;
        const int tag = sprite->getTag();
        if (tag == kTagBookHitArea) {
            if (bookButtonActive(mode_) && catch_.ZUKAN_TOUCH_FLG == 1 && !sprite->isTouchPoint(at)) {
                catch_.ZUKAN_TOUCH_FLG = 0;
                ChangeZukanImageNormal();
            }
        } else if (isCreatureTag(tag)) {
            const int slot = tag - kTagCreatureFirst;
            if (sprite->isTouchPoint(at) && catch_.CHARA_DELETE_FLG[slot] == 0) {
                catch_.CHARA_DELETE_FLG[slot] = 1;
                DeleteCharactor(slot, sprite);
            }
        }
    }
}

void KelpoPlay::onTouchEnded(eng::Touch& touch) {
    const eng::Vec2 at = touch.getLocation();
    for (EnemySprite* sprite : std::vector<EnemySprite*>(catch_.creatures)) {
        if (sprite->getTag() != kTagBookHitArea || !bookButtonActive(mode_)) continue;
        if (sprite->isTouchPoint(at) && catch_.ZUKAN_TOUCH_FLG == 1) PushUpZukanBTN();
        else ChangeZukanImageNormal();
        catch_.ZUKAN_TOUCH_FLG = 0;
    }
}

void KelpoPlay::onTouchCancelled(eng::Touch& touch) { (void)touch; }

// -- The catch -------------------------------------------------------------------------------------

void KelpoPlay::DeleteCharactor(int slot, EnemySprite* card) {
    PlaySWIPESound();
    LEVELUP_POINT_CONTROL(card);
    card->stopActionByTag(kActionPath);
    card->stopActionByTag(kActionPathSpare);
    card->stopActionByTag(kActionSwing);
    if (card->GetArrowFlg() == 1) removeArrowOf(card);
    const int creature = card->GetPicNo();
    if (progress_.SYS_GET_CHARA_DSP_NEW_FLG[creature] == 0) {
        progress_.SYS_GET_CHARA_DSP_NEW_FLG[creature] = 1;
        progress_.bookNewFlag = 1;
        if (getChildByTag(kTagBookNewBadge) && mode_.TUTORIAL_MODE_FLG != 1) {
            ZUKAN_NEW_MARK_POP_ANIMATION();
            ZukanNewSound();
        }
    }
    card->stopAllActions();

    const float s = layout_.size / 200;
    const float H = layout_.H;
    const eng::Vec2 at = card->getPosition();
    const float seconds = H > 0 && at.y < H ? (H - at.y) / (H / 1.3f) : 0;
    card->runAction(new eng::RotateTo(0.2f, 90));
    card->runAction(new eng::Sequence({new eng::ScaleTo(0.2f, 0.8f * s, 1.2f * s), new eng::ScaleTo(0.2f, 1.3f * s, 0.8f * s)}));
    card->runAction(new eng::Sequence({
        new eng::MoveTo(seconds, {at.x, H + layout_.size}),
        new eng::CallFuncN([this, slot](eng::Node* node) { CallbackDeleteCharactorinfo(node, slot); }),
    }));
}

void KelpoPlay::CallbackDeleteCharactorinfo(eng::Node* node, int slot) {
    auto* card = dynamic_cast<EnemySprite*>(node);
    if (!card || slot < 0 || slot >= kSlotCount) return;
    const int creature = card->GetPicNo();
    removeFromCreatureList(card);
    card->removeFromParent();
    if (Check_Now_exist_Charactor_Num() == 0 && mode_.TUTORIAL_MODE_FLG != 1) setOpacityOf(kTagWaitingNotice, 255);
    RENEW_CHARACTOR_SAVE_INFO(creature);
    SwipeControll(slot, creature);
    CheckLastOneCharactor();
    if (mode_.TUTORIAL_MODE_FLG != 1) {
        spawn_.COUNT_DOWN_TIMER[slot] = -1;
        spawn_.COUNT_DOWN_STA[slot] = 0;
        spawn_.COUNT_DOWN_FIRE_FLG[slot] = 0;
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
    progress_.SYS_GET_CHARA_GET_FLG[creature] = 1;
    int collected = 0;
    for (int flag : progress_.SYS_GET_CHARA_GET_FLG) collected += flag == 1 ? 1 : 0;
    progress_.collectedCount = collected;
    progress_.SYS_GET_CHARA_COMP_RARIO = standin::completionPercent(collected);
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
        if (progress_.SYS_GET_CHARA_DSP_NEW_FLG[card->GetPicNo()] != 2) continue;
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

// -- Points ----------------------------------------------------------------------------------------

int KelpoPlay::CalcThisLevel_MY_POINT(int points, int mainLevel) {
    return standin::pointsInLevel(points, mainLevel, balance_.NEX_LEVEL_NEED_POINT_TABLE);
}

namespace {

// Sums that stay inside an int: a damaged total must not overflow.
int addPoints(int total, int add) {
    const long long sum = (long long)total + add;
    return sum > 2147483647LL ? 2147483647 : sum < -2147483647LL ? -2147483647 : int(sum);
}

}  // namespace

void KelpoPlay::LEVELUP_POINT_CONTROL(EnemySprite* card) {
    if (progress_.LEVEL_UP_EVT_LOCK == 1) return;
    const int creature = card->GetPicNo();
    progress_.SYS_CTRL_NOW_MY_POINT = addPoints(progress_.SYS_CTRL_NOW_MY_POINT, balance_.SYS_GET_CHARA_POINT[creature]);
    LEVELUP_POINT_CONTROL_POINT_LOOP();
}

void KelpoPlay::LEVELUP_POINT_CONTROL_POINT(int bonus) {
    if (progress_.LEVEL_UP_EVT_LOCK == 1) return;
    progress_.SYS_CTRL_NOW_MY_POINT = addPoints(progress_.SYS_CTRL_NOW_MY_POINT, bonus);
    LEVELUP_POINT_CONTROL_POINT_LOOP();
    if (progress_.LEVEL_UP_EVT_LOCK != 1) playEffect("one23.mp3");
}

void KelpoPlay::LEVELUP_POINT_CONTROL_POINT_LOOP() {
    if (progress_.LEVEL_UP_EVT_LOCK == 1) return;
    if (progress_.SYS_CTRL_MAIN_LVL <= 8) {
        const int p = CalcThisLevel_MY_POINT(progress_.SYS_CTRL_NOW_MY_POINT, progress_.SYS_CTRL_MAIN_LVL);
        const int need = progress_.NEX_LEVEL_NEED_POINT;
        if (p >= need) {
            progress_.LEVEL_UP_EVT_LOCK = 1;
            Make_LEVELUP_UI();
            SetCPointLabel(need, need);
        } else {
            SetCPointLabel(p, need);
        }
    }
    writeKey(store(), kSysCtrlNowMyPoint, progress_.SYS_CTRL_NOW_MY_POINT);
    store().flush();
}

// -- The creature draw and the last-one rule (STAND-IN bodies: rules/ holds them once merged) --------

int KelpoPlay::GeT_REAL_RANDOM_CHARACTOR_NO_FISH() {
    ProgressState& p = progress_;
    if (p.SYS_CTRL_SPEED_LVL + p.SYS_CTRL_RARE_LVL == 10 && p.LAST_ONE_CHARA_CHEET_FLG == 1 &&
        mode_.SYS_GAME_ALL_CLEAR_FLG == 0) {
        for (int i = 0; i < kCreatureCount; ++i) {
            if (p.SYS_GET_CHARA_GET_FLG[i] != 0) continue;
            p.LAST_ONE_CHARA_CHEET_FLG = 2;
            writeKey(store(), kLastOneCharaCheetFlg, 2);
            store().flush();
            return i;
        }
    }
    auto candidate = [&](int i) {
        return canAppear({balance_.SYS_GET_CHARA_RARE_STAR[i], balance_.SYS_GET_CHARA_APPEAR_SPEED[i]},
                         {p.SYS_CTRL_SPEED_LVL, p.SYS_CTRL_RARE_LVL});
    };
    std::uint32_t sum = 0;
    for (int i = 0; i < kCreatureCount; ++i)
        if (candidate(i)) sum += std::uint32_t(balance_.SYS_GET_CHARA_SHUTUGEN_KAKURITSU[i]);
    if (sum == 0) return 0;
    const std::uint32_t r = random32() % sum;
    int collected = 0;
    for (int flag : p.SYS_GET_CHARA_GET_FLG) collected += flag == 1 ? 1 : 0;
    std::uint32_t running = 0;
    for (int i = 0; i < kCreatureCount; ++i) {
        if (!candidate(i)) continue;
        running += std::uint32_t(balance_.SYS_GET_CHARA_SHUTUGEN_KAKURITSU[i]);
        if (r < running) return i == 30 && collected != 30 && mode_.SYS_GAME_ALL_CLEAR_FLG == 0 ? 0 : i;
    }
    return 0;
}

void KelpoPlay::CheckLastOneCharactor() {
    ProgressState& p = progress_;
    if (p.LAST_ONE_CHARA_CHEET_FLG != 0) return;
    int collected = 0;
    for (int flag : p.SYS_GET_CHARA_GET_FLG) collected += flag == 1 ? 1 : 0;
    if (collected != 30) return;
    const int now = nowSeconds();
    if (p.LAST_ONE_CHARA_START_TIME == 0) {
        p.LAST_ONE_CHARA_START_TIME = now;
        writeKey(store(), kLastOneCharaStartTime, now);
    } else if (std::int64_t(now) - p.LAST_ONE_CHARA_START_TIME > 86399) {
        p.LAST_ONE_CHARA_CHEET_FLG = 1;
        writeKey(store(), kLastOneCharaCheetFlg, 1);
        store().flush();
    }
}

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
