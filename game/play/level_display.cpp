// KelpoPlay level display on the launcher base: the gauge, its caption, the speed and rarity
// stars, the main level's two digits, the points label (with the level-max picture at the top
// level) and the picture-book percentage; and the operations that change them.
#include <algorithm>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/play/KelpoPlay.h"
#include "game/title/device_language.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {

constexpr const char* kLabelFont = "ArialRoundedMTBold";
constexpr int kTopMainLevel = 9;

std::string numbered(const char* pattern, int n) {
    char name[40];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

std::string starPicture(int level) { return numbered("PyMyStar100%d.png", std::clamp(level, 0, 5)); }

eng::Sprite* addSprite(eng::Node* parent, const std::string& picture, int tag, eng::Vec2 at, float sx, float sy) {
    auto* sprite = new eng::Sprite(picture);
    sprite->setPosition(at);
    sprite->setScale(sx, sy);
    parent->addChild(sprite, tag, tag);
    return sprite;
}

}  // namespace

// -- Building --------------------------------------------------------------------------------------

void KelpoPlay::MakeLevelGage() {
    const float W = layout_.W, V = layout_.DIN_LAUNCHAR_VST;
    const float a = W * 294 / 640, g = a * 32 / 294;
    const eng::Vec2 frame{0.5f * a + 0.03f * a, V + 0.4f * g};
    addSprite(this, "PyLevelGaugeFrame1000.png", kTagGaugeFrame, frame, g / 32, g / 32);
    LevelDisplayState& d = levelDisplay_;
    d.gaugeFullWidth = a * 270 / 294;
    d.gaugeHeight = g * 12 / 32;
    d.gaugeLeft = frame.x - d.gaugeFullWidth / 2;
    d.gaugeY = frame.y;
    addSprite(this, "PyLevelGauge1000.png", kTagGaugeBar, frame, d.gaugeFullWidth / 270, d.gaugeHeight / 12);
}

void KelpoPlay::MakeBaseMojiLevelAndPoint() {
    const float a = layout_.W * 136 / 640, h = a * 38 / 136;
    addSprite(this, languagePicture("PyLevel%d000.png", mode_.SETTING_LANG_TYPE), kTagLevelCaption,
              {0.5f * a + 0.56f * a, layout_.DIN_LAUNCHAR_VST + 1.24f * h}, h / 38, h / 38);
}

void KelpoPlay::MakeFiveStarSpeed() {
    const float a = layout_.W * 126 / 640, h = a * 40 / 126;
    LevelDisplayState& d = levelDisplay_;
    d.starScale = h / 40;
    d.speedStarX = 0.5f * a + 0.56f * a;
    d.starY = layout_.DIN_LAUNCHAR_VST - 0.7f * h;
    addSprite(this, starPicture(progress_.SYS_CTRL_SPEED_LVL), kTagSpeedStars, {d.speedStarX, d.starY}, d.starScale,
              d.starScale);
}

void KelpoPlay::MakeFiveStarRare() {
    const float a = layout_.W * 126 / 640, h = a * 40 / 126;
    LevelDisplayState& d = levelDisplay_;
    d.starScale = h / 40;
    d.rareStarX = 2.58f * a;
    d.starY = layout_.DIN_LAUNCHAR_VST - 0.7f * h;
    addSprite(this, starPicture(progress_.SYS_CTRL_RARE_LVL), kTagRareStars, {d.rareStarX, d.starY}, d.starScale,
              d.starScale);
}

void KelpoPlay::MakeMainLevel_NO(int level) {
    const int n = std::clamp(level, 0, 99);
    const float b = layout_.W / 20, k = b * 54 / 46;
    levelDisplay_.digitScale = k / 54;
    const float y = layout_.DIN_LAUNCHAR_VST + 1.28f * k;
    addSprite(this, numbered("Font100%d.png", n / 10), kTagLevelTens, {0.9f * b, y}, k / 54, k / 54);
    addSprite(this, numbered("Font100%d.png", n % 10), kTagLevelUnits, {1.9f * b, y}, k / 54, k / 54);
}

