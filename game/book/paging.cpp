// KelpoZukan paging: the arrow handlers, page and creature jumps with their wrap-arounds, the
// scroll lock and the NEW update of a creature reached with the arrows. The moves themselves
// are rules/paging.h.
#include "engine/actions/Actions.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/store/UserDefault.h"
#include "game/book/KelpoZukan.h"
#include "game/book/book_actions.h"
#include "game/book/zukan_tags.h"
#include "game/data/save_keys.h"
#include "game/ui/nodes.h"

namespace {

constexpr int kStripStepActionTag = 7101;  // the delayed second leg of a wrap
constexpr int kUnlockActionTag = 7102;

// Strip position p shows at content offset (-p × W, 0).
void setStrip(eng::ScrollView* strip, int position, float width, float seconds) {
    // A positive time scrolls and zero jumps at once. Position 2 with W = 640 is offset -1280.
    if (!strip) return;
    const eng::Vec2 offset{-float(position) * width, 0};
    if (seconds > 0)
        strip->setContentOffsetInDuration(offset, seconds);
    else
        strip->setContentOffset(offset, false);
}

}  // namespace

void KelpoZukan::PushUpFFBTN() {
    pressArrow(kelpo::ArrowDirection::Forward, kelpo::kZkTagRightArrow, kelpo::kZkTagRightArrowGrey,
               kelpo::kZkTagRightLabel);
}

void KelpoZukan::PushUpRRBTN() {
    pressArrow(kelpo::ArrowDirection::Back, kelpo::kZkTagLeftArrow, kelpo::kZkTagLeftArrowGrey, kelpo::kZkTagLeftLabel);
}

void KelpoZukan::pressArrow(kelpo::ArrowDirection direction, int arrowTag, int greyTag, int labelTag) {
    // The grey arrow is restored before the lock test, so a press that is ignored during a running
    // scroll does not leave it grey.
    pressArrowFeedback(arrowTag, greyTag, false);
    if (paging_.paging.scrollLock) return;
    playEffect("button16.mp3");
    const float s = layout_.u / 124;
    kelpo::runOnChild(this, labelTag, kelpo::pressPulse(s, s));
    const bool forward = direction == kelpo::ArrowDirection::Forward;
    if (paging_.paging.view == kelpo::BookView::Page)
        forward ? FF_PAGE_JUMP() : RR_PAGE_JUMP();
    else
        forward ? FF_PANEL_CHARA_JUMP() : RR_PANEL_CHARA_JUMP();
}

// A move has one leg, or two when it wraps: scroll to first, jump unseen to jumpTo, then scroll to
// target. The jump and the unlock are timed by actions on this node, not by the strip reporting
// that it has finished.
void KelpoZukan::runStripMove(eng::ScrollView* strip, const kelpo::StripMove& move, bool creatures) {
    const float W = layout_.W;
    // Creature moves go through SetCharaPanelNoAnimation, which also prepares the hint and the
    // video button. Page moves need only the strip.
    auto scrollTo = [this, strip, creatures, W](int position, float seconds) {
        if (creatures)
            SetCharaPanelNoAnimation(position, seconds);
        else
            setStrip(strip, position, W, seconds);
    };
    scrollTo(move.first, move.firstSeconds);
    if (move.wraps) {
        // The callback runs after firstSeconds, when the caller's move no longer exists, so the
        // lambda holds copies of move and scrollTo.
        auto* second = new eng::Sequence({
            new eng::DelayTime(move.firstSeconds),
            new eng::CallFunc([strip, move, W, scrollTo] {
                // The jump calls setStrip directly, even for creatures, so the video button is not
                // faded in for a position that is only passed through.
                setStrip(strip, move.jumpTo, W, 0);
                scrollTo(move.target, move.secondSeconds);
            }),
        });
        second->setTag(kStripStepActionTag);
        runAction(second);
    }
    auto* unlock = new eng::Sequence({
        new eng::DelayTime(move.unlockAfter),
        new eng::CallFunc([this] { callfuncN_AFTER_SCROLL_LOCK_OFF(); }),
    });
    unlock->setTag(kUnlockActionTag);
    runAction(unlock);
}

