// Kelpo_Top help and credits panels' contents, the maker's page and the credit links.
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Log.h"
#include "game/bridge/NetLauncher.h"
#include "game/data/product_links.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/analytics_labels.h"
#include "game/title/credits_layout.h"
#include "game/ui/button.h"
#include "game/ui/nodes.h"

namespace {

constexpr const char* kLog = "title";
constexpr eng::Color3B kCreditTextColour{145, 124, 124};

}  // namespace

void Kelpo_Top::Make_CONTENTS_HELP() {
    kelpo::sendSettingEvent("POP_OPEN", "HELP");
    // The frame is worked out from the screen size at each opening, so the picture lands inside
    // the same panel rectangle as the other contents.
    const kelpo::PanelFrame f = kelpo::panelFrame(screen_.width, screen_.height);
    kelpo::addSprite(this, kelpo::helpPicture(language()), kelpo::kTagHelpPicture,
                     kelpo::panelContentPosition(f), f.u);
}

void Kelpo_Top::removeHelpContents() { kelpo::removeChildIfPresent(this, kelpo::kTagHelpPicture); }

void Kelpo_Top::Make_CONTENTS_VTRL() {
    kelpo::sendSettingEvent("POP_OPEN", "CREDIT");
    const kelpo::PanelFrame f = kelpo::panelFrame(screen_.width, screen_.height);
    const float u = f.u;

    kelpo::addSprite(this, kelpo::creditsPicture(language()), kelpo::kTagCreditsPicture,
                     kelpo::panelContentPosition(f), u);

    kelpo::ButtonDef maker;
    maker.picture = "MmCrLogoLink1000.png";
    maker.size = {298, 162};
    // The height is three unscaled button heights, times u, above the panel's lower edge: 486
    // units up at width 640.
    maker.position = {0.61f * screen_.width, f.top + 3 * 162 * u};
    maker.scale = {u, u};
    maker.greyWhenPressed = true;
    maker.onPress = [this](eng::ControlButton*) { GO_LOGOMARK_VTRL(); };
    addChild(kelpo::makeButton(maker), kelpo::kTagMakerButton, kelpo::kTagMakerButton);

    const kelpo::CreditLines lines = kelpo::creditLines(f);
    const auto& table = kelpo::creditLineTable();
    // Bounded twice: by the number of lines the menu state asks for and by the size of the table,
    // so table[i] stays in range even if the state holds a larger number.
    for (int i = 0; i < menu_.creditLineCount && i < kelpo::kCreditLineCount; ++i) {
        const float y = lines.y(f, i);
        kelpo::ButtonDef hit;  // an invisible strip over the line: 477u wide, one line high
        hit.picture = "TOUMEI_100.png";
        hit.position = {0.5f * screen_.width, y};
        // The factors treat the picture as 100 units square: 4.77 gives the 477u width, and a font
        // size of 15.6 gives a vertical scale of 0.156.
        hit.scale = {4.77f * u, lines.fontSize / 100};
        hit.opacity = 0;
        hit.onPress = [this](eng::ControlButton* sender) { PUSH_THANKS_LINK(sender); };
        // The tag carries the line number; PUSH_THANKS_LINK subtracts the first tag to get it
        // back, so these tags must stay consecutive.
        addChild(kelpo::makeButton(hit), kelpo::kTagCreditHitFirst + i, kelpo::kTagCreditHitFirst + i);

        auto* text = new eng::Label(table[i].text, "Helvetica", lines.fontSize);
        text->setColor(kCreditTextColour);
        text->setAnchorPoint({0, 0.5f});
        // With the anchor at the left edge, the text starts half of 477u left of the centre, flush
        // with the strip: x is 81.5 at width 640.
        text->setPosition(0.5f * screen_.width - 238.5f * u, y);
        addChild(text, kelpo::kTagCreditTextFirst + i, kelpo::kTagCreditTextFirst + i);
    }
}

void Kelpo_Top::removeCreditsContents() {
    kelpo::removeChildIfPresent(this, kelpo::kTagCreditsPicture);
    kelpo::removeChildIfPresent(this, kelpo::kTagMakerButton);
    // Uses the same count as the building loop. If creditLineCount dropped while the panel was
    // open, the lines beyond it would be left on the layer.
    for (int i = 0; i < menu_.creditLineCount; ++i) {
        kelpo::removeChildIfPresent(this, kelpo::kTagCreditHitFirst + i);
        kelpo::removeChildIfPresent(this, kelpo::kTagCreditTextFirst + i);
    }
}

void Kelpo_Top::GO_LOGOMARK_VTRL() {
    kelpo::sendSettingEvent("CREDIT_INFO", "VTRL_JUMP");
    NativeExt::NetLauncher::launchUrl(kelpo::kMakerPageUrl);
}

void Kelpo_Top::PUSH_THANKS_LINK(eng::ControlButton* sender) {
    if (start_.SHINSA_FLG == 1 || !sender) return;  // review mode: no outside links at all
    const int line = sender->getTag() - kelpo::kTagCreditHitFirst;
    // Guards the table lookups below against a sender whose tag is not that of a credit strip.
    if (line < 0 || line >= kelpo::kCreditLineCount) return;
    // Sent before the link is looked up, so a press on a line without a link is still counted.
    kelpo::sendSettingEvent("CREDIT_INFO", kelpo::creditLineLabel(line));
    if (const char* url = kelpo::creditLineTable()[line].url) NativeExt::NetLauncher::launchUrl(url);
    eng::logDebug(kLog, "credit line %d", line);
}
