// KelpoZukan panel strip: the 31 big panels, their contents (built when shown, deleted when
// they leave the view), the visibility sets of both views and the zoom between a small panel
// and its big panel.
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/store/UserDefault.h"
#include "game/book/KelpoZukan.h"
#include "game/book/book_actions.h"
#include "game/book/zukan_tags.h"
#include "game/data/save_keys.h"
#include "game/data/languages.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"

namespace {

constexpr const char* kFont = "ArialRoundedMTBold";
constexpr float kZoomSeconds = 0.16f;
constexpr int kZoomActionTag = 7001;

// Room for the description, in panel units: from its left edge to the panel's inner frame, and
// as high as it may grow about its middle (0.6 h) between the number above it (its lower edge
// at 0.815 h) and the points row below (its upper edge at 0.38 h). A longer text wraps and,
// where it would still be too tall, is drawn smaller.
constexpr float kDescriptionMaxWidth = 0.95f - 0.48f;   // of w
// Centred on 0.6 h this spans 0.39 h to 0.81 h, just inside the two limits above.
constexpr float kDescriptionMaxHeight = 2 * 0.21f;      // of h
// The cooking hint stays on one line over the picture.
constexpr float kCookingHintMaxWidth = 0.44f;           // of w

// The children every big panel shows, and those shown only under a condition.
constexpr int kAlwaysShown[] = {kelpo::kBigNumber, kelpo::kBigPicture, kelpo::kBigPointsIcon, kelpo::kBigPoints,
                                kelpo::kBigRareIcon, kelpo::kBigDescription, kelpo::kBigClose};

// Size and position are in the panel's unscaled units; the panel's own scale does the rest.
eng::Label* addLabel(eng::Node* parent, const std::string& text, float size, int tag, eng::Vec2 at, eng::Vec2 anchor) {
    auto* label = new eng::Label(text, kFont, size);
    label->setColor({0, 0, 0});
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, tag, tag);
    return label;
}

}  // namespace

// Creates the panels empty; MakeContents_on_board_BIG fills one when it is to be shown. Each
// pointer is kept in bigPanels under its creature's index, while the strip's container holds the
// node itself.
void KelpoZukan::MakePanelStrip() {
    const kelpo::BookLayout& l = layout_;
    eng::ScrollView* strip = addStrip(kelpo::kCreatureCount, 101, kelpo::kZkTagPanelStrip);
    paging_.panelStrip = strip;
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        auto* panel = new eng::Sprite("ZkPanel1000.png");
        // With the anchor at the lower left corner a panel scales about that corner, which is why
        // the zoom methods must move it as well as scale it.
        panel->setAnchorPoint({0, 0});
        panel->setPosition(kelpo::bigPanelOrigin(l, i));
        panel->setScale(l.bigScale);
        strip->getContainer()->addChild(panel, kelpo::kZkTagPanelFirst + i, kelpo::kZkTagPanelFirst + i);
        paging_.bigPanels[size_t(i)] = panel;
    }
}

