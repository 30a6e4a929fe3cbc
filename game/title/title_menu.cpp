// Kelpo_Top menu: touch feedback, the three menu actions, the touch to start, the back key.
#include "engine/actions/Actions.h"
#include "engine/core/Touch.h"
#include "engine/nodes/LayerColor.h"
#include "engine/platform/Log.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/services/screenshots.h"
#include "game/title/Kelpo_Top.h"
#include "game/ui/device_language.h"
#include "game/ui/EnemySprite.h"
#include "game/ui/nodes.h"

namespace {

constexpr const char* kLog = "title";
constexpr eng::Color3B kPressedGrey{128, 128, 128};

}  // namespace

// -- Touches --------------------------------------------------------------------------------------

int Kelpo_Top::menuButtonUnder(eng::Vec2 point) const {
    // The rectangles come from the areas at the moment of the touch. Index i is the same button
    // for hit area, picture and MenuButton, so the three orders must agree.
    std::array<eng::Rect, kelpo::kMenuButtonCount> rects{};
    for (int i = 0; i < kelpo::kMenuButtonCount; ++i) {
        // A missing area gets an empty rectangle far away, so it is never hit.
        rects[i] = eng::Rect(-1e9f, -1e9f, 0, 0);
        if (auto* area = kelpo::childAs<EnemySprite>(this, kelpo::kTagHitAreaFirst + i)) rects[i] = area->getRect();
    }
    return kelpo::hitButton(rects, point);
}

// A touch that begins passes true and only darkens the picture it hits; a moving one passes false,
// which also turns the pictures it has left white again.
void Kelpo_Top::tintMenuPictures(eng::Vec2 finger, bool onlyTheHitOne) {
    const int hit = menuButtonUnder(finger);
    for (int i = 0; i < kelpo::kMenuButtonCount; ++i) {
        eng::Node* picture = getChildByTag(kelpo::kTagMenuPictureFirst + i);
        if (!picture) continue;
        if (i == hit) picture->setColor(kPressedGrey);
        else if (!onlyTheHitOne) picture->setColor(eng::kWhite);
    }
}

void Kelpo_Top::whitenMenuPictures() {
    for (int i = 0; i < kelpo::kMenuButtonCount; ++i)
        if (eng::Node* picture = getChildByTag(kelpo::kTagMenuPictureFirst + i)) picture->setColor(eng::kWhite);
}

bool Kelpo_Top::onTouchBegan(eng::Touch& touch) {
    tintMenuPictures(touch.location, true);
    return true;
}

void Kelpo_Top::onTouchMoved(eng::Touch& touch) { tintMenuPictures(touch.location, false); }

void Kelpo_Top::onTouchEnded(eng::Touch& touch) {
    const eng::Vec2 p = touch.location;
    // Only the point of release counts: a finger that goes down on one button and lifts on another
    // triggers the second.
    const int button = menuButtonUnder(p);
    switch (kelpo::menuRelease(button, kelpo::strictlyInsideBand(menu_.band, p), menu_.panelShown == 1)) {
        case kelpo::MenuRelease::OpenPanel:
            (this->*panelMethods(kelpo::MenuButton(button)).menuAction)(menu_.openPanel);
            break;
        // PushPlay goes first and raises PLAY_START_FLG; the reset then closes an open panel and
        // returns the menu pictures to their resting size.
        case kelpo::MenuRelease::StartGame:
            PushPlay();
            THREE_EVENT_INIT();
            break;
        case kelpo::MenuRelease::Nothing: break;
    }
    // Runs for every outcome, so the grey of a press does not stay.
    whitenMenuPictures();
}

void Kelpo_Top::onTouchCancelled(eng::Touch& touch) { (void)touch; }

void Kelpo_Top::onKeyBack() {
    // Raised by PushPlay and cleared when the opening iris has finished, so the key does nothing
    // in between.
    if (start_.PLAY_START_FLG == 1) return;
    // The device's language decides, not the game's setting.
    if (kelpo::languageFor(get_Language_type_Android()).deviceExitAd) AstExt::NativeCodeAst::showExitAID();
    else AstExt::NativeCodeAst::showDirectTapFinish();
}

// -- Menu -----------------------------------------------------------------------------------------

