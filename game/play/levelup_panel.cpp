// KelpoPlay level-up panel: opening it over the concentration lines with its fanfare, the two
// upgrade buttons with their stars and level labels, the title and its eight jumping letters, the
// reveal and the enabling; the choice, the star's flight to the level display, its landing (the
// stored level, analytics, the next need, the display) and the re-check that may open the panel
// again. Geometry and texts: rules/levelup_panel.h. The gauge and digits: level_display.cpp.
#include "engine/actions/Actions.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/rules/level_points.h"
#include "game/play/rules/levelup_panel.h"
#include "game/ui/button.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"
#include "game/ui/sound.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {

constexpr const char* kLabelFont = "ArialRoundedMTBold";

std::string starPicture(int level) { return numberedName("PyMyStar100%d.png", level); }

// Both upgrades are built alike; the table says which fields and tags belong to which.
struct Upgrade {
    int button, star, label;
};
constexpr Upgrade kSpeed{kTagLevelUpSpeedButton, kTagLevelUpSpeedStar, kTagLevelUpSpeedLabel};
constexpr Upgrade kRare{kTagLevelUpRareButton, kTagLevelUpRareStar, kTagLevelUpRareLabel};

}  // namespace

// -- Opening ---------------------------------------------------------------------------------------

void KelpoPlay::Make_LEVELUP_UI() {
    eng::logDebug(kLog, "Make_LEVELUP_UI speed %d rare %d", progress_.SYS_CTRL_SPEED_LVL, progress_.SYS_CTRL_RARE_LVL);
    if (getChildByTag(kTagLevelUpTitle)) return;  // already open
    DisableDisplay();
    LEVELUP_Sound1();
    makeShuChuSen();
    makeLvlupSpeedupBtn();
}

// The fanfare follows the music switch, not the effects switch.
void KelpoPlay::LEVELUP_Sound1() {
    playEffectIfOn(mode_.BGM_ON_FLG, "e1-004_victory_01.mp3");
}

void KelpoPlay::LEVELUP_Sound3() { playEffect("one23.mp3"); }

void KelpoPlay::makeLvlupSpeedupBtn() {
    const LevelUpPanelLayout p = levelUpPanelLayout(layout_.W, layout_.H, layout_.aspect);
    const int lang = mode_.SETTING_LANG_TYPE;
    const int levels[2] = {progress_.SYS_CTRL_SPEED_LVL, progress_.SYS_CTRL_RARE_LVL};
    const Upgrade upgrades[2] = {kSpeed, kRare};
    const char* pictures[2] = {"PyLevelUpSpeed%d000.png", "PyLevelUpRare%d000.png"};
    const eng::Vec2 buttonAt[2] = {p.speedButton, p.rareButton};
    const eng::Vec2 starAt[2] = {p.speedStar, p.rareStar};
    const eng::Vec2 labelAt[2] = {p.speedLabel, p.rareLabel};
    void (KelpoPlay::*const push[2])() = {&KelpoPlay::PushSpeedupBtn, &KelpoPlay::PushRareupBtn};

    for (int i = 0; i < 2; ++i) {
        ButtonDef def;
        def.picture = languagePicture(pictures[i], lang);
        def.size = {516, 136};
        def.position = buttonAt[i];
        def.scale = {p.buttonScale, p.buttonScale};
        def.greyWhenPressed = true;
        def.opacity = 0;
        if (offersUpgrade(levels[i])) {
            const auto action = push[i];
            def.onPress = [this, action](eng::ControlButton*) { (this->*action)(); };
        }
        eng::ControlButton* button = makeButton(def);
        button->setEnabled(false);
        addChild(button, upgrades[i].button, upgrades[i].button);

        addSprite(this, starPicture(levels[i]), upgrades[i].star, starAt[i], p.starScale)->setOpacity(0);
        auto* label = new eng::Label(levelUpLevelText(lang, levels[i]), kLabelFont, p.labelFontSize);
        label->setMaxWidth(p.labelMaxWidth, eng::TextFit::Shrink);
        label->setColor({0, 0, 0});
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(labelAt[i]);
        label->setOpacity(0);
        addChild(label, upgrades[i].label, upgrades[i].label);
    }

    addSprite(this, levelUpTitlePicture(levels[0], levels[1], lang), kTagLevelUpTitle, p.title, p.titleScale);
    for (int i = 0; i < kLevelUpLetters; ++i) {
        const eng::Vec2 at = p.letters[std::size_t(i)];
        eng::Sprite* letter =
            addSprite(this, numberedName("PyLevelUp100%d.png", i), kTagLevelUpLetterFirst + i, at, p.letterScale);
        const eng::Size size = letter->getContentSize();
        Effect_STAR04(size.width, size.height, kTagLevelUpSparkleFirst + i, letter);
        letter->runAction(new eng::Sequence({
            new eng::DelayTime(kLetterWaveStep * float(i)),
            new eng::JumpTo(kLetterJumpSeconds, at, p.jumpHeight, kLetterJumps),
        }));
    }

    scheduleOnce("LevelUpReveal", [this, upgrades, levels, s = p.buttonScale](float) {
        for (int i = 0; i < 2; ++i) {
            if (!offersUpgrade(levels[i])) continue;
            if (eng::Node* button = getChildByTag(upgrades[i].button)) {
                button->setOpacity(255);
                button->setScale(0.8f * s);
                button->runAction(new eng::Sequence({new eng::ScaleTo(0.1f, 1.1f * s), new eng::ScaleTo(0.1f, s)}));
            }
            kelpo::setOpacityOf(this, upgrades[i].star, 255);
            kelpo::setOpacityOf(this, upgrades[i].label, 255);
        }
    }, kLevelUpRevealDelay);
    scheduleOnce("AFTER_LUP_ENABLE", [this](float) { AFTER_LUP_ENABLE(); }, kLevelUpEnableDelay);
}

