// KelpoPlay points and level-up: the points of a catch or a bonus counted against the level's need,
// which opens the level-up panel over the concentration lines with its fanfare; the two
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
#include "game/play/play_tags.h"
#include "game/play/rules/level_points.h"
#include "game/play/rules/levelup_panel.h"
#include "game/ui/EnemySprite.h"
#include "game/ui/button.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"
#include "game/ui/sound.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {

constexpr const char* kLabelFont = "ArialRoundedMTBold";

std::string starPicture(int level) { return numberedName("PyMyStar100%d.png", level); }

}  // namespace

// Both upgrades are built, chosen and landed alike; the descriptor says which level, key, tags,
// places, texts and display steps belong to which.
struct kelpo::play::Upgrade {
    int button, star, label;
    int otherStar;  // removed when this upgrade is chosen
    const char* picture;
    eng::Vec2 LevelUpPanelLayout::*buttonAt;
    eng::Vec2 LevelUpPanelLayout::*starAt;
    eng::Vec2 LevelUpPanelLayout::*labelAt;
    int ProgressState::*level;
    const Key<int>* key;
    float LevelDisplayState::*starX;  // where the chosen star lands and sparkles
    const char* eventAction;
    std::string (*eventLabel)(int);
    bool popsMainDigits;  // the rarity landing also pops the main level's digits
    void (KelpoPlay::*push)();
    void (KelpoPlay::*landed)();
    void (KelpoPlay::*later)();
    void (KelpoPlay::*changeStars)(int);
    void (KelpoPlay::*animateStars)();
};

namespace {

constexpr Upgrade kSpeed{
    .button = kTagLevelUpSpeedButton, .star = kTagLevelUpSpeedStar, .label = kTagLevelUpSpeedLabel,
    .otherStar = kTagLevelUpRareStar,
    .picture = "PyLevelUpSpeed%d000.png",
    .buttonAt = &LevelUpPanelLayout::speedButton, .starAt = &LevelUpPanelLayout::speedStar,
    .labelAt = &LevelUpPanelLayout::speedLabel,
    .level = &ProgressState::SYS_CTRL_SPEED_LVL, .key = &kSysCtrlSpeedLvl,
    .starX = &LevelDisplayState::speedStarX,
    .eventAction = "Level_Speed", .eventLabel = &speedEventLabel,
    .popsMainDigits = false,
    .push = &KelpoPlay::PushSpeedupBtn, .landed = &KelpoPlay::AFTER_SPEED_STAR_DEL,
    .later = &KelpoPlay::STAR_HIKARI_LATER_SPEED,
    .changeStars = &KelpoPlay::ChangeFiveStarSpeed, .animateStars = &KelpoPlay::AnimationFiveStarSpeed,
};
constexpr Upgrade kRare{
    .button = kTagLevelUpRareButton, .star = kTagLevelUpRareStar, .label = kTagLevelUpRareLabel,
    .otherStar = kTagLevelUpSpeedStar,
    .picture = "PyLevelUpRare%d000.png",
    .buttonAt = &LevelUpPanelLayout::rareButton, .starAt = &LevelUpPanelLayout::rareStar,
    .labelAt = &LevelUpPanelLayout::rareLabel,
    .level = &ProgressState::SYS_CTRL_RARE_LVL, .key = &kSysCtrlRareLvl,
    .starX = &LevelDisplayState::rareStarX,
    .eventAction = "Level_Rare", .eventLabel = &rareEventLabel,
    .popsMainDigits = true,
    .push = &KelpoPlay::PushRareupBtn, .landed = &KelpoPlay::AFTER_RARE_STAR_DEL,
    .later = &KelpoPlay::STAR_HIKARI_LATER_RARE,
    .changeStars = &KelpoPlay::ChangeFiveStarRare, .animateStars = &KelpoPlay::AnimationFiveStarRare,
};
constexpr const Upgrade* kUpgrades[2] = {&kSpeed, &kRare};  // the speed button above the rarity one

}  // namespace

// -- Opening ---------------------------------------------------------------------------------------

// -- Points ----------------------------------------------------------------------------------------

