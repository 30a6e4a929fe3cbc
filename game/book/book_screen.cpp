// KelpoZukan screen: background, header and footer, title row, control bar, back and video
// buttons, the endless decorations and the hit areas. Geometry: rules/book_layout.h.
#include "engine/actions/Actions.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/store/UserDefault.h"
#include "game/data/save_keys.h"
#include "game/book/KelpoZukan.h"
#include "game/book/book_actions.h"
#include "game/book/rules/outside_links.h"
#include "game/book/zukan_tags.h"
#include "game/ui/EnemySprite.h"
#include "game/ui/button.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"
#include "game/ui/wiggle.h"

namespace {

constexpr const char* kFont = "ArialRoundedMTBold";
constexpr eng::Color3B kGrey{128, 128, 128};
constexpr eng::Color3B kBlack{0, 0, 0};

// A grey, hidden twin of a sprite, shown while its button is held.
void addGreyTwin(eng::Node* parent, const std::string& picture, int tag, eng::Vec2 at, float scale) {
    eng::Sprite* grey = kelpo::addSprite(parent, picture, tag, at, scale);
    grey->setColor(kGrey);
    grey->setVisible(false);
}

}  // namespace

void KelpoZukan::MakeBackground() {
    const kelpo::BookLayout& l = layout_;
    kelpo::ButtonDef def;
    def.picture = kelpo::numberedName("BG_CITY_%02d.png", 1);
    def.size = l.backgroundDesign;
    // Both factors come from the width, so the picture keeps its proportions; its height is
    // whatever follows from that.
    def.scale = {l.W / l.backgroundDesign.width, l.W / l.backgroundDesign.width};
    eng::ControlButton* background = kelpo::makeButton(def);
    // No action, and disabled as well, so that it never claims a touch the layer must get, even
    // from an engine whose buttons without a target still claim.
    background->setEnabled(false);
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    addChild(background, kelpo::kZkTagBackground, kelpo::kZkTagBackground);

    kelpo::addSprite(this, "AllOthFooterBg.png", kelpo::kZkTagFooter, {l.W / 2, l.F / 2}, {l.W / 640, l.F / 116});
    kelpo::addSprite(this, "ZkHeaderBg1000.png", kelpo::kZkTagHeader, {l.W / 2, l.H - l.T / 2},
                     {l.W / 640, l.T / 140});
}

void KelpoZukan::MakeBIGBackPlayBTN() {
    const kelpo::BookLayout& l = layout_;
    const int lang = settings_.SETTING_LANG_TYPE;
    const std::string back = kelpo::languagePicture("ZkBack%d000.png", lang);
    kelpo::addSprite(this, back, kelpo::kZkTagBack, l.backPicture, l.backScale);
    addGreyTwin(this, back, kelpo::kZkTagBackGrey, l.backPicture, l.backScale);
    // Without a video button neither the picture nor its twin exists, and MakeHitAreas asks the
    // same question so that no touch area is left without a picture.
    if (!kelpo::showsVideoButton(lang)) return;
    const std::string video = kelpo::languagePicture("ZkYoutube_miru_%d000.png", lang);
    // Starts transparent, since the book opens in the page view; the big panel methods raise its
    // opacity.
    kelpo::addSprite(this, video, kelpo::kZkTagVideo, l.videoPicture, l.backScale)->setOpacity(0);
    addGreyTwin(this, video, kelpo::kZkTagVideoGrey, l.videoPicture, l.backScale);
}

// StartDecorations looks its sprites up by tag, so it has to follow the methods that add them; for
// the video button to wiggle, MakeBIGBackPlayBTN must have run before. The switch to the page view
// comes last, when both strips and the labels are there.
void KelpoZukan::MakeDictUI() {
    MakeTitleRow();
    MakePageStrip();
    MakePanelStrip();
    MakeControlBar();
    MakeHitAreas();
    StartDecorations();
    ChangeCharacotrSmlMode(0, false);  // always open in the page view on the first page
}