void Kelpo_Top::THREE_EVENT_INIT() {
    // A reset while a panel is still up (the interstitial's close can come then) takes the panel
    // down with it: forgetting it would leave its nodes on the title and let the next opening
    // stack a second copy.
    if (menu_.panelShown == 1) dismissOpenPanel();
    // beginMenuAction turns away a press for the panel noted here, so clearing it lets that panel
    // be opened again.
    menu_.openPanel = kelpo::kPanelNone;
    for (int i = 0; i < kelpo::kMenuButtonCount; ++i) {
        eng::Node* picture = getChildByTag(kelpo::kTagMenuPictureFirst + i);
        if (!picture) continue;
        // An unfinished ScaleTo from emphasiseMenuPicture would otherwise run against the new one.
        picture->stopAllActions();
        picture->runAction(new eng::ScaleTo(0.14f, menu_.pictureScale));
        picture->setColor(eng::kWhite);
    }
}

void Kelpo_Top::emphasiseMenuPicture(int button) {
    for (int i = 0; i < kelpo::kMenuButtonCount; ++i) {
        eng::Node* picture = getChildByTag(kelpo::kTagMenuPictureFirst + i);
        if (!picture) continue;
        picture->stopAllActions();
        // The factors apply to the resting scale, not the present one, so repeated presses do not
        // add up: with pictureScale 1.5 the chosen picture goes to 1.95 and the others to 1.2.
        picture->runAction(new eng::ScaleTo(0.14f, (i == button ? 1.3f : 0.8f) * menu_.pictureScale));
    }
}

// Steps shared by the three menu actions; false when the action is ignored.
bool Kelpo_Top::beginMenuAction(const kelpo::MenuPanel& row, int openSoFar) {
    // openSoFar is a copy made before the call, so it still names the previous panel after
    // menu_.openPanel is overwritten below. The refusals come first, before any state changes.
    if (menu_.effectLock == 1 || start_.PLAY_START_FLG == 1 || menu_.openPanel == row.panel) return false;
    if (openSoFar != kelpo::kPanelNone) removePanelContents(openSoFar);
    menu_.openPanel = row.panel;
    playEffect("button16.mp3");
    menu_.panelShown = 1;
    emphasiseMenuPicture(row.button);
    eng::logDebug(kLog, "panel %d opens (was %d)", row.panel, openSoFar);
    return true;
}

void Kelpo_Top::openPanelFromMenu(kelpo::MenuButton button, int openSoFar) {
    const kelpo::MenuPanel& row = kelpo::kMenuPanels[button];
    if (!beginMenuAction(row, openSoFar)) return;
    if (row.panel == kelpo::kPanelSettings) refreshReminderMarks();  // before the frame, as the host may have changed it
    // The argument is true only when no panel was open. The contents are built after the frame.
    MakePanelFrame(openSoFar == kelpo::kPanelNone);
    (this->*panelMethods(button).makeContents)();
}

void Kelpo_Top::HELP_EVENT(int openSoFar) { openPanelFromMenu(kelpo::kMenuHelp, openSoFar); }
void Kelpo_Top::SETT_EVENT(int openSoFar) { openPanelFromMenu(kelpo::kMenuSettings, openSoFar); }
void Kelpo_Top::VTRL_EVENT(int openSoFar) { openPanelFromMenu(kelpo::kMenuCredits, openSoFar); }

// -- Touch to start ---------------------------------------------------------------------------------

void Kelpo_Top::PushPlay() {
    if (start_.PLAY_START_FLG == 1) return;
    start_.PLAY_START_FLG = 1;
    // Comes before GO_ANA_SMALL_ANIMATION, so the black iris is not in the picture.
    if (start_.screenshotTaken == 0 && start_.SHINSA_FLG != 1) {
        kelpo::saveScreenShotTopImage();
        start_.screenshotTaken = 1;
    }
    playEffect("button.mp3");
    GO_ANA_SMALL_ANIMATION();
    // The closing iris takes 0.36 s, then the cover hides the speck it leaves open; 0.07 s later,
    // 0.43 s in all, the aquarium is pushed. The cover stays until GO_ANA_BIG_ANIMATION removes it
    // on the return.
    runAction(new eng::Sequence({
        new eng::DelayTime(0.36f),
        new eng::CallFunc([this] {
            auto* cover = new eng::LayerColor({0, 0, 0, 255});
            addChild(cover, kelpo::kTagBlackCover, kelpo::kTagBlackCover);
        }),
        new eng::DelayTime(0.07f),
        new eng::CallFunc([this] { pushAquarium(); }),
    }));
}
