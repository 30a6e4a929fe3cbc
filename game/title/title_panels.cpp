// Kelpo_Top panel frame shared by Settings, Help and Credits: shadow, base, close button; closing a
// panel, and taking one down when the menu is reset under it.
#include "engine/actions/Actions.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "game/data/exact_rows.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/settings_layout.h"
#include "game/ui/button.h"
#include "game/ui/nodes.h"

namespace {
constexpr const char* kLog = "title";
}

// The rows must keep the order of kMenuPanels, since the button value is used directly as the
// index.
const Kelpo_Top::PanelMethods& Kelpo_Top::panelMethods(kelpo::MenuButton button) {
    // By MenuButton, one row per row of kMenuPanels.
    static constexpr auto kMethods = kelpo::exactRows<kelpo::kMenuPanels.size(), PanelMethods>({
        {&Kelpo_Top::HELP_EVENT, &Kelpo_Top::GO_HELP_CLOSE, &Kelpo_Top::Make_CONTENTS_HELP,
         &Kelpo_Top::removeHelpContents},
        {&Kelpo_Top::SETT_EVENT, &Kelpo_Top::GO_SETT_CLOSE, &Kelpo_Top::Make_CONTENTS_SETT,
         &Kelpo_Top::removeSettingsContents},
        {&Kelpo_Top::VTRL_EVENT, &Kelpo_Top::GO_VTRL_CLOSE, &Kelpo_Top::Make_CONTENTS_VTRL,
         &Kelpo_Top::removeCreditsContents},
    });
    return kMethods[button];
}

// menu_.openPanel must already hold the new panel's number, because the last step picks the close
// button from it. A shadow or base left under the same tags goes first, such as a base still
// shrinking after closePanel.
void Kelpo_Top::MakePanelFrame(bool popIn) {
    const kelpo::PanelFrame f = kelpo::panelFrame(screen_.width, screen_.height);
    kelpo::removeChildIfPresent(this, kelpo::kTagPanelShadow);
    auto* shadow = new eng::LayerColor({0, 0, 0, 102}, screen_.width, screen_.height);
    addChild(shadow, kelpo::kTagPanelShadow, kelpo::kTagPanelShadow);

    kelpo::removeChildIfPresent(this, kelpo::kTagPanelBase);
    eng::Sprite* base = kelpo::addSprite(this, "MmPanel1000.png", kelpo::kTagPanelBase,
                                         {0.5f * screen_.width, f.top + 0.5f * 670 * f.u}, f.u);
    if (popIn) {
        base->setOpacity(0);
        base->setScale(0.6f * f.u);
        // The scale goes from 0.6 over 1.1 to 1 times f.u in 0.06 s; the fade runs beside it and
        // ends after 0.03 s, before the overshoot peaks.
        base->runAction(new eng::Sequence({new eng::ScaleTo(0.036f, 1.1f * f.u), new eng::ScaleTo(0.024f, f.u)}));
        base->runAction(new eng::FadeTo(0.03f, 255));
    }
    MakeCloseButton(menu_.openPanel);
}

// Each panel's close button has its own tag, so every row is tried and the caller need not know
// which one is up.
void Kelpo_Top::removeCloseButtons() {
    for (const kelpo::MenuPanel& row : kelpo::kMenuPanels) kelpo::removeChildIfPresent(this, row.closeTag);
}

void Kelpo_Top::MakeCloseButton(int panel) {
    removeCloseButtons();
    const kelpo::MenuPanel* row = kelpo::menuPanelOf(panel);
    // A number without a row gets no close button; the earlier ones are already gone.
    if (!row) return;
    const kelpo::PanelFrame f = kelpo::panelFrame(screen_.width, screen_.height);
    kelpo::ButtonDef def;
    def.picture = kelpo::closeButtonPicture(language());
    def.size = {120, 56};
    def.position = {0.5f * screen_.width, f.top + 56 * f.u};
    def.scale = {f.u, f.u};
    def.greyWhenPressed = true;
    // The close method is looked up now and copied into the handler, so the button closes the
    // panel it was made for, whatever menu_.openPanel holds when it is pressed.
    def.onPress = [this, close = panelMethods(row->button).closeAction](eng::ControlButton*) { (this->*close)(); };
    addChild(kelpo::makeButton(def), row->closeTag, row->closeTag);
}

void Kelpo_Top::removePanelContents(int panel) {
    if (const kelpo::MenuPanel* row = kelpo::menuPanelOf(panel)) (this->*panelMethods(row->button).removeContents)();
}

void Kelpo_Top::GO_HELP_CLOSE() { closePanel(kelpo::kPanelHelp); }
void Kelpo_Top::GO_SETT_CLOSE() { closePanel(kelpo::kPanelSettings); }
void Kelpo_Top::GO_VTRL_CLOSE() { closePanel(kelpo::kPanelCredits); }

void Kelpo_Top::closePanel(int panel) {
    // During the border flash the press is dropped and the panel stays up.
    if (menu_.effectLock == 1) return;
    eng::logDebug(kLog, "panel %d closes", panel);
    removeCloseButtons();
    kelpo::removeChildIfPresent(this, kelpo::kTagPanelShadow);
    if (eng::Node* base = getChildByTag(kelpo::kTagPanelBase)) {
        const float u = screen_.width / 640;
        // A pop-in still running would go on setting the scale against the shrink.
        base->stopAllActions();
        // Removed by itself, not by tag: a panel opened meanwhile has a new base with that tag.
        base->runAction(new eng::Sequence({new eng::ScaleTo(0.05f, 0.8f * u),
                                           new eng::CallFuncN([](eng::Node* n) { n->removeFromParent(); })}));
    }
    // The contents go at once, while the empty base still shrinks for 0.05 s.
    removePanelContents(panel);
    menu_.panelShown = 0;
    THREE_EVENT_INIT();
    playEffect("enter15.mp3");
    // Called after Help and Credits too, not just after Settings.
    FINISH_SETTING_ANDROID();
}

// The panel goes at once and silently: nothing was pressed, the menu is being reset under it.
void Kelpo_Top::dismissOpenPanel() {
    // Unlike closePanel, this ignores effectLock and does not call THREE_EVENT_INIT.
    // menu_.openPanel must still name the old panel here, since it selects the contents to remove.
    eng::logDebug(kLog, "panel %d dismissed by a menu reset", menu_.openPanel);
    removeCloseButtons();
    kelpo::removeChildIfPresent(this, kelpo::kTagPanelShadow);
    kelpo::removeChildIfPresent(this, kelpo::kTagPanelBase);
    removePanelContents(menu_.openPanel);
    menu_.panelShown = 0;
}