void KelpoZukan::MakeTitleRow() {
    const kelpo::BookLayout& l = layout_;
    const int lang = settings_.SETTING_LANG_TYPE;
    // The design width is 640: at W = 960 the unit is 1.5.
    const float unit = l.W / 640;
    kelpo::addSprite(this, "ZkTitleBar1001.png", kelpo::kZkTagTitleBar, l.titleBar, l.L / 476);
    kelpo::addSprite(this, kelpo::languagePicture("ZkTitleName%d000.png", lang), kelpo::kZkTagTitleName, l.titleName,
                     l.S / 482);
    kelpo::addSprite(this, kelpo::languagePicture("ZkTitleZukan%d000.png", lang), kelpo::kZkTagTitleZukan,
                     l.titleZukan, unit);
    kelpo::addSprite(this, kelpo::languagePicture("ZkText%d000.png", lang), kelpo::kZkTagTitleText, l.titleText, unit);
    kelpo::addSprite(this, "AllOthZukan1011.png", kelpo::kZkTagBookIcon, l.bookIcon, l.P / 112);
    // Built in either case and only hidden while allClear is not 1; the star effect is started
    // just for a visible medal.
    eng::Sprite* medal = kelpo::addSprite(this, "AllOthMedal1000.png", kelpo::kZkTagMedal, l.medal, l.N / 190);
    medal->setVisible(settings_.allClear == 1);
    if (settings_.allClear == 1) {
        const eng::Size m = medal->getContentSize();
        Effect_STAR_MEDAL(m.width, m.height, kelpo::kZkTagMedalStars, medal);
    }
    kelpo::addSprite(this, kelpo::languagePicture("ZkComplete%d000.png", lang), kelpo::kZkTagCompletion, l.completion,
                     l.Q / 118);
    auto* percent = new eng::Label("100%", kFont, l.completionLabelSize);
    percent->setColor(kBlack);
    percent->setPosition(l.completionLabel);
    percent->setString(std::to_string(settings_.completionPercent) + "%");
    addChild(percent, kelpo::kZkTagCompletionLabel, kelpo::kZkTagCompletionLabel);
}

void KelpoZukan::MakeControlBar() {
    const kelpo::BookLayout& l = layout_;
    const int lang = settings_.SETTING_LANG_TYPE;
    const float unit = l.W / 640, arrow = l.u / 124;
    kelpo::addSprite(this, "ZkControlCenter_REAL.png", kelpo::kZkTagControlCenter, {l.W / 2, l.Yc}, unit);
    kelpo::addSprite(this, "ZkControlLeft_REAL.png", kelpo::kZkTagLeftArrow, l.leftArrow, arrow);
    addGreyTwin(this, "ZkControlLeft_REAL.png", kelpo::kZkTagLeftArrowGrey, l.leftArrow, arrow);
    kelpo::addSprite(this, "ZkControlRight_REAL.png", kelpo::kZkTagRightArrow, l.rightArrow, arrow);
    addGreyTwin(this, "ZkControlRight_REAL.png", kelpo::kZkTagRightArrowGrey, l.rightArrow, arrow);
    kelpo::addSprite(this, kelpo::languagePicture("ZkControlLeft%d000.png", lang), kelpo::kZkTagLeftLabel, l.leftArrow,
                     arrow);
    kelpo::addSprite(this, kelpo::languagePicture("ZkControlRight%d000.png", lang), kelpo::kZkTagRightLabel,
                     l.rightArrow, arrow);
    kelpo::addSprite(this, kelpo::languagePicture("ZkControlCenter%d000.png", lang), kelpo::kZkTagCenterPageLabel,
                     {l.W / 2, l.Yc}, unit);
    kelpo::addSprite(this, kelpo::languagePicture("ZkControlCenter%d100.png", lang), kelpo::kZkTagCenterDetailLabel,
                     {l.W / 2, l.Yc}, unit);
    kelpo::addSprite(this, kelpo::languagePicture("ZkTouchPanel%d000.png", lang), kelpo::kZkTagTouchHint, l.touchHint,
                     unit);
    auto* position = new eng::Label("99/99", kFont, l.positionLabelSize);
    position->setColor(kBlack);
    position->setPosition(l.positionLabel);
    addChild(position, kelpo::kZkTagPositionLabel, kelpo::kZkTagPositionLabel);
}

// Makes an invisible rectangle for the touch code. A size of 250 by 80 scales the 100-unit picture
// by 2.5 and 0.8, and setRealSize gets the size itself. The node is a child of the layer;
// touch_.areas only lists it.
EnemySprite* KelpoZukan::addHitArea(int tag, eng::Vec2 centre, eng::Size size) {
    auto* area = new EnemySprite("100_black.png");
    area->setPosition(centre);
    area->setScale(size.width / 100, size.height / 100);
    area->setRealSize(size.width, size.height);
    area->setOpacity(0);
    addChild(area, tag, tag);
    touch_.areas.push_back(area);
    return area;
}