int KelpoPlay::CalcThisLevel_MY_POINT(int points, int mainLevel) {
    return kelpo::pointsWithinLevel(points, mainLevel, balance_.NEX_LEVEL_NEED_POINT_TABLE);
}

// Adds `gain` (none while a level-up is pending), shows the points or opens the level-up at the
// need, and stores the total. False when nothing was counted.
bool KelpoPlay::countPoints(int gain) {
    const LevelState state{progress_.LEVEL_UP_EVT_LOCK, progress_.SYS_CTRL_NOW_MY_POINT, progress_.SYS_CTRL_MAIN_LVL,
                           progress_.NEX_LEVEL_NEED_POINT, balance_.NEX_LEVEL_NEED_POINT_TABLE};
    const PointsOutcome outcome = kelpo::pointsAfterGain(state, gain);
    if (!outcome.counted) return false;
    progress_.SYS_CTRL_NOW_MY_POINT = outcome.total;
    // While a chosen star still flies to the level display the level has not risen yet; its
    // landing checks the points again, so a second panel (and a second star) is not opened now.
    const bool starInFlight = getChildByTag(kTagLevelUpTitle) == nullptr &&
                              (getChildByTag(kTagLevelUpSpeedStar) || getChildByTag(kTagLevelUpRareStar));
    if (outcome.levelUp && !starInFlight) {
        progress_.LEVEL_UP_EVT_LOCK = 1;
        Make_LEVELUP_UI();
    }
    if (outcome.shown) SetCPointLabel(outcome.labelPoints, outcome.labelNeed);
    writeKey(store(), kSysCtrlNowMyPoint, progress_.SYS_CTRL_NOW_MY_POINT);
    store().flush();
    return true;
}

void KelpoPlay::LEVELUP_POINT_CONTROL(EnemySprite* card) {
    countPoints(balance_.SYS_GET_CHARA_POINT[card->GetPicNo()]);
}

void KelpoPlay::LEVELUP_POINT_CONTROL_POINT(int bonus) {
    if (countPoints(bonus) && progress_.LEVEL_UP_EVT_LOCK != 1) THANKS_REVIEW_SOUND();
}

void KelpoPlay::LEVELUP_POINT_CONTROL_POINT_LOOP() { countPoints(0); }

// -- The panel ------------------------------------------------------------------------------------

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
    const int levels[2] = {progress_.*kSpeed.level, progress_.*kRare.level};

    for (int i = 0; i < 2; ++i) {
        const Upgrade& u = *kUpgrades[i];
        ButtonDef def;
        def.picture = languagePicture(u.picture, lang);
        def.size = {516, 136};
        def.position = p.*u.buttonAt;
        def.scale = {p.buttonScale, p.buttonScale};
        def.greyWhenPressed = true;
        def.opacity = 0;
        if (offersUpgrade(levels[i])) def.onPress = [this, &u](eng::ControlButton*) { (this->*u.push)(); };
        eng::ControlButton* button = makeButton(def);
        button->setEnabled(false);
        addChild(button, u.button, u.button);

        addSprite(this, starPicture(levels[i]), u.star, p.*u.starAt, p.starScale)->setOpacity(0);
        auto* label = new eng::Label(levelUpLevelText(lang, levels[i]), kLabelFont, p.labelFontSize);
        label->setMaxWidth(p.labelMaxWidth, eng::TextFit::Shrink);
        label->setColor({0, 0, 0});
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(p.*u.labelAt);
        label->setOpacity(0);
        addChild(label, u.label, u.label);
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

    scheduleOnce("LevelUpReveal", [this, levels, s = p.buttonScale](float) {
        for (int i = 0; i < 2; ++i) {
            if (!offersUpgrade(levels[i])) continue;
            const Upgrade& u = *kUpgrades[i];
            if (eng::Node* button = getChildByTag(u.button)) {
                button->setOpacity(255);
                button->setScale(0.8f * s);
                button->runAction(new eng::Sequence({new eng::ScaleTo(0.1f, 1.1f * s), new eng::ScaleTo(0.1f, s)}));
            }
            kelpo::setOpacityOf(this, u.star, 255);
            kelpo::setOpacityOf(this, u.label, 255);
        }
    }, kLevelUpRevealDelay);
    scheduleOnce("AFTER_LUP_ENABLE", [this](float) { AFTER_LUP_ENABLE(); }, kLevelUpEnableDelay);
}