void KelpoZukan::MakeContents_on_board_BIG(eng::Sprite* panel, int i) {
    if (!panel || i < 0 || i >= kelpo::kCreatureCount) return;
    DeleteContents_on_board_BIG(panel, i);  // a panel reached again must not get a second set
    const float w = kelpo::kPanelPictureWidth, h = kelpo::kPanelPictureHeight;
    const int lang = settings_.SETTING_LANG_TYPE;
    const bool caught = isCollected(i);
    const size_t k = size_t(i);

    addLabel(panel, "No." + std::to_string(i + 1), 0.0376f * w, kelpo::kBigNumber, {0.472f * w, 0.86f * h}, {0, 0.5f});
    // A picture 200 high ends up 0.8 h high. The same factor is handed to swimInPlace at the end.
    const float ps = 0.8f * h / 200;
    eng::Sprite* picture =
        caught ? kelpo::addSprite(panel, catalogue_->GET_File_NAME_O(i), kelpo::kBigPicture, {0.24f * w, 0.46f * h}, ps)
               : kelpo::addSprite(panel, "AllChar1999.png", kelpo::kBigPicture, {0.24f * w, 0.5f * h}, ps);
    kelpo::addSprite(panel, kelpo::languagePicture("ZkPanelPoint%d000.png", lang), kelpo::kBigPointsIcon,
                     {0.68f * w, 0.3f * h}, 0.44f * w / 258);
    addLabel(panel, caught ? std::to_string(creatures_.points[k]) : "???", 0.0452f * w, kelpo::kBigPoints,
             {0.714f * w, 0.32f * h}, {0, 0.5f});
    kelpo::addSprite(panel, kelpo::languagePicture("ZkPanelRare%d000.png", lang), kelpo::kBigRareIcon,
                     {0.68f * w, 0.16f * h}, 0.44f * w / 258);
    // One to five stars; a damaged count shows the nearest row rather than a missing picture.
    const int stars = std::min(std::max(creatures_.stars[k], 1), 5);
    kelpo::addSprite(panel, kelpo::numberedName("ZkPanelStar100%d.png", stars - 1), kelpo::kBigStars,
                     {0.754f * w, 0.16f * h}, 0.22f * w / 128)
        ->setOpacity(caught ? 255 : 0);
    addLabel(panel, "???", 0.0452f * w, kelpo::kBigNoStars, {0.714f * w, 0.16f * h}, {0, 0.5f})
        ->setOpacity(caught ? 0 : 255);
    const float markScale = 0.14f * w / 86;
    eng::Sprite* mark = kelpo::addSprite(panel, "AllOthNew1000.png", kelpo::kBigNewMark, {0.88f * w, 0.87f * h}, markScale);
    // Built for every creature, with the bounce running, and merely transparent where nothing is
    // new, so the mark can be switched by opacity alone.
    mark->setOpacity(creatures_.newState[k] == kelpo::kNewUnseen ? 255 : 0);
    mark->runAction(kelpo::bounceForever(markScale, markScale, 1.3f, 0.9f, 2.0f));

    const kelpo::Language& language = kelpo::languageFor(lang);
    const float textSize = language.bookTextShare * w;
    const std::string description = caught ? catalogue_->GET_EXPLAIN(i) : std::string("\u3000???\n");
    auto* text = new eng::Label(description, kFont, textSize, {0, 0}, eng::TextAlign::Left);
    text->setMaxWidth(kDescriptionMaxWidth * w);
    text->setMaxHeight(kDescriptionMaxHeight * h);
    text->setColor({0, 0, 0});
    text->setAnchorPoint({0, 0.5f});
    text->setPosition(0.48f * w, 0.6f * h);
    panel->addChild(text, kelpo::kBigDescription, kelpo::kBigDescription);

    // The centre lies a fifth of the button's height below the panel's lower edge: for w = 1000
    // the button is 210 wide and about 142 high, centred at y = -28.
    kelpo::addSprite(panel, kelpo::languagePicture("ZkPanelClose%d000.png", lang), kelpo::kBigClose,
                     {0.5f * w, -0.2f * 0.21f * w * 84 / 124}, 0.21f * w / 124);

    // The hint is built for caught creatures as long as kAllreadyTapCoin is still 0. It starts
    // transparent; ChgFUToumei_CharactorPanel_ANIMATION fades it in.
    if (caught && kelpo::readKey(*store_, kelpo::kAllreadyTapCoin) == 0) {
        const char* hint = language.words->cookingHint;
        auto* label = new eng::Label(hint, kFont, textSize, {0, 0}, eng::TextAlign::Center);
        label->setMaxWidth(kCookingHintMaxWidth * w, eng::TextFit::Shrink);
        label->setColor({255, 0, 0});
        label->setPosition(0.24f * w, 0.5f * h);
        label->setOpacity(0);
        panel->addChild(label, kelpo::kBigCookingHint, kelpo::kBigCookingHint);
    }
    if (caught) swimInPlace(picture, ps, 0.05f * 0.8f * h);
}