void KelpoZukan::FF_PAGE_JUMP() { pageJump(kelpo::ArrowDirection::Forward); }
void KelpoZukan::RR_PAGE_JUMP() { pageJump(kelpo::ArrowDirection::Back); }
void KelpoZukan::FF_PANEL_CHARA_JUMP() { creatureJump(kelpo::ArrowDirection::Forward); }
void KelpoZukan::RR_PANEL_CHARA_JUMP() { creatureJump(kelpo::ArrowDirection::Back); }

void KelpoZukan::pageJump(kelpo::ArrowDirection direction) {
    const std::optional<kelpo::StripMove> move = kelpo::pressArrow(paging_.paging, direction);
    // No move means the press changes nothing, so neither store nor label is touched. Below, the
    // page is read from paging_ after this call, which gives the store and the label the same
    // value.
    if (!move) return;
    runStripMove(paging_.pageStrip, *move, false);
    kelpo::writeKey(*store_, kelpo::kLastDspPage, paging_.paging.page);
    store_->flush();
    setPositionLabel(paging_.paging.page + 1, kelpo::kBookPageCount);
}

void KelpoZukan::creatureJump(kelpo::ArrowDirection direction) {
    // The button belongs to the creature being left, so it goes before the strip moves.
    // SetCharaPanelNoAnimation fades it in again for the new one.
    hideVideoButton();
    const std::optional<kelpo::StripMove> move = kelpo::pressArrow(paging_.paging, direction);
    if (!move) return;
    const int i = paging_.paging.creature;
    // The contents are built before the scroll begins, since the panel would otherwise slide in
    // empty. The panels left behind are cleared later, by callfuncN_AFTER_SCROLL_LOCK_OFF.
    MakeContents_on_board_BIG(paging_.bigPanels[size_t(i)], i);
    runStripMove(paging_.panelStrip, *move, true);
    applyNewMarkWhenReached(i);
    kelpo::writeKey(*store_, kelpo::kLastDspChara, i);
    store_->flush();
    setPositionLabel(i + 1, kelpo::kCreatureCount);
}

void KelpoZukan::applyNewMarkWhenReached(int i) {
    const size_t k = size_t(i);
    const kelpo::NewMarkChange change = kelpo::newMarkWhenReached(creatures_.collected[k], creatures_.newState[k]);
    // The three changes are independent of each other. Store and newState are updated together so
    // that the next visit in this session sees the same state as a restart.
    if (change.storeViewed) {
        kelpo::writeKey(*store_, kelpo::kSysGetCharaDspNewFlg, i, kelpo::kNewViewed);
        creatures_.newState[k] = kelpo::kNewViewed;
    }
    if (change.hideSmall) Change_SML_Board_NewMark(i);
    if (change.hideBig) Change_BIG_Board_NewMark(i);
}

void KelpoZukan::SetPageNoAnimation(int page) { setStrip(paging_.pageStrip, page, layout_.W, 0); }

void KelpoZukan::SetCharaPanelNoAnimation(int n, float seconds) {
    // During a wrap, n may be a strip position outside the catalogue. It has no entry in
    // bigPanels, so the strip scrolls there without a hint or video button.
    if (n >= 0 && n < kelpo::kCreatureCount) {
        kelpo::setOpacityOf(paging_.bigPanels[size_t(n)], kelpo::kBigCookingHint, 255);
        hideVideoButton();
        fadeInVideoButton(n);
    }
    setStrip(paging_.panelStrip, n, layout_.W, seconds);
}

void KelpoZukan::callfuncN_AFTER_SCROLL_LOCK_OFF() {
    // Only the current big panel keeps contents. Every other panel is cleared, not just the two
    // beside it: a creature closed or opened while the jump ran leaves contents further away.
    const int current = paging_.paging.creature;
    // Clearing waits for the end of the move because the panel being left is still visible while
    // it slides out.
    for (int n = 0; n < kelpo::kCreatureCount; ++n)
        if (n != current) DeleteContents_on_board_BIG(paging_.bigPanels[size_t(n)], n);
    // The lock is released last, so pressArrow accepts no new jump until the old contents are
    // gone.
    paging_.paging.scrollLock = false;
}