void KelpoPlay::AFTER_LUP_ENABLE() {
    for (const Upgrade* u : kUpgrades)
        if (offersUpgrade(progress_.*u->level))
            if (auto* b = childAs<eng::ControlButton>(this, u->button)) b->setEnabled(true);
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

void KelpoPlay::PushSpeedupBtn() { chooseUpgrade(kSpeed); }
void KelpoPlay::PushRareupBtn() { chooseUpgrade(kRare); }

void KelpoPlay::chooseUpgrade(const Upgrade& u) {
    DeleteLUP_RUP_UI();
    removeChildIfPresent(this, u.otherStar);
    setTextureOf(this, u.star, starPicture(upgradedLevel(progress_.*u.level)));
    runOnChildOrSelf(this, u.star,
                     starFlight({levelDisplay_.*u.starX, levelDisplay_.starY}, 2 * creatureSize(), [this, &u] {
                         (this->*u.landed)();
                         (this->*u.later)();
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
    const int inLevel = kelpo::pointsWithinLevel(progress_.SYS_CTRL_NOW_MY_POINT, progress_.SYS_CTRL_MAIN_LVL,
                                                      balance_.NEX_LEVEL_NEED_POINT_TABLE);
    eng::logDebug(kLog, "level-up landed: speed %d rare %d main %d, \"%s\"", progress_.SYS_CTRL_SPEED_LVL,
                  progress_.SYS_CTRL_RARE_LVL, progress_.SYS_CTRL_MAIN_LVL,
                  pointsLabelText(progress_.SYS_CTRL_MAIN_LVL, inLevel, progress_.NEX_LEVEL_NEED_POINT).c_str());
}

void KelpoPlay::AFTER_SPEED_STAR_DEL() { landUpgrade(kSpeed); }
void KelpoPlay::AFTER_RARE_STAR_DEL() { landUpgrade(kRare); }

void KelpoPlay::landUpgrade(const Upgrade& u) {
    removeChildIfPresent(this, u.star);
    int& level = progress_.*u.level;
    level = upgradedLevel(level);
    writeKey(store(), *u.key, level);
    store().flush();
    progress_.SYS_CTRL_MAIN_LVL = mainLevelOf(progress_.SYS_CTRL_SPEED_LVL, progress_.SYS_CTRL_RARE_LVL);
    sendLevelEvents(u.eventAction, u.eventLabel(level), progress_.SYS_CTRL_MAIN_LVL);
    if (progress_.SYS_CTRL_MAIN_LVL < kTopMainLevel)
        progress_.NEX_LEVEL_NEED_POINT = needForLevel(balance_.NEX_LEVEL_NEED_POINT_TABLE, progress_.SYS_CTRL_MAIN_LVL);
    ChangeMainLevel_NO(progress_.SYS_CTRL_MAIN_LVL);
    if (u.popsMainDigits) MakeMainLevel_DIGIT_ANIMATION();
    SetCPointLabel(CalcThisLevel_MY_POINT(progress_.SYS_CTRL_NOW_MY_POINT, progress_.SYS_CTRL_MAIN_LVL),
                   progress_.NEX_LEVEL_NEED_POINT);
    (this->*u.changeStars)(level);
    (this->*u.animateStars)();
    EnableDisplay();
    logLanding();
}

// 0.6 s after the choice, right after the landing: a star burst on the display, then the points
// are checked against the new level's need, which may open the panel again at once. They run from
// the landing itself rather than from a timer of the same length: a timer that fired first would
// check the old level and open its panel a second time.
void KelpoPlay::STAR_HIKARI_LATER_SPEED() { lightUpStar(kSpeed); }
void KelpoPlay::STAR_HIKARI_LATER_RARE() { lightUpStar(kRare); }

void KelpoPlay::lightUpStar(const Upgrade& u) {
    Effect_STAR03(levelDisplay_.*u.starX, levelDisplay_.starY, kTagStarLightUp);
    LEVELUP_POINT_CONTROL_POINT_LOOP();
}
