// KelpoPlay level display on the launcher base: the gauge, its caption, the speed and rarity
// stars, the main level's two digits, the points label (with the level-max picture at the top
// level) and the picture-book percentage; and the operations that change them.
#include <algorithm>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/store/UserDefault.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_tags.h"
#include "game/play/rules/level_points.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {

// Draws the player's level, points, stars and book percentage around the launcher and keeps them
// up to date. The builders derive sizes from the window width and the launcher's centre, and leave
// in levelDisplay_ the geometry that later updates need, so they must run first. Updates find
// their nodes by tag and swap text, texture or scale instead of rebuilding. A change in points
// enters through SetCPointLabel, which passes it on to the gauge, and the gauge may in turn pop
// the level digits.
constexpr const char* kLabelFont = "ArialRoundedMTBold";

// Clamping keeps the name within the six star pictures: level 7 gives PyMyStar1005.png and level
// -1 gives PyMyStar1000.png.
std::string starPicture(int level) { return numberedName("PyMyStar100%d.png", std::clamp(level, 0, 5)); }
std::string digitPicture(int digit) { return numberedName("Font100%d.png", digit); }

}  // namespace

// -- Building --------------------------------------------------------------------------------------

void KelpoPlay::MakeLevelGage() {
    // With W = 640, a is 294 and g is 32, so the frame is drawn at scale 1 with its centre at x
    // 155.82. The bar is then 270 wide and 12 high, and its left edge is 155.82 - 135 = 20.82.
    const float W = layout_.W, V = layout_.creatures.launcherCentreY;
    const float a = W * 294 / 640, g = a * 32 / 294;
    const eng::Vec2 frame{0.5f * a + 0.03f * a, V + 0.4f * g};
    addSprite(this, "PyLevelGaugeFrame1000.png", kTagGaugeFrame, frame, g / 32);
    LevelDisplayState& d = levelDisplay_;
    d.gaugeFullWidth = a * 270 / 294;
    d.gaugeHeight = g * 12 / 32;
    // The left edge is kept, not just the centre, because gaugeBar works out a new centre and
    // width from it at each update.
    d.gaugeLeft = frame.x - d.gaugeFullWidth / 2;
    d.gaugeY = frame.y;
    addSprite(this, "PyLevelGauge1000.png", kTagGaugeBar, frame, {d.gaugeFullWidth / 270, d.gaugeHeight / 12});
}

void KelpoPlay::MakeBaseMojiLevelAndPoint() {
    // At W = 640 the caption is 136 by 38, centred at x 144.16 and 47.12 above the launcher's
    // centre.
    const float a = layout_.W * 136 / 640, h = a * 38 / 136;
    addSprite(this, languagePicture("PyLevel%d000.png", mode_.SETTING_LANG_TYPE), kTagLevelCaption,
              {0.5f * a + 0.56f * a, layout_.creatures.launcherCentreY + 1.24f * h}, h / 38);
}

void KelpoPlay::MakeFiveStarSpeed() {
    const float a = layout_.W * 126 / 640, h = a * 40 / 126;
    LevelDisplayState& d = levelDisplay_;
    // The resting scale is kept for the pop animation, which must return to it. At W = 640 it is
    // 1, with the stars centred at x 133.56 and 28 below the launcher's centre.
    d.starScale = h / 40;
    d.speedStarX = 0.5f * a + 0.56f * a;
    d.starY = layout_.creatures.launcherCentreY - 0.7f * h;
    addSprite(this, starPicture(progress_.SYS_CTRL_SPEED_LVL), kTagSpeedStars, {d.speedStarX, d.starY}, d.starScale);
}

void KelpoPlay::MakeFiveStarRare() {
    const float a = layout_.W * 126 / 640, h = a * 40 / 126;
    LevelDisplayState& d = levelDisplay_;
    // starScale and starY come out the same as in MakeFiveStarSpeed, so the two rows share them
    // and may be built in either order. A change to one formula must be made in both.
    d.starScale = h / 40;
    d.rareStarX = 2.58f * a;
    d.starY = layout_.creatures.launcherCentreY - 0.7f * h;
    addSprite(this, starPicture(progress_.SYS_CTRL_RARE_LVL), kTagRareStars, {d.rareStarX, d.starY}, d.starScale);
}

void KelpoPlay::MakeMainLevel_NO(int level) {
    const LevelDigits digits = mainLevelDigits(level);
    // At W = 640, b is 32, so the digits sit at x 28.8 and 60.8, exactly b apart, at a scale of
    // about 0.696.
    const float b = layout_.W / 20, k = b * 54 / 46;
    levelDisplay_.digitScale = k / 54;
    const float y = layout_.creatures.launcherCentreY + 1.28f * k;
    addSprite(this, digitPicture(digits.tens), kTagLevelTens, {0.9f * b, y}, k / 54);
    addSprite(this, digitPicture(digits.units), kTagLevelUnits, {1.9f * b, y}, k / 54);
}

void KelpoPlay::makeCharPoint() {
    const float W = layout_.W;
    auto* label = new eng::Label("999/999pt", kLabelFont, W / 34);
    label->setColor({0, 0, 0});
    // Anchored at its right edge, so the text grows to the left as numbers get longer and its end
    // stays at 0.374 of the width. The initial text is a placeholder until SetCPointLabel runs.
    label->setAnchorPoint({1, 0.5f});
    label->setPosition(0.374f * W, layout_.creatures.launcherCentreY + 0.316f * layout_.creatures.launcherSize);
    addChild(label, kTagPointsLabel, kTagPointsLabel);
    const float m = 0.09f * W;
    eng::Sprite* max = addSprite(this, "PyLevelMax1000.png", kTagLevelMax,
                                 {0.314f * W, label->getPosition().y - (m * 20 / 58) * 0.06f}, m / 58);
    // The picture is created at every level and merely hidden, so reaching the top level only
    // takes a change of opacity.
    max->setOpacity(showsLevelMax(progress_.SYS_CTRL_MAIN_LVL) ? 255 : 0);
}