void KelpoPlay::makeCharPoint() {
    const float W = layout_.W;
    auto* label = new eng::Label("999/999pt", kLabelFont, W / 34);
    label->setColor({0, 0, 0});
    label->setAnchorPoint({1, 0.5f});
    label->setPosition(0.374f * W, layout_.DIN_LAUNCHAR_VST + 0.316f * layout_.DIN_LAUNCHAR_VSZ);
    addChild(label, kTagPointsLabel, kTagPointsLabel);
    const float m = 0.09f * W;
    eng::Sprite* max = addSprite(this, "PyLevelMax1000.png", kTagLevelMax,
                                 {0.314f * W, label->getPosition().y - (m * 20 / 58) * 0.06f}, m / 58, m / 58);
    max->setOpacity(progress_.SYS_CTRL_MAIN_LVL >= kTopMainLevel ? 255 : 0);
}

void KelpoPlay::makeZukanPercent() {
    const float W = layout_.W;
    auto* label = new eng::Label("100%", kLabelFont, W / 34);
    label->setColor({0, 0, 0});
    label->setPosition(0.726f * W, layout_.DIN_LAUNCHAR_VST - 0.274f * layout_.DIN_LAUNCHAR_VSZ);
    addChild(label, kTagBookPercent, kTagBookPercent);
}

// -- Updates ---------------------------------------------------------------------------------------

void KelpoPlay::SetCPointLabel(int points, int need) {
    auto* label = dynamic_cast<eng::Label*>(getChildByTag(kTagPointsLabel));
    if (progress_.SYS_CTRL_MAIN_LVL < kTopMainLevel) {
        char text[48];
        std::snprintf(text, sizeof text, "%d/%dpt", points, need);
        if (label) label->setString(text);
    } else {
        if (label) label->setString("");
        setOpacityOf(kTagLevelMax, 255);
        // The daily tweet bonus is withdrawn at the top level (built with the bonus).
    }
    SetGageBarLvl(points, need);
}

void KelpoPlay::SetGageBarLvl(int points, int need) {
    auto* bar = dynamic_cast<eng::Sprite*>(getChildByTag(kTagGaugeBar));
    if (!bar) return;
    const LevelDisplayState& d = levelDisplay_;
    float width = d.gaugeFullWidth;
    if (progress_.SYS_CTRL_MAIN_LVL < kTopMainLevel && points <= need) {
        if (need > 0) {
            width = float(std::max(points, 0)) / float(need) * d.gaugeFullWidth;
            MakeMainLevel_DIGIT_ANIMATION();
        } else {
            bar->setTexture("PyLevelGauge1002.png");
        }
    }
    bar->setPosition(d.gaugeLeft + width / 2, d.gaugeY);
    bar->setScale(width / 270, d.gaugeHeight / 12);
}

void KelpoPlay::SetZPercentLabel(int percent) {
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", percent);
    if (auto* label = dynamic_cast<eng::Label*>(getChildByTag(kTagBookPercent))) label->setString(text);
}

void KelpoPlay::ChangeMainLevel_NO(int level) {
    const int n = std::clamp(level, 0, 99);
    if (auto* tens = dynamic_cast<eng::Sprite*>(getChildByTag(kTagLevelTens))) tens->setTexture(numbered("Font100%d.png", n / 10));
    if (auto* units = dynamic_cast<eng::Sprite*>(getChildByTag(kTagLevelUnits))) units->setTexture(numbered("Font100%d.png", n % 10));
}

void KelpoPlay::MakeMainLevel_DIGIT_ANIMATION() {
    const float s = levelDisplay_.digitScale;
    for (int tag : {kTagLevelTens, kTagLevelUnits}) {
        if (eng::Node* digit = getChildByTag(tag))
            digit->runAction(new eng::Sequence({new eng::ScaleTo(0.075f, 1.8f * s), new eng::ScaleTo(0.075f, s)}));
    }
}

namespace {

void setStars(eng::Node* layer, int tag, int level) {
    if (auto* stars = dynamic_cast<eng::Sprite*>(layer->getChildByTag(tag))) stars->setTexture(starPicture(level));
}

void popStars(eng::Node* layer, int tag, float s) {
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

void KelpoPlay::ChangeFiveStarSpeed(int level) { setStars(this, kTagSpeedStars, level); }
void KelpoPlay::ChangeFiveStarRare(int level) { setStars(this, kTagRareStars, level); }
void KelpoPlay::AnimationFiveStarSpeed() { popStars(this, kTagSpeedStars, levelDisplay_.starScale); }
void KelpoPlay::AnimationFiveStarRare() { popStars(this, kTagRareStars, levelDisplay_.starScale); }