void KelpoZukan::DeleteContents_on_board_BIG(eng::Sprite* panel, int i) {
    (void)i;
    if (!panel) return;
    // Repeats per tag until no child is left, so duplicates go too. The cooking hint is removed
    // apart because this range ends at kBigNoStars.
    for (int tag = 0; tag <= kelpo::kBigNoStars; ++tag)
        while (kelpo::removeChildIfPresent(panel, tag)) {
        }
    kelpo::removeChildIfPresent(panel, kelpo::kBigCookingHint);
}

// Hides the big panels without deleting their contents. Panel and children are set one by one, so
// a child whose tag lies outside this range is not reached here.
void KelpoZukan::ChgToumei_CharactorPanel() {
    for (eng::Sprite* panel : paging_.bigPanels) {
        if (!panel) continue;
        panel->setOpacity(0);
        for (int tag = kelpo::kBigNumber; tag <= kelpo::kBigNoStars; ++tag) kelpo::setOpacityOf(panel, tag, 0);
    }
    hideVideoButton();
}

void KelpoZukan::ChgFUToumei_CharactorPanel() {
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        eng::Sprite* panel = paging_.bigPanels[size_t(i)];
        if (!panel) continue;
        const bool caught = isCollected(i);
        panel->setOpacity(255);
        for (int tag : kAlwaysShown) kelpo::setOpacityOf(panel, tag, 255);
        if (caught) kelpo::setOpacityOf(panel, kelpo::kBigStars, 255);
        if (!caught) kelpo::setOpacityOf(panel, kelpo::kBigNoStars, 255);
        if (creatures_.newState[size_t(i)] == kelpo::kNewUnseen) kelpo::setOpacityOf(panel, kelpo::kBigNewMark, 255);
    }
    kelpo::setOpacityOf(this, kelpo::kZkTagVideo, 255);
}

// Only hides the mark; newState stays as it is, and while it says kNewUnseen the next
// ChgFUToumei_CharactorPanel brings the mark back.
void KelpoZukan::Change_BIG_Board_NewMark(int i) {
    if (i < 0 || i >= kelpo::kCreatureCount) return;
    kelpo::setOpacityOf(paging_.bigPanels[size_t(i)], kelpo::kBigNewMark, 0);
}

// Zooms in: the panel jumps to the place and size of its small panel, then grows and moves home in
// 0.16 s while the small panels fade out. The big panels are made visible first, and the lock
// holds until the move ends.
void KelpoZukan::ChgFUToumei_CharactorPanel_ANIMATION(int i) {
    if (i < 0 || i >= kelpo::kCreatureCount) return;
    eng::Sprite* panel = paging_.bigPanels[size_t(i)];
    if (!panel) return;
    const kelpo::BookLayout& l = layout_;
    ChgFUToumei_CharactorPanel();
    paging_.zoomLock = 1;
    // Read before the jump. The panel must be at rest here, since in the middle of a zoom this
    // would take an in-between place for home.
    const eng::Vec2 home = panel->getPosition();
    panel->stopActionByTag(kZoomActionTag);
    panel->setPosition(kelpo::zoomOrigin(l, home, i));
    panel->setScale(l.smallScale);
    auto* grow = new eng::ScaleTo(kZoomSeconds, l.bigScale);
    grow->setTag(kZoomActionTag);
    panel->runAction(grow);
    // The unlock hangs on the end of the move, so a move stopped halfway would leave zoomLock at
    // 1.
    auto* move = new eng::Sequence({
        new eng::MoveTo(kZoomSeconds, home),
        new eng::CallFunc([this] { paging_.zoomLock = 0; }),
    });
    move->setTag(kZoomActionTag);
    panel->runAction(move);

    // ChgFUToumei_CharactorPanel has just set the close button to 255, so it goes back to 0 to
    // give the fade a start.
    kelpo::setOpacityOf(panel, kelpo::kBigClose, 0);
    kelpo::runOnChild(panel, kelpo::kBigClose, new eng::FadeTo(kZoomSeconds, 255));
    hideVideoButton();
    fadeInVideoButton(i);
    kelpo::runOnChild(panel, kelpo::kBigCookingHint, new eng::FadeTo(kZoomSeconds, 255));
    for (eng::Sprite* small : paging_.smallPanels) {
        if (!small) continue;
        small->runAction(new eng::FadeTo(kZoomSeconds, 0));
        for (int tag : {kelpo::kSmallNumber, kelpo::kSmallPicture, kelpo::kSmallNewMark})
            kelpo::runOnChild(small, tag, new eng::FadeTo(kZoomSeconds, 0));
    }
}

