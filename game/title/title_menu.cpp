// Kelpo_Top menu: touch feedback, the three menu actions, the touch to start, the back key.
#include "engine/actions/Actions.h"
#include "engine/core/Touch.h"
#include "engine/nodes/LayerColor.h"
#include "game/app/GameApp.h"
#include "engine/platform/Log.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/play/EnemySprite.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/device_language.h"
#include "game/title/title_tags.h"

namespace {

constexpr const char* kLog = "title";
constexpr eng::Color3B kPressedGrey{128, 128, 128};

}  // namespace

// -- Touches --------------------------------------------------------------------------------------

int Kelpo_Top::menuButtonUnder(eng::Vec2 point) const {
    std::array<eng::Rect, kelpo::kMenuButtonCount> rects{};
    for (int i = 0; i < kelpo::kMenuButtonCount; ++i) {
        // A missing area gets an empty rectangle far away, so it is never hit.
        rects[i] = eng::Rect(-1e9f, -1e9f, 0, 0);
        if (auto* area = dynamic_cast<EnemySprite*>(getChildByTag(kelpo::kTagHitAreaFirst + i)))
            rects[i] = area->getRect();
    }
    return kelpo::hitButton(rects, point);
}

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
    const int button = menuButtonUnder(p);
    switch (kelpo::menuRelease(button, kelpo::strictlyInsideBand(menuBand_, p), panelShown_ == 1)) {
        case kelpo::MenuRelease::OpenPanel:
            if (button == kelpo::kMenuHelp) HELP_EVENT(openPanel_);
            else if (button == kelpo::kMenuSettings) SETT_EVENT(openPanel_);
            else VTRL_EVENT(openPanel_);
            break;
        case kelpo::MenuRelease::StartGame:
            PushPlay();
            THREE_EVENT_INIT();
            break;
        case kelpo::MenuRelease::Nothing: break;
    }
    whitenMenuPictures();
}

void Kelpo_Top::onTouchCancelled(eng::Touch& touch) { (void)touch; }

void Kelpo_Top::onKeyBack() {
    if (PLAY_START_FLG == 1) return;
    // The device's language decides, not the game's setting.
    if (get_Language_type_Android() == 1) AstExt::NativeCodeAst::showExitAID();
    else AstExt::NativeCodeAst::showDirectTapFinish();
}

// -- Menu -----------------------------------------------------------------------------------------

void Kelpo_Top::THREE_EVENT_INIT() {
    openPanel_ = kelpo::kPanelNone;
    for (int i = 0; i < kelpo::kMenuButtonCount; ++i) {
        eng::Node* picture = getChildByTag(kelpo::kTagMenuPictureFirst + i);
        if (!picture) continue;
        picture->stopAllActions();
        picture->runAction(new eng::ScaleTo(0.14f, menuScale_));
        picture->setColor(eng::kWhite);
    }
}

void Kelpo_Top::emphasiseMenuPicture(int button) {
    for (int i = 0; i < kelpo::kMenuButtonCount; ++i) {
        eng::Node* picture = getChildByTag(kelpo::kTagMenuPictureFirst + i);
        if (!picture) continue;
        picture->stopAllActions();
        picture->runAction(new eng::ScaleTo(0.14f, (i == button ? 1.3f : 0.8f) * menuScale_));
    }
}

// Steps shared by the three menu actions; false when the action is ignored.
bool Kelpo_Top::beginMenuAction(int panel, int openSoFar) {
    if (effectLock_ == 1 || PLAY_START_FLG == 1 || openPanel_ == panel) return false;
    if (openSoFar != kelpo::kPanelNone) removePanelContents(openSoFar);
    openPanel_ = panel;
    playEffect("button16.mp3");
    panelShown_ = 1;
    const int button = panel == kelpo::kPanelSettings ? kelpo::kMenuSettings
                       : panel == kelpo::kPanelHelp   ? kelpo::kMenuHelp
                                                      : kelpo::kMenuCredits;
    emphasiseMenuPicture(button);
    eng::logDebug(kLog, "panel %d opens (was %d)", panel, openSoFar);
    return true;
}

void Kelpo_Top::HELP_EVENT(int openSoFar) {
    if (!beginMenuAction(kelpo::kPanelHelp, openSoFar)) return;
    MakePanelFrame(openSoFar == kelpo::kPanelNone);
    Make_CONTENTS_HELP();
}

void Kelpo_Top::SETT_EVENT(int openSoFar) {
    if (!beginMenuAction(kelpo::kPanelSettings, openSoFar)) return;
    refreshReminderMarks();
    MakePanelFrame(openSoFar == kelpo::kPanelNone);
    Make_CONTENTS_SETT();
}

void Kelpo_Top::VTRL_EVENT(int openSoFar) {
    if (!beginMenuAction(kelpo::kPanelCredits, openSoFar)) return;
    MakePanelFrame(openSoFar == kelpo::kPanelNone);
    Make_CONTENTS_VTRL();
}

void Kelpo_Top::removePanelContents(int panel) {
    switch (panel) {
        case kelpo::kPanelSettings: removeSettingsContents(); break;
        case kelpo::kPanelHelp: removeChildIfPresent(kelpo::kTagHelpPicture); break;
        case kelpo::kPanelCredits:
            removeChildIfPresent(kelpo::kTagCreditsPicture);
            removeChildIfPresent(kelpo::kTagMakerButton);
            for (int i = 0; i < creditLineCount_; ++i) {
                removeChildIfPresent(kelpo::kTagCreditHitFirst + i);
                removeChildIfPresent(kelpo::kTagCreditTextFirst + i);
            }
            break;
        default: break;
    }
}

// -- Touch to start ---------------------------------------------------------------------------------

void Kelpo_Top::PushPlay() {
    if (PLAY_START_FLG == 1) return;
    PLAY_START_FLG = 1;
    if (screenshotTaken_ == 0 && SHINSA_FLG != 1) {
        GameApp::saveScreenShotTopImage();
        screenshotTaken_ = 1;
    }
    playEffect("button.mp3");
    GO_ANA_SMALL_ANIMATION();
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