void KelpoZukan::MakeHitAreas() {
    const kelpo::BookLayout& l = layout_;
    touch_.areas.clear();
    addHitArea(kelpo::kZkHitBack, l.backHitCentre, l.backHit);
    if (kelpo::showsVideoButton(settings_.SETTING_LANG_TYPE)) addHitArea(kelpo::TAG_YOUTUBE_BIG_BTN, l.videoPicture, l.videoHit);
    // Cell k gets the tag kZkHitCellFirst + k, so the cell can be recovered from the tag by
    // subtraction.
    for (int k = 0; k < kelpo::kBookCellsPerPage; ++k)
        addHitArea(kelpo::kZkHitCellFirst + k, {l.cellX[size_t(k)], l.cellCentreY[size_t(k)]}, {l.f, l.h});
    addHitArea(kelpo::kZkHitLeftArrow, l.leftArrow, l.arrowHit);
    addHitArea(kelpo::kZkHitRightArrow, l.rightArrow, l.arrowHit);
    // The areas of the page view and of the big panel are built side by side, so a hit alone does
    // not tell whether its target is on screen.
    addHitArea(kelpo::kZkHitBigClose, l.closeCentre, l.closeSize);
    addHitArea(kelpo::kZkHitBigCreature, l.creatureCentre, {l.creatureSide, l.creatureSide});
    kelpo::writeKey(*store_, kelpo::kDinBigCharaTjHst, l.creatureCentre.x);
    kelpo::writeKey(*store_, kelpo::kDinBigCharaTjVst, l.creatureCentre.y);
    store_->flush();
}

void KelpoZukan::StartDecorations() {
    const kelpo::BookLayout& l = layout_;
    const float unit = l.W / 640;
    // ScaleTo sets absolute scales, so the base given here must equal the one in MakeTitleRow, S /
    // 482, or the title would change size at the first bounce. With a base of 0.5 the height peaks
    // at 0.65.
    kelpo::runOnChild(this, kelpo::kZkTagTitleName, kelpo::bounceForever(l.S / 482, l.S / 482, 1.3f, 0.9f, 4.0f));
    // Five steps of 0.08 s take 0.4 s, so this round lasts 0.3 + 0.4 + 3.7 = 4.4 s, as long as the
    // one above with 0.4 + 4.0. This picture therefore stays 0.3 s behind the title name in every
    // round.
    kelpo::runOnChild(this, kelpo::kZkTagTitleZukan, kelpo::bounceForever(unit, unit, 1.3f, 0.9f, 3.7f, 0.3f));
    // One round is 3 s: 0.75 s down to opacity 20, 0.75 s back and 1.5 s at rest, so the text is
    // never quite gone.
    kelpo::runOnChild(this, kelpo::kZkTagTitleText,
                      new eng::RepeatForever(new eng::Sequence({
                          new eng::FadeTo(0.75f, 20),
                          new eng::FadeTo(0.75f, 255),
                          new eng::DelayTime(1.5f),
                      })));
    kelpo::runOnChild(this, kelpo::kZkTagBookIcon, kelpo::wiggleForever(3.8f));
    kelpo::runOnChild(this, kelpo::kZkTagMedal, kelpo::wiggleForever(2.0f));
    // Picture and twin get the same wiggle, so that the grey one lies in place when it is switched
    // on.
    kelpo::runOnChild(this, kelpo::kZkTagVideo, kelpo::wiggleForever(2.0f));
    kelpo::runOnChild(this, kelpo::kZkTagVideoGrey, kelpo::wiggleForever(2.0f));
}

void KelpoZukan::setPositionLabel(int shown, int of) {
    // Before MakeControlBar there is no label and the call does nothing; afterwards 3 and 31 give
    // 3/31.
    if (auto* label = kelpo::childAs<eng::Label>(this, kelpo::kZkTagPositionLabel))
        label->setString(std::to_string(shown) + "/" + std::to_string(of));
}

void KelpoZukan::pressArrowFeedback(int arrowTag, int greyTag, bool pressed) {
    (void)arrowTag;
    // Only the grey twin is switched; the normal arrow is left as it is.
    kelpo::setVisibleOf(this, greyTag, pressed);
}

void KelpoZukan::playPressPulse(int tag) {
    if (eng::Node* node = getChildByTag(tag)) {
        // Any tag other than the back button's counts as an arrow, with the scale u / 124 from
        // MakeControlBar. The scale comes from the layout and not from the node, so a pulse begun
        // during another still ends at the right size.
        const float s = tag == kelpo::kZkTagBack ? layout_.backScale : layout_.u / 124;
        // kZkTagBack serves here as the action's tag on whichever node is pulsed; a pulse still
        // running is stopped so that two do not pull at one scale.
        node->stopActionByTag(kelpo::kZkTagBack);
        eng::Action* pulse = kelpo::pressPulse(s, s);
        pulse->setTag(kelpo::kZkTagBack);
        node->runAction(pulse);
    }
}