void KelpoPlay::AFTER_LUP_ENABLE() {
    if (offersUpgrade(progress_.SYS_CTRL_SPEED_LVL))
        if (eng::ControlButton* b = buttonByTag(kTagLevelUpSpeedButton)) b->setEnabled(true);
    if (offersUpgrade(progress_.SYS_CTRL_RARE_LVL))
        if (eng::ControlButton* b = buttonByTag(kTagLevelUpRareButton)) b->setEnabled(true);
}

// -- The choice ------------------------------------------------------------------------------------

void KelpoPlay::DeleteLUP_RUP_UI() {
    for (int tag : {kTagShuChuSenFlash, kTagShuChuSenBlack, kTagLevelUpSpeedButton, kTagLevelUpRareButton,
                    kTagLevelUpTitle, kTagLevelUpSpeedLabel, kTagLevelUpRareLabel})
        removeChildIfPresent(this, tag);
    for (int i = 0; i < kLevelUpLetters; ++i) removeChildIfPresent(this, kTagLevelUpLetterFirst + i);
    progress_.LEVEL_UP_EVT_LOCK = 0;
    PlayBTNSound();
    scheduleOnce("LEVELUP_Sound3", [this](float) { LEVELUP_Sound3(); }, kLevelUpChimeDelay);
}

namespace {
// The chosen star shows the next level and jumps onto its display; the landing runs even when the
// star is missing, so the level still rises and the display comes back.
eng::Action* starFlight(eng::Vec2 to, float height, std::function<void()> landed) {
    return new eng::Sequence({new eng::JumpTo(kStarFlightSeconds, to, height, 1), new eng::CallFunc(std::move(landed))});
}
}  // namespace

void KelpoPlay::PushSpeedupBtn() {
    DeleteLUP_RUP_UI();
    removeChildIfPresent(this, kTagLevelUpRareStar);
    setTextureOf(this, kTagLevelUpSpeedStar, starPicture(upgradedLevel(progress_.SYS_CTRL_SPEED_LVL)));
    runOnChildOrSelf(this, kTagLevelUpSpeedStar,
                     starFlight({levelDisplay_.speedStarX, levelDisplay_.starY}, 2 * creatureSize(),
                                [this] {
                                    AFTER_SPEED_STAR_DEL();
                                    STAR_HIKARI_LATER_SPEED();
                                }));
}

void KelpoPlay::PushRareupBtn() {
    DeleteLUP_RUP_UI();
    removeChildIfPresent(this, kTagLevelUpSpeedStar);
    setTextureOf(this, kTagLevelUpRareStar, starPicture(upgradedLevel(progress_.SYS_CTRL_RARE_LVL)));
    runOnChildOrSelf(this, kTagLevelUpRareStar,
                     starFlight({levelDisplay_.rareStarX, levelDisplay_.starY}, 2 * creatureSize(),
                                [this] {
                                    AFTER_RARE_STAR_DEL();
                                    STAR_HIKARI_LATER_RARE();
                                }));
}

// -- Landing ---------------------------------------------------------------------------------------

namespace {
void sendLevelEvents(const char* action, const std::string& label, int mainLevel) {
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("Scenario", action, label.c_str(), 1);
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("Scenario", "Level_Main", mainEventLabel(mainLevel).c_str(), 1);
}
}  // namespace

