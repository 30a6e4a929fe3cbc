// KelpoZukan touches: every touch is offered to the hit areas from the last created to the
// first, each acting on its own; opening a creature from its cell and closing it again; the back
// key.
#include "engine/core/Touch.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/store/UserDefault.h"
#include "game/book/KelpoZukan.h"
#include "game/book/zukan_tags.h"
#include "game/data/save_keys.h"
#include "game/ui/EnemySprite.h"
#include "game/ui/nodes.h"

namespace {

constexpr eng::Color3B kGrey{128, 128, 128};
constexpr eng::Color3B kWhite{255, 255, 255};

enum class Phase { Began, Moved, Ended };

// The range is half open, so subtracting kZkHitCellFirst from a matching tag gives 0 to
// kBookCellsPerPage - 1, a valid index into cellPressed.
bool isCell(int tag) { return tag >= kelpo::kZkHitCellFirst && tag < kelpo::kZkHitCellFirst + kelpo::kBookCellsPerPage; }

}  // namespace

// A touch down mostly just records a press and shows its feedback; onTouchEnded carries out the
// action if the finger is still inside. The dish view is the exception and opens at once. View,
// lock and creature are read once here and hold for the whole pass.
bool KelpoZukan::onTouchBegan(eng::Touch& touch) {
    const eng::Vec2 p = touch.getLocation();
    const bool page = paging_.paging.view == kelpo::BookView::Page;
    // While zoomLock is set, every branch except the video button ignores a new touch.
    const bool free = paging_.zoomLock == 0;
    const int current = paging_.paging.creature;
    const std::vector<EnemySprite*> areas = touch_.areas;  // an action may rebuild nothing, but stay safe
    // The loop has no break, so overlapping areas under the finger can each respond to the same
    // touch.
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        EnemySprite* area = *it;
        if (!area->isTouchPoint(p)) continue;
        const int tag = area->getTag();
        if (tag == kelpo::kZkHitBack && free) {
            touch_.backPressed = 1;
            kelpo::setVisibleOf(this, kelpo::kZkTagBackGrey, true);
        } else if (tag == kelpo::kZkHitRightArrow && free) {
            touch_.rightPressed = 1;
            pressArrowFeedback(kelpo::kZkTagRightArrow, kelpo::kZkTagRightArrowGrey, true);
        } else if (tag == kelpo::kZkHitLeftArrow && free) {
            touch_.leftPressed = 1;
            pressArrowFeedback(kelpo::kZkTagLeftArrow, kelpo::kZkTagLeftArrowGrey, true);
        } else if (isCell(tag) && page && free) {
            const int k = tag - kelpo::kZkHitCellFirst;
            touch_.cellPressed[size_t(k)] = 1;
            // The cell number is local to the page, while the panel index runs through the whole
            // book: cell 3 on page 2 is panel 2 * kBookCellsPerPage + 3.
            tintSmallPanel(paging_.paging.page * kelpo::kBookCellsPerPage + k, true);
        } else if (tag == kelpo::kZkHitBigClose && !page && free) {
            touch_.closePressed = 1;
            if (eng::Node* close = bigPanel(current)->getChildByTag(kelpo::kBigClose)) close->setColor(kGrey);
        } else if (tag == kelpo::kZkHitBigCreature && !page && free) {
            // This runs on touch down and leaves no pressed flag, so onTouchEnded has no branch
            // for it. BIG_SCL_Tap_Charactor itself turns away creatures that are not collected.
            BIG_SCL_Tap_Charactor(current);
        } else if (tag == kelpo::TAG_YOUTUBE_BIG_BTN && !page && isCollected(current)) {
            // This needs no free lock because it changes only the look of the button. onTouchEnded
            // checks zoomLock before it starts the video.
            setVideoPressed(true);
        }
    }
    return true;  // the layer claims every touch
}

