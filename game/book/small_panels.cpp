// KelpoZukan page strip: the six-page scroll container and the small panels' contents (number,
// NEW mark, the creature swimming in place or the picture of one not yet caught).
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Platform.h"
#include "game/book/KelpoZukan.h"
#include "game/book/book_actions.h"
#include "game/book/zukan_tags.h"
#include "game/ui/nodes.h"

namespace {
constexpr const char* kFont = "ArialRoundedMTBold";
constexpr const char* kNotCaughtPicture = "AllChar1999.png";
}  // namespace

// A horizontal strip of `positions` window widths over the content band; the finger never drags it.
eng::ScrollView* KelpoZukan::addStrip(int positions, int touchPriority, int tag) {
    const kelpo::BookLayout& l = layout_;
    auto* strip = new eng::ScrollView({l.W, l.b});
    // One window width per position, so position i starts at x = i * W; smallPanelOrigin counts on
    // this.
    strip->setContentSize({float(positions) * l.W, l.b});
    strip->setPosition(0, l.Yb);
    strip->setTouchPriority(touchPriority);
    addChild(strip, tag, tag);
    return strip;
}

// Builds every small panel at once, whichever page is showing. The layout, the creatures' state
// and the catalogue must be ready first, as positions, marks and pictures are read from them here.
void KelpoZukan::MakePageStrip() {
    const kelpo::BookLayout& l = layout_;
    eng::ScrollView* strip = addStrip(kelpo::kBookPageCount, 100, kelpo::kZkTagPageStrip);
    paging_.pageStrip = strip;
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        auto* panel = new eng::Sprite("ZkPanel1000.png");
        panel->setAnchorPoint({0, 0});  // the strip places its children by their lower-left corners
        panel->setPosition(kelpo::smallPanelOrigin(l, i));
        panel->setScale(l.smallScale);
        strip->getContainer()->addChild(panel, kelpo::kZkTagPanelFirst + i, kelpo::kZkTagPanelFirst + i);
        paging_.smallPanels[size_t(i)] = panel;
        SetContents_on_board(panel, i);
    }
}

// Sizes and places here are in the panel picture's own 592 x 312 units, not window units, because
// the panel's smallScale shrinks its children with it. The number, for example, sits at about
// (29.6, 274.6).
void KelpoZukan::SetContents_on_board(eng::Sprite* panel, int i) {
    const float w = kelpo::kPanelPictureWidth, h = kelpo::kPanelPictureHeight;
    auto* number = new eng::Label("No." + std::to_string(i + 1), kFont, 0.066f * w);
    number->setColor({0, 0, 0});
    number->setAnchorPoint({0, 0.5f});
    number->setPosition(0.05f * w, 0.88f * h);
    panel->addChild(number, kelpo::kSmallNumber, kelpo::kSmallNumber);

    const float markScale = 0.32f * w / 86;
    eng::Sprite* mark = kelpo::addSprite(panel, "AllOthNew1000.png", kelpo::kSmallNewMark, {0.86f * w, 0.87f * h}, markScale);
    // The mark is created for every creature and only its opacity tells whether it is new, so
    // later code can hide it or bring it back without rebuilding the panel.
    mark->setOpacity(creatures_.newState[size_t(i)] == kelpo::kNewUnseen ? 255 : 0);
    mark->runAction(kelpo::bounceForever(markScale, markScale, 1.3f, 0.9f, 2.0f));

    if (isCollected(i)) {
        const float s = 1.4f * h / 200;
        eng::Sprite* picture = kelpo::addSprite(panel, catalogue_->GET_File_NAME_O(i), kelpo::kSmallPicture,
                                                {0.5f * w, 0.43f * h}, s);
        swimInPlace(picture, s, 0.07f * h);
    } else {
        kelpo::addSprite(panel, kNotCaughtPicture, kelpo::kSmallPicture, {0.5f * w, 0.5f * h}, 0.9f * h / 200);
    }
}

// Two endless loops share one period d: the picture stretches tall while rising and wide while
// sinking. With d = 0.8 each half lasts 0.4 seconds. The two moves cancel out, so the picture does
// not drift from its place.
void KelpoZukan::swimInPlace(eng::Node* picture, float s, float bob) {
    static constexpr float kPeriods[4] = {0.4f, 0.6f, 0.8f, 1.0f};
    // The mask keeps the random number within 0..3, the indices of kPeriods; changing the table's
    // length means changing the mask. Separate draws keep neighbouring creatures from all moving
    // in step.
    const float d = kPeriods[eng::platform().random->next32() & 3u];
    picture->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::ScaleTo(d / 2, s, 1.1f * s),
        new eng::ScaleTo(d / 2, 1.1f * s, s),
    })));
    picture->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::MoveBy(d / 2, {0, bob}),
        new eng::MoveBy(d / 2, {0, -bob}),
    })));
}

void KelpoZukan::tintSmallPanel(int i, bool grey) {
    // The index is checked before the cast, since a negative one would become a huge size_t.
    if (i < 0 || i >= kelpo::kCreatureCount) return;
    if (eng::Sprite* panel = paging_.smallPanels[size_t(i)])
        panel->setColor(grey ? eng::Color3B{128, 128, 128} : eng::Color3B{255, 255, 255});
}

// Hides the mark on screen only. newState must be updated as well, or ChgFUToumei_SmlPanel will
// show the mark again.
void KelpoZukan::Change_SML_Board_NewMark(int i) {
    if (i < 0 || i >= kelpo::kCreatureCount) return;
    kelpo::setOpacityOf(paging_.smallPanels[size_t(i)], kelpo::kSmallNewMark, 0);
}

void KelpoZukan::ChgToumei_SmlPanel() {
    for (eng::Sprite* panel : paging_.smallPanels) {
        if (!panel) continue;
        panel->setOpacity(0);
        // Each child is faded by its own tag as well as the panel. A new kind of child in
        // SetContents_on_board needs adding here and in ChgFUToumei_SmlPanel.
        for (int tag : {kelpo::kSmallNumber, kelpo::kSmallPicture, kelpo::kSmallNewMark})
            kelpo::setOpacityOf(panel, tag, 0);
    }
}

void KelpoZukan::ChgFUToumei_SmlPanel() {
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        eng::Sprite* panel = paging_.smallPanels[size_t(i)];
        if (!panel) continue;
        panel->setOpacity(255);
        kelpo::setOpacityOf(panel, kelpo::kSmallNumber, 255);
        kelpo::setOpacityOf(panel, kelpo::kSmallPicture, 255);
        // Marks of other creatures are left alone, so those hidden earlier stay hidden when the
        // panels return.
        if (creatures_.newState[size_t(i)] == kelpo::kNewUnseen) kelpo::setOpacityOf(panel, kelpo::kSmallNewMark, 255);
    }
}