void KelpoPlay::makeZukanPercent() {
    const float W = layout_.W;
    auto* label = new eng::Label("100%", kLabelFont, W / 34);
    label->setColor({0, 0, 0});
    label->setPosition(0.726f * W, layout_.creatures.launcherCentreY - 0.274f * layout_.creatures.launcherSize);
    addChild(label, kTagBookPercent, kTagBookPercent);
}

// -- Updates ---------------------------------------------------------------------------------------

void KelpoPlay::SetCPointLabel(int points, int need) {
    // The level comes from progress_, not from a parameter, so it must be updated before this
    // call: the text, the level-max picture and the gauge all depend on it.
    if (auto* label = childAs<eng::Label>(this, kTagPointsLabel))
        label->setString(pointsLabelText(progress_.SYS_CTRL_MAIN_LVL, points, need));
    if (showsLevelMax(progress_.SYS_CTRL_MAIN_LVL)) {
        kelpo::setOpacityOf(this, kTagLevelMax, 255);
        // The top level ends the daily tweet bonus for good: a badge still offering it goes.
        eng::Node* gift = getChildByTag(kTagGiftBadge);
        // Full opacity serves as the sign that the badge is showing. Once it is hidden here, later
        // calls skip the block and do not write to the store again.
        if (gift && gift->getOpacity() == 255) {
            gift->setOpacity(0);
            writeKey(store(), kTodaySendCompTwitter, 1);
            store().flush();
        }
    }
    SetGageBarLvl(points, need);
}

void KelpoPlay::SetGageBarLvl(int points, int need) {
    auto* bar = childAs<eng::Sprite>(this, kTagGaugeBar);
    if (!bar) return;
    const LevelDisplayState& d = levelDisplay_;
    // gaugeBar turns the points into a centre and scales from the geometry saved by MakeLevelGage;
    // the height and y never come from the points.
    const GaugeBar g = gaugeBar(progress_.SYS_CTRL_MAIN_LVL, points, need, {d.gaugeLeft, d.gaugeFullWidth, d.gaugeHeight});
    if (g.noNeedPicture) bar->setTexture("PyLevelGauge1002.png");
    bar->setPosition(g.centreX, d.gaugeY);
    bar->setScale(g.scaleX, g.scaleY);
    if (g.popDigits) MakeMainLevel_DIGIT_ANIMATION();
}

void KelpoPlay::SetZPercentLabel(int percent) {
    if (auto* label = childAs<eng::Label>(this, kTagBookPercent)) label->setString(percentLabelText(percent));
}

void KelpoPlay::ChangeMainLevel_NO(int level) {
    // Only the two textures change. Positions and scales stay, and progress_ is not touched, so
    // the caller keeps the stored level in step.
    const LevelDigits digits = mainLevelDigits(level);
    kelpo::setTextureOf(this, kTagLevelTens, digitPicture(digits.tens));
    kelpo::setTextureOf(this, kTagLevelUnits, digitPicture(digits.units));
}

void KelpoPlay::MakeMainLevel_DIGIT_ANIMATION() {
    // ScaleTo aims at absolute scales, so the pop ends at the resting size whatever scale it
    // starts from. At W = 640 a digit goes to about 1.25 and back to 0.696 in 0.15 s.
    const float s = levelDisplay_.digitScale;
    for (int tag : {kTagLevelTens, kTagLevelUnits}) {
        if (eng::Node* digit = getChildByTag(tag))
            digit->runAction(new eng::Sequence({new eng::ScaleTo(0.075f, 1.8f * s), new eng::ScaleTo(0.075f, s)}));
    }
}

namespace {

void setStars(eng::Node* layer, int tag, int level) { kelpo::setTextureOf(layer, tag, starPicture(level)); }

void popStars(eng::Node* layer, int tag, float s) {
    // Only the height bounces, for 0.4 s in all, ending at s. That scale must be the one the row
    // was built with, or the stars would stay resized afterwards.
    eng::Node* stars = layer->getChildByTag(tag);
    if (!stars) return;
    stars->runAction(new eng::Sequence({
        new eng::ScaleTo(0.08f, s, 1.5f * s),
        new eng::ScaleTo(0.08f, s, 0.8f * s),
        new eng::ScaleTo(0.08f, s, 1.5f * s),
        new eng::ScaleTo(0.08f, s, 0.8f * s),
        new eng::ScaleTo(0.08f, s, s),
    }));
}

}  // namespace

// Swaps the picture only: the new level is not stored in progress_, and the bounce is a separate
// call.
void KelpoPlay::ChangeFiveStarSpeed(int level) { setStars(this, kTagSpeedStars, level); }
void KelpoPlay::ChangeFiveStarRare(int level) { setStars(this, kTagRareStars, level); }
void KelpoPlay::AnimationFiveStarSpeed() { popStars(this, kTagSpeedStars, levelDisplay_.starScale); }
void KelpoPlay::AnimationFiveStarRare() { popStars(this, kTagRareStars, levelDisplay_.starScale); }