// Sliding off a control withdraws its press. Sliding back does not restore it, since only
// onTouchBegan sets the flags, so such a touch ends without an action. zoomLock is not tested,
// which lets a press be withdrawn during a zoom as well.
void KelpoZukan::onTouchMoved(eng::Touch& touch) {
    const eng::Vec2 p = touch.getLocation();
    const bool page = paging_.paging.view == kelpo::BookView::Page;
    const int current = paging_.paging.creature;
    const std::vector<EnemySprite*> areas = touch_.areas;
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        EnemySprite* area = *it;
        if (area->isTouchPoint(p)) continue;  // only leaving an area changes anything
        const int tag = area->getTag();
        if (tag == kelpo::kZkHitBack && touch_.backPressed) {
            touch_.backPressed = 0;
            kelpo::setVisibleOf(this, kelpo::kZkTagBackGrey, false);
        } else if (tag == kelpo::kZkHitRightArrow && touch_.rightPressed) {
            touch_.rightPressed = 0;
            pressArrowFeedback(kelpo::kZkTagRightArrow, kelpo::kZkTagRightArrowGrey, false);
        } else if (tag == kelpo::kZkHitLeftArrow && touch_.leftPressed) {
            touch_.leftPressed = 0;
            pressArrowFeedback(kelpo::kZkTagLeftArrow, kelpo::kZkTagLeftArrowGrey, false);
        } else if (isCell(tag) && page) {
            const int k = tag - kelpo::kZkHitCellFirst;
            // There is no test for an earlier press: on every move, each cell that is not under
            // the finger loses its flag and its tint.
            touch_.cellPressed[size_t(k)] = 0;
            tintSmallPanel(paging_.paging.page * kelpo::kBookCellsPerPage + k, false);
        } else if (tag == kelpo::kZkHitBigClose && !page) {
            touch_.closePressed = 0;
            if (eng::Node* close = bigPanel(current)->getChildByTag(kelpo::kBigClose)) close->setColor(kWhite);
        } else if (tag == kelpo::TAG_YOUTUBE_BIG_BTN && !page && isCollected(current)) {
            setVideoPressed(false);
        }
    }
}

// For back, arrows, cells and close, an action needs both a press recorded by onTouchBegan and a
// release inside the same area. The flag is cleared in either case, so a press cannot carry over
// into the next touch. TUTORIAL_STEP_5_END runs before the action, as using any of these controls
// ends the tutorial.
void KelpoZukan::onTouchEnded(eng::Touch& touch) {
    const eng::Vec2 p = touch.getLocation();
    const std::vector<EnemySprite*> areas = touch_.areas;
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        EnemySprite* area = *it;
        const bool inside = area->isTouchPoint(p);
        const int tag = area->getTag();
        // The view and the creature are read per area: an earlier area may have switched them.
        const bool page = paging_.paging.view == kelpo::BookView::Page;
        if (tag == kelpo::kZkHitBack) {
            const bool go = inside && touch_.backPressed;
            touch_.backPressed = 0;
            if (go) {
                TUTORIAL_STEP_5_END();
                PushUpBackPlayBTN();
            } else {
                kelpo::setVisibleOf(this, kelpo::kZkTagBackGrey, false);
            }
        } else if (tag == kelpo::kZkHitRightArrow || tag == kelpo::kZkHitLeftArrow) {
            const bool right = tag == kelpo::kZkHitRightArrow;
            // Binding a reference makes the reset below clear the flag of the arrow that was
            // touched and leave the other one alone.
            int& pressed = right ? touch_.rightPressed : touch_.leftPressed;
            const bool go = inside && pressed;
            pressed = 0;
            if (go) {
                TUTORIAL_STEP_5_END();
                right ? PushUpFFBTN() : PushUpRRBTN();
            } else {
                // Only a failed press restores the arrow here. After a successful one, pressArrow
                // restores it itself.
                pressArrowFeedback(right ? kelpo::kZkTagRightArrow : kelpo::kZkTagLeftArrow,
                                   right ? kelpo::kZkTagRightArrowGrey : kelpo::kZkTagLeftArrowGrey, false);
            }
        } else if (isCell(tag) && page) {
            const int k = tag - kelpo::kZkHitCellFirst;
            const bool go = inside && touch_.cellPressed[size_t(k)];
            // Tint and flag are cleared before the creature opens, because PushCharacotrPanel
            // switches to the detail view and the page would no longer be the one in front.
            tintSmallPanel(paging_.paging.page * kelpo::kBookCellsPerPage + k, false);
            touch_.cellPressed[size_t(k)] = 0;
            if (go) {
                TUTORIAL_STEP_5_END();
                PushCharacotrPanel(k);
            }
        } else if (tag == kelpo::kZkHitBigClose && !page) {
            // closePressed is set only by a touch that began in the detail view. A tap that has
            // just opened a creature from its cell therefore does not close it again when this
            // area is reached later in the same pass.
            const bool go = inside && touch_.closePressed;
            // The creature is looked up before PushBIGClosebtn runs, while its big panel is still
            // the current one.
            if (eng::Node* close = bigPanel(paging_.paging.creature)->getChildByTag(kelpo::kBigClose))
                close->setColor(kWhite);
            touch_.closePressed = 0;
            if (go) {
                TUTORIAL_STEP_5_END();
                PushBIGClosebtn();
            }
        } else if (tag == kelpo::TAG_YOUTUBE_BIG_BTN && !page) {
            if (inside && paging_.zoomLock == 0)
                PushUpYoutubeBTN_ANDROID();
            else
                setVideoPressed(false);  // released elsewhere or during a zoom: never left grey
        }
    }
}

