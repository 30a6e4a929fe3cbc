// Kelpo_Top panel frame shared by Settings, Help and Credits: shadow, base, close button.
#include "engine/actions/Actions.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/settings_layout.h"
#include "game/title/title_tags.h"

namespace {

constexpr const char* kLog = "title";

int closeTagOf(int panel) {
    switch (panel) {
        case kelpo::kPanelSettings: return kelpo::kTagCloseSettings;
        case kelpo::kPanelHelp: return kelpo::kTagCloseHelp;
        default: return kelpo::kTagCloseCredits;
    }
}

}  // namespace

void Kelpo_Top::MakePanelFrame(bool popIn) {
    const kelpo::PanelFrame f = kelpo::panelFrame(screenW_, screenH_);
    removeChildIfPresent(kelpo::kTagPanelShadow);
    auto* shadow = new eng::LayerColor({0, 0, 0, 102}, screenW_, screenH_);
    addChild(shadow, kelpo::kTagPanelShadow, kelpo::kTagPanelShadow);

    removeChildIfPresent(kelpo::kTagPanelBase);
    auto* base = new eng::Sprite("MmPanel1000.png");
    base->setPosition(0.5f * screenW_, f.top + 0.5f * 670 * f.u);
    base->setScale(f.u);
    addChild(base, kelpo::kTagPanelBase, kelpo::kTagPanelBase);
    if (popIn) {
        base->setOpacity(0);
        base->setScale(0.6f * f.u);
        base->runAction(new eng::Sequence({new eng::ScaleTo(0.036f, 1.1f * f.u), new eng::ScaleTo(0.024f, f.u)}));
        base->runAction(new eng::FadeTo(0.03f, 255));
    }
    MakeCloseButton(openPanel_);
}

void Kelpo_Top::removeCloseButtons() {
    for (int tag : {kelpo::kTagCloseHelp, kelpo::kTagCloseSettings, kelpo::kTagCloseCredits})
        removeChildIfPresent(tag);
}

void Kelpo_Top::MakeCloseButton(int panel) {
    removeCloseButtons();
    const kelpo::PanelFrame f = kelpo::panelFrame(screenW_, screenH_);
    const char* picture = kelpo::closeButtonPicture(SETTING_LANG_TYPE);
    auto* button = new eng::ControlButton(new eng::Scale9Sprite(picture));
    auto* pressed = new eng::Scale9Sprite(picture);
    pressed->setColor({128, 128, 128});
    button->setBackgroundSpriteForState(pressed, eng::ControlState::Highlighted);
    button->setPreferredSize({120, 56});
    button->setZoomOnTouchDown(false);
    button->setTouchPriority(-1);
    button->setScale(f.u);
    button->setPosition(0.5f * screenW_, f.top + 56 * f.u);
    const int tag = closeTagOf(panel);
    button->setTouchUpInside([this, tag](eng::ControlButton*) {
        if (tag == kelpo::kTagCloseHelp) GO_HELP_CLOSE();
        else if (tag == kelpo::kTagCloseSettings) GO_SETT_CLOSE();
        else GO_VTRL_CLOSE();
    });
    addChild(button, tag, tag);
}

void Kelpo_Top::GO_HELP_CLOSE() { closePanel(kelpo::kPanelHelp); }
void Kelpo_Top::GO_SETT_CLOSE() { closePanel(kelpo::kPanelSettings); }
void Kelpo_Top::GO_VTRL_CLOSE() { closePanel(kelpo::kPanelCredits); }

void Kelpo_Top::closePanel(int panel) {
    if (effectLock_ == 1) return;
    eng::logDebug(kLog, "panel %d closes", panel);
    removeCloseButtons();
    removeChildIfPresent(kelpo::kTagPanelShadow);
    if (eng::Node* base = getChildByTag(kelpo::kTagPanelBase)) {
        const float u = screenW_ / 640;
        base->stopAllActions();
        // Removed by itself, not by tag: a panel opened meanwhile has a new base with that tag.
        base->runAction(new eng::Sequence({new eng::ScaleTo(0.05f, 0.8f * u),
                                           new eng::CallFuncN([](eng::Node* n) { n->removeFromParent(); })}));
    }
    removePanelContents(panel);
    panelShown_ = 0;
    THREE_EVENT_INIT();
    playEffect("enter15.mp3");
    FINISH_SETTING_ANDROID();
}