void KelpoPlay::logLanding() const {
    const int inLevel = kelpo::CalcThisLevel_MY_POINT(progress_.SYS_CTRL_NOW_MY_POINT, progress_.SYS_CTRL_MAIN_LVL,
                                                      balance_.NEX_LEVEL_NEED_POINT_TABLE);
    eng::logDebug(kLog, "level-up landed: speed %d rare %d main %d, \"%s\"", progress_.SYS_CTRL_SPEED_LVL,
                  progress_.SYS_CTRL_RARE_LVL, progress_.SYS_CTRL_MAIN_LVL,
                  pointsLabelText(progress_.SYS_CTRL_MAIN_LVL, inLevel, progress_.NEX_LEVEL_NEED_POINT).c_str());
}

void KelpoPlay::AFTER_SPEED_STAR_DEL() {
    removeChildIfPresent(this, kTagLevelUpSpeedStar);
    progress_.SYS_CTRL_SPEED_LVL = upgradedLevel(progress_.SYS_CTRL_SPEED_LVL);
    writeKey(store(), kSysCtrlSpeedLvl, progress_.SYS_CTRL_SPEED_LVL);
    store().flush();
    progress_.SYS_CTRL_MAIN_LVL = mainLevelOf(progress_.SYS_CTRL_SPEED_LVL, progress_.SYS_CTRL_RARE_LVL);
    sendLevelEvents("Level_Speed", speedEventLabel(progress_.SYS_CTRL_SPEED_LVL), progress_.SYS_CTRL_MAIN_LVL);
    if (progress_.SYS_CTRL_MAIN_LVL < kTopMainLevel)
        progress_.NEX_LEVEL_NEED_POINT = needForLevel(balance_.NEX_LEVEL_NEED_POINT_TABLE, progress_.SYS_CTRL_MAIN_LVL);
    ChangeMainLevel_NO(progress_.SYS_CTRL_MAIN_LVL);
    SetCPointLabel(CalcThisLevel_MY_POINT(progress_.SYS_CTRL_NOW_MY_POINT, progress_.SYS_CTRL_MAIN_LVL),
                   progress_.NEX_LEVEL_NEED_POINT);
    ChangeFiveStarSpeed(progress_.SYS_CTRL_SPEED_LVL);
    AnimationFiveStarSpeed();
    EnableDisplay();
    logLanding();
}

void KelpoPlay::AFTER_RARE_STAR_DEL() {
    removeChildIfPresent(this, kTagLevelUpRareStar);
    progress_.SYS_CTRL_RARE_LVL = upgradedLevel(progress_.SYS_CTRL_RARE_LVL);
    writeKey(store(), kSysCtrlRareLvl, progress_.SYS_CTRL_RARE_LVL);
    store().flush();
    progress_.SYS_CTRL_MAIN_LVL = mainLevelOf(progress_.SYS_CTRL_SPEED_LVL, progress_.SYS_CTRL_RARE_LVL);
    sendLevelEvents("Level_Rare", rareEventLabel(progress_.SYS_CTRL_RARE_LVL), progress_.SYS_CTRL_MAIN_LVL);
    if (progress_.SYS_CTRL_MAIN_LVL < kTopMainLevel)
        progress_.NEX_LEVEL_NEED_POINT = needForLevel(balance_.NEX_LEVEL_NEED_POINT_TABLE, progress_.SYS_CTRL_MAIN_LVL);
    ChangeMainLevel_NO(progress_.SYS_CTRL_MAIN_LVL);
    MakeMainLevel_DIGIT_ANIMATION();
    SetCPointLabel(CalcThisLevel_MY_POINT(progress_.SYS_CTRL_NOW_MY_POINT, progress_.SYS_CTRL_MAIN_LVL),
                   progress_.NEX_LEVEL_NEED_POINT);
    ChangeFiveStarRare(progress_.SYS_CTRL_RARE_LVL);
    AnimationFiveStarRare();
    EnableDisplay();
    logLanding();
}

// 0.6 s after the choice, right after the landing: a star burst on the display, then the points
// are checked against the new level's need, which may open the panel again at once. They run from
// the landing itself rather than from a timer of the same length: a timer that fired first would
// check the old level and open its panel a second time.
void KelpoPlay::STAR_HIKARI_LATER_SPEED() {
    Effect_STAR03(levelDisplay_.speedStarX, levelDisplay_.starY, kTagStarLightUp);
    LEVELUP_POINT_CONTROL_POINT_LOOP();
}

void KelpoPlay::STAR_HIKARI_LATER_RARE() {
    Effect_STAR03(levelDisplay_.rareStarX, levelDisplay_.starY, kTagStarLightUp);
    LEVELUP_POINT_CONTROL_POINT_LOOP();
}
