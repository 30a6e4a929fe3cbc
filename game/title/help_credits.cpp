// Kelpo_Top help and credits panels' contents, the maker's page and the credit links.
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "game/bridge/NetLauncher.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/analytics_labels.h"
#include "game/title/credits_layout.h"
#include "game/title/title_links.h"
#include "game/title/title_tags.h"

namespace {

constexpr const char* kLog = "title";
constexpr eng::Color3B kCreditTextColour{145, 124, 124};

}  // namespace

void Kelpo_Top::Make_CONTENTS_HELP() {
    kelpo::sendSettingEvent("POP_OPEN", "HELP");
    const kelpo::PanelFrame f = kelpo::panelFrame(screenW_, screenH_);
    auto* picture = new eng::Sprite(kelpo::helpPicture(SETTING_LANG_TYPE));
    picture->setPosition(kelpo::panelContentPosition(f));
    picture->setScale(f.u);
    addChild(picture, kelpo::kTagHelpPicture, kelpo::kTagHelpPicture);
}

void Kelpo_Top::Make_CONTENTS_VTRL() {
    kelpo::sendSettingEvent("POP_OPEN", "CREDIT");
    const kelpo::PanelFrame f = kelpo::panelFrame(screenW_, screenH_);
    const float u = f.u;

    auto* background = new eng::Sprite(kelpo::creditsPicture(SETTING_LANG_TYPE));
    background->setPosition(kelpo::panelContentPosition(f));
    background->setScale(u);
    addChild(background, kelpo::kTagCreditsPicture, kelpo::kTagCreditsPicture);

    auto* maker = new eng::ControlButton(new eng::Scale9Sprite("MmCrLogoLink1000.png"));
    auto* pressed = new eng::Scale9Sprite("MmCrLogoLink1000.png");
    pressed->setColor({128, 128, 128});
    maker->setBackgroundSpriteForState(pressed, eng::ControlState::Highlighted);
    maker->setPreferredSize({298, 162});
    maker->setZoomOnTouchDown(false);
    maker->setTouchPriority(-1);
    maker->setScale(u);
    maker->setPosition(0.61f * screenW_, f.top + 3 * 162 * u);
    maker->setTouchUpInside([this](eng::ControlButton*) { GO_LOGOMARK_VTRL(); });
    addChild(maker, kelpo::kTagMakerButton, kelpo::kTagMakerButton);

    const kelpo::CreditLines lines = kelpo::creditLines(f);
    const auto& table = kelpo::creditLineTable();
    for (int i = 0; i < creditLineCount_ && i < kelpo::kCreditLineCount; ++i) {
        const float y = lines.y(f, i);
        auto* hit = new eng::ControlButton(new eng::Scale9Sprite("TOUMEI_100.png"));
        hit->setPreferredSize({100, 100});
        hit->setZoomOnTouchDown(false);
        hit->setTouchPriority(-1);
        hit->setScale(4.77f * u, lines.fontSize / 100);
        hit->setPosition(0.5f * screenW_, y);
        hit->setOpacity(0);
        hit->setTouchUpInside([this](eng::ControlButton* sender) { PUSH_THANKS_LINK(sender); });
        addChild(hit, kelpo::kTagCreditHitFirst + i, kelpo::kTagCreditHitFirst + i);

        auto* text = new eng::Label(table[i].text, "Helvetica", lines.fontSize);
        text->setColor(kCreditTextColour);
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(0.5f * screenW_ - 238.5f * u, y);
        addChild(text, kelpo::kTagCreditTextFirst + i, kelpo::kTagCreditTextFirst + i);
    }
}

void Kelpo_Top::GO_LOGOMARK_VTRL() {
    kelpo::sendSettingEvent("CREDIT_INFO", "VTRL_JUMP");
    NativeExt::NetLauncher::launchUrl(kelpo::kMakerPageUrl);
}

void Kelpo_Top::PUSH_THANKS_LINK(eng::ControlButton* sender) {
    if (SHINSA_FLG == 1 || !sender) return;  // review mode: no outside links at all
    const int line = sender->getTag() - kelpo::kTagCreditHitFirst;
    if (line < 0 || line >= kelpo::kCreditLineCount) return;
    kelpo::sendSettingEvent("CREDIT_INFO", kelpo::creditLineLabel(line));
    if (const char* url = kelpo::creditLineTable()[line].url) NativeExt::NetLauncher::launchUrl(url);
    eng::logDebug(kLog, "credit line %d", line);
}