// Zooms out from the current creature. With an index out of range there is no panel to shrink and
// no lock, but the small panels still fade in.
void KelpoZukan::ChgToumei_CharactorPanel_ANIMATION() {
    const int i = paging_.paging.creature;
    const kelpo::BookLayout& l = layout_;
    eng::Sprite* panel = i >= 0 && i < kelpo::kCreatureCount ? paging_.bigPanels[size_t(i)] : nullptr;
    if (panel) {
        paging_.zoomLock = 1;
        const eng::Vec2 home = panel->getPosition();
        // Kept in members because AftterUnlockAndZahyouModosi takes no arguments. The casts drop
        // the fraction, so 812.6 becomes 812, while the move below works from the exact position.
        paging_.zoomHome = {float(int(home.x)), float(int(home.y))};
        paging_.zoomIndex = i;
        panel->stopActionByTag(kZoomActionTag);
        auto* shrink = new eng::ScaleTo(kZoomSeconds, l.smallScale);
        shrink->setTag(kZoomActionTag);
        panel->runAction(shrink);
        auto* move = new eng::Sequence({
            new eng::MoveTo(kZoomSeconds, kelpo::zoomOrigin(l, home, i)),
            new eng::CallFunc([this] { AftterUnlockAndZahyouModosi(); }),
        });
        move->setTag(kZoomActionTag);
        panel->runAction(move);
        for (int tag : {kelpo::kBigClose, kelpo::kBigCookingHint}) {
            kelpo::setOpacityOf(panel, tag, 255);
            kelpo::runOnChild(panel, tag, new eng::FadeTo(kZoomSeconds, 0));
        }
    }
    for (int s = 0; s < kelpo::kCreatureCount; ++s) {
        eng::Sprite* small = paging_.smallPanels[size_t(s)];
        if (!small) continue;
        small->runAction(new eng::FadeTo(kZoomSeconds, 255));
        kelpo::runOnChild(small, kelpo::kSmallNumber, new eng::FadeTo(kZoomSeconds, 255));
        kelpo::runOnChild(small, kelpo::kSmallPicture, new eng::FadeTo(kZoomSeconds, 255));
        if (creatures_.newState[size_t(s)] == kelpo::kNewUnseen)
            kelpo::runOnChild(small, kelpo::kSmallNewMark, new eng::FadeTo(kZoomSeconds, 255));
    }
}

// Runs when the shrink has ended. The panel, now at small size in the small panel's place, is put
// back home at full scale so that the next zoom starts from the right position; then its contents
// go, the big panels turn transparent and the lock opens last.
void KelpoZukan::AftterUnlockAndZahyouModosi() {
    const int i = paging_.zoomIndex;
    if (i >= 0 && i < kelpo::kCreatureCount) {
        if (eng::Sprite* panel = paging_.bigPanels[size_t(i)]) {
            panel->setPosition(paging_.zoomHome);
            panel->setScale(layout_.bigScale);
            DeleteContents_on_board_BIG(panel, i);
        }
    }
    ChgToumei_CharactorPanel();
    paging_.zoomLock = 0;
}