void KelpoZukan::onTouchCancelled(eng::Touch& touch) { (void)touch; }

void KelpoZukan::onKeyBack() {
    // Once one press has been accepted the key stays locked until setPlaymode clears it, so
    // repeated presses do not leave the book twice.
    if (outside_.backKeyLock) return;
    TUTORIAL_STEP_5_END();
    PushUpBackPlayBTN();
    outside_.backKeyLock = 1;
}

void KelpoZukan::PushCharacotrPanel(int cell) {
    const int i = cell + paging_.paging.page * kelpo::kBookCellsPerPage;
    // The index is recorded even when the check below rejects it. A last page that is not full can
    // yield an index of kCreatureCount or more, and such an empty cell opens nothing.
    paging_.BASE_PANEL_ID = i;
    if (i < 0 || i >= kelpo::kCreatureCount) return;
    // The big panel needs its contents before ChangeCharacotrBigMode brings it into view.
    MakeContents_on_board_BIG(paging_.bigPanels[size_t(i)], i);
    // Only the store is updated here. newState stays as it was because ChangeCharacotrBigMode
    // makes the same test again, and its branch is the one that updates the memory copy and the
    // mark on the small panel.
    if (kelpo::newMarkWhenOpened(creatures_.collected[size_t(i)], creatures_.newState[size_t(i)]).storeViewed) {
        kelpo::writeKey(*store_, kelpo::kSysGetCharaDspNewFlg, i, kelpo::kNewViewed);
        store_->flush();
    }
    playEffect("button16.mp3");
    ChangeCharacotrBigMode(i);
}

void KelpoZukan::ChangeCharacotrBigMode(int i) {
    paging_.paging.view = kelpo::BookView::Detail;
    kelpo::setVisibleOf(this, kelpo::kZkTagTouchHint, false);
    kelpo::setVisibleOf(this, kelpo::kZkTagCenterPageLabel, false);
    kelpo::setVisibleOf(this, kelpo::kZkTagCenterDetailLabel, true);
    paging_.paging.creature = i;
    // The strip is placed without animation so that creature i is already in position when its
    // panel appears. With W = 640, creature 3 needs offset -1920.
    paging_.panelStrip->setContentOffset({-float(i) * layout_.W, 0}, false);
    setPositionLabel(i + 1, kelpo::kCreatureCount);
    ChgFUToumei_CharactorPanel_ANIMATION(i);
    const size_t k = size_t(i);
    if (kelpo::newMarkWhenOpened(creatures_.collected[k], creatures_.newState[k]).storeViewed) {
        kelpo::writeKey(*store_, kelpo::kSysGetCharaDspNewFlg, i, kelpo::kNewViewed);
        creatures_.newState[k] = kelpo::kNewViewed;
        Change_SML_Board_NewMark(i);
    }
    // These two keys are what MAKE_READ_USERDEFAULT_DATA uses to reopen the book on this creature
    // in the detail view.
    kelpo::writeKey(*store_, kelpo::kLastDspChara, i);
    kelpo::writeKey(*store_, kelpo::kPageOrPnlFlg, 1);
    store_->flush();
}

void KelpoZukan::PushBIGClosebtn() {
    const int i = paging_.paging.creature;
    if (i < 0 || i >= kelpo::kCreatureCount) return;
    playEffect("enter15.mp3");
    // Integer division finds the page that holds the creature, which may differ from the page it
    // was opened from after arrow moves. Creature kBookCellsPerPage + 1 belongs to page 1.
    ChangeCharacotrSmlMode(i / kelpo::kBookCellsPerPage, true);
}

void KelpoZukan::ChangeCharacotrSmlMode(int page, bool animated) {
    paging_.paging.view = kelpo::BookView::Page;
    if (animated) {
        ChgToumei_CharactorPanel_ANIMATION();
    } else {
        ChgToumei_CharactorPanel();
        ChgFUToumei_SmlPanel();
    }
    kelpo::setVisibleOf(this, kelpo::kZkTagTouchHint, true);
    kelpo::setVisibleOf(this, kelpo::kZkTagCenterPageLabel, true);
    kelpo::setVisibleOf(this, kelpo::kZkTagCenterDetailLabel, false);
    // The page is set together with the strip, label and store, so the next arrow press starts
    // from the page on display.
    paging_.paging.page = page;
    SetPageNoAnimation(page);
    setPositionLabel(page + 1, kelpo::kBookPageCount);
    kelpo::writeKey(*store_, kelpo::kLastDspPage, page);
    kelpo::writeKey(*store_, kelpo::kPageOrPnlFlg, 0);
    store_->flush();
}
