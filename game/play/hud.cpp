// KelpoPlay HUD and menu: the order the screen is built in, the top bar with its four icon
// buttons and the more-games button, review mode, the display lock around panels, the device
// language, the back key and the tweet.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/bridge/NetLauncher.h"
#include "game/data/product_links.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/play/tweet_text.h"
#include "game/ui/device_language.h"
#include "game/services/screenshots.h"
#include "game/ui/button.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {

// Lays out the play screen and answers its top bar. makeInitGui measures the window into layout_,
// runs the builders in a fixed order and then fills in the stored numbers, so later steps can rely
// on geometry and nodes made by earlier ones. Buttons are found again by tag, which is how the
// pulses, review mode and the display lock reach them. The game, review and tweet presses first
// re-read the judge mode from the store and stop if it is 1. Home instead takes a one-shot lock
// and starts the path that ends in BACK_HOME.
const int kIconButtonTags[] = {kTagGameButton, kTagHomeButton, kTagReviewButton, kTagTwitterButton};

// Four quick vertical bounces around the resting scale, then a rest, forever.
eng::Action* bounceForever(float sx, float sy, float rest) {
    // Only the height changes; the width stays at sx. Five steps of 0.08 s make 0.4 s, so a rest
    // of 1.6 gives a 2 s cycle. The last step returns to sy, so every round starts from the
    // resting size.
    return new eng::RepeatForever(new eng::Sequence({
        new eng::ScaleTo(0.08f, sx, 1.2f * sy),
        new eng::ScaleTo(0.08f, sx, 0.9f * sy),
        new eng::ScaleTo(0.08f, sx, 1.2f * sy),
        new eng::ScaleTo(0.08f, sx, 0.9f * sy),
        new eng::ScaleTo(0.08f, sx, sy),
        new eng::DelayTime(rest),
    }));
}


// The top bar's buttons: grey when pressed, at the controls' priority 1, which still comes
// before the layer that claims every other touch.
void addMenuButton(KelpoPlay& play, const std::string& picture, float scale, eng::Size preferred, eng::Vec2 at,
                   int tag, void (KelpoPlay::*action)()) {
    ButtonDef def;
    def.picture = picture;
    def.size = preferred;
    def.position = at;
    def.scale = {scale, scale};
    def.greyWhenPressed = true;
    def.touchPriority = 1;
    // The handler holds a reference to the scene, so the button must not outlive the KelpoPlay it
    // is added to.
    def.onPress = [&play, action](eng::ControlButton*) { (play.*action)(); };
    // The tag doubles as the z-order, so renumbering a tag also moves the button in the drawing
    // order.
    play.addChild(makeButton(def), tag, tag);
}

}  // namespace

// -- Building order ----------------------------------------------------------------------------------

void KelpoPlay::makeInitGui() {
    // The window size goes into layout_ first because the builders below compute their sizes and
    // positions from it.
    const eng::Size win = eng::Director::instance().getWinSize();
    layout_.W = win.width;
    layout_.H = win.height;
    layout_.aspect = GET_ASPECT_4_3();
    // Scales are relative to a 640 by 960 design, so a window 1280 wide gives scaleW 2.
    layout_.scaleW = layout_.W / 640;
    layout_.scaleH = layout_.H / 960;
    MakeTopBtnAll();
    MAKE_MEDAMA_UI();
    MAKE_FLYING_TWITTER();
    NEW_ARROW_ANIMATION_CONFIG();
    SerCharactor_BasePoint();
    MakeLauncherBase();
    MakeBack_Ground();
    MakeLevelGage();
    MakeBaseMojiLevelAndPoint();
    MakeFiveStarSpeed();
    MakeFiveStarRare();
    MakeMainLevel_NO(progress_.SYS_CTRL_MAIN_LVL);
    makeCharPoint();
    // The label, gauge bar and level-max picture must exist by now: the update looks them up by
    // tag and skips a label or bar it cannot find.
    SetCPointLabel(CalcThisLevel_MY_POINT(progress_.SYS_CTRL_NOW_MY_POINT, progress_.SYS_CTRL_MAIN_LVL),
                   progress_.NEX_LEVEL_NEED_POINT);
    makeZukanPercent();
    SetZPercentLabel(progress_.SYS_GET_CHARA_COMP_RARIO);
    MakeBIGZukanBTN();
    TIM_CHECK_YYYY_MM_DD();
    SET_GIFT_BADGE();
}

void KelpoPlay::InitAnimationDATA() {
    hud_.SYS_ANI_BIG_TIME = 0.08f;
    hud_.SYS_ANI_SML_TIME = 0.01f;
    hud_.SYS_ANI_BIG_SCALE = 1.2f;
    hud_.SYS_ANI_SML_SCALE = 1.0f;
}

// -- Top bar -----------------------------------------------------------------------------------------


void KelpoPlay::MakeTopBtnAll() {
    // Everything derives from the width. With W = 640 the bar is 120 high, an icon 99.6, the
    // more-games button about 215 wide and the gap 10.2. The right-hand group is placed from the
    // right edge inwards, giving xMore about 522, xGame 366 and xHome 278; the left-hand pair
    // starts from the left edge, with xTwitter at 60 and xReview about 148.
    LayoutState& l = layout_;
    const float W = l.W, H = l.H;
    l.barHeight = W * 60 / 320;
    l.iconSize = 0.83f * l.barHeight;
    l.moreWidth = l.iconSize * 216 / 100;
    l.gap = (l.barHeight - l.iconSize) / 2;
    l.yTop = H - l.barHeight / 2;
    const float I = l.iconSize, g = l.gap, M = l.moreWidth;
    l.xMore = W - M / 2 - g;
    l.xGame = l.xMore - M / 2 - 0.39f * I - g;
    l.xHome = l.xGame - 0.78f * I - g;
    l.xReview = 0.6f * g + I + 0.42f * I;
    l.xTwitter = g + I / 2;

    addSprite(this, "PyMenuIconBg1000.png", kTagMoreGamesBackdrop, {l.xMore, l.yTop}, M / 216)->setOpacity(255);

    addMenuButton(*this, languagePicture("PyMenuMoreGames%d000.png", mode_.SETTING_LANG_TYPE), M / 216, {216, 100},
                  {l.xMore, l.yTop}, kTagMoreGamesButton, &KelpoPlay::GoHokaAsobu);
    auto* more = childAs<eng::ControlButton>(this, kTagMoreGamesButton);
    // Until the game is complete the button exists but is transparent and disabled;
    // EnableHokaAdobu reverses both settings later without rebuilding it.
    const bool allClear = mode_.SYS_GAME_ALL_CLEAR_FLG == 1;
    more->setEnabled(allClear);
    more->setOpacity(allClear ? 255 : 0);
    // The button carries its picture's scale, so the pulse is relative to it.
    const float b = M / 216;
    more->runAction(bounceForever(b, b, 1.6f));

    const float s = W / 640;
    // The centre lies half the notice's height below the bar, so its top edge meets the bar's
    // bottom: at W = 640 that is 120 + 28 = 148 below the top of the window.
    eng::Sprite* notice = addSprite(this, languagePicture("PyWaitTime%d000.png", mode_.SETTING_LANG_TYPE),
                                    kTagWaitingNotice, {W / 2, H - l.barHeight - (W * 56 / 640) / 2}, s);
    // The bounce already runs while the notice is transparent, so raising the opacity is enough to
    // show it pulsing.
    notice->setOpacity(0);
    notice->runAction(bounceForever(s, s, 1.2f));

    // The icons are designed 100 high, and the widths 78 and 84 below are twice the 0.39 and 0.42
    // half-widths used for the positions above.
    const float iconScale = I / 100;
    addMenuButton(*this, "PyMenuGame1000.png", iconScale, {78, 100}, {l.xGame, l.yTop}, kTagGameButton, &KelpoPlay::GO_UI_BTN_1);
    addMenuButton(*this, "PyMenuHome1000.png", iconScale, {78, 100}, {l.xHome, l.yTop}, kTagHomeButton, &KelpoPlay::GO_UI_BTN_2);
    addMenuButton(*this, "PyMenuReview1000.png", iconScale, {84, 100}, {l.xReview, l.yTop}, kTagReviewButton,
                   &KelpoPlay::GO_UI_BTN_3);
    addMenuButton(*this, "PyMenuTwitter1000.png", iconScale, {100, 100}, {l.xTwitter, l.yTop}, kTagTwitterButton,
                   &KelpoPlay::GO_UI_BTN_4);
}

// -- Buttons -----------------------------------------------------------------------------------------

void KelpoPlay::GO_UI_BTN_1() {
    // Read from the store at each press, so a change made since the screen was built takes effect
    // at once.
    mode_.APL_JUDGE_MODE = GET_APP_JUDGE_MODE();
    if (mode_.APL_JUDGE_MODE == 1) return;
    PlayBTNSound();
    // The pulse needs the button's resting scale, the same iconSize / 100 that MakeTopBtnAll gave
    // it.
    runPressPulse(getChildByTag(kTagGameButton), layout_.iconSize / 100);
    // The toggle alternates the two walls: any non-zero value shows the first and stores 0, and
    // the next press shows the other and stores 1.
    if (hud_.WALL_AD_TOGGLE != 0) {
        AstExt::NativeCodeAst::showWallAst();
        hud_.WALL_AD_TOGGLE = 0;
    } else {
        AstExt::NativeCodeAst::showWallGameFeat();
        hud_.WALL_AD_TOGGLE = 1;
    }
}

void KelpoPlay::GO_UI_BTN_2() {
    if (hud_.HOME_PUSH_LOCK == 1) return;
    // Set before anything else happens, so a second press during the closing animation cannot
    // start another one.
    hud_.HOME_PUSH_LOCK = 1;
    PlayBTNSound();
    setTouchEnabled(false);
    if (auto* home = childAs<eng::ControlButton>(this, kTagHomeButton)) {
        runPressPulse(home, layout_.iconSize / 100);
        home->setEnabled(false);
    }
    AstExt::NativeCodeAst::hideAst();
    AstExt::NativeCodeAst::hideAdfuri_btm();
    AstExt::NativeCodeAst::hideAdmob_btm();
    GOTomAndJellyAnimation();
}

void KelpoPlay::GO_UI_BTN_3() {
    mode_.APL_JUDGE_MODE = GET_APP_JUDGE_MODE();
    if (mode_.APL_JUDGE_MODE == 1) return;
    PlayBTNSound();
    runPressPulse(getChildByTag(kTagReviewButton), layout_.iconSize / 100);
    GO_APP_URL_JUMP();
}

void KelpoPlay::GO_UI_BTN_4() {
    mode_.APL_JUDGE_MODE = GET_APP_JUDGE_MODE();
    if (mode_.APL_JUDGE_MODE == 1) return;
    PlayBTNSound();
    FLYING_TWITTER_ACTION_STOP();
    runPressPulse(getChildByTag(kTagTwitterButton), layout_.iconSize / 100);
    // The flying animation is stopped and the screen captured before GO_TWEET begins.
    kelpo::saveScreenShot();
    GO_TWEET();
}

void KelpoPlay::POST_TWEET() {
    const std::string text = tweetText(mode_.SETTING_LANG_TYPE);
    const std::string picture = eng::FileUtils::instance().getWritablePath() + tweetPicture(CheckExist_Sakana() == 1);
    // Logs the file name without its folder: in /a/b/pic.png the last slash is at 4, so printing
    // starts at index 5.
    eng::logDebug(kLog, "tweet handed over with %s", picture.c_str() + picture.rfind('/') + 1);
    // Both pointers belong to local strings and are valid only until this method returns.
    NativeExt::NetLauncher::tweetUrlPic(text.c_str(), picture.c_str());
}

void KelpoPlay::GoHokaAsobu() {
    if (progress_.NOW_CONGRATURATION_LOCK == 1) return;
    PlayBTNSound();
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("ADV_TAG", "JISHA", "Hokano", 1);
    NativeExt::NetLauncher::launchUrl(kMakerPageUrl);
}

void KelpoPlay::EnableHokaAdobu() {
    if (auto* more = childAs<eng::ControlButton>(this, kTagMoreGamesButton)) {
        more->setOpacity(255);
        more->setEnabled(true);
    }
}

// -- Review mode and the display lock ----------------------------------------------------------------

int KelpoPlay::GET_APP_JUDGE_MODE() { return readKey(store(), kAplJudgeMode); }

void KelpoPlay::SET_REVIEW_MODE() {
    for (int tag : {kTagGameButton, kTagReviewButton, kTagTwitterButton}) {
        if (auto* button = childAs<eng::ControlButton>(this, tag)) {
            // Opacity governs what is drawn and the enabled flag what can be pressed, so both are
            // changed. Home is left out and stays usable.
            button->setOpacity(0);
            button->setEnabled(false);
        }
    }
    kelpo::setOpacityOf(this, kTagMoreGamesBackdrop, 0);
}

void KelpoPlay::DisableDisplay() {
    setTouchEnabled(false);
    for (int tag : kIconButtonTags)
        if (auto* button = childAs<eng::ControlButton>(this, tag)) button->setEnabled(false);
}

void KelpoPlay::EnableDisplay() {
    // The touch mode is chosen before touch is switched on, the same order as on the return from
    // the picture book.
    setTouchMode(eng::TouchMode::OneByOne);
    setTouchEnabled(true);
    // The more-games button is not among these tags, so closing a panel does not enable it before
    // the game is complete.
    for (int tag : kIconButtonTags)
        if (auto* button = childAs<eng::ControlButton>(this, tag)) button->setEnabled(true);
}

// -- Device language and the back key ----------------------------------------------------------------

int KelpoPlay::get_Language_type_Android() { return deviceLanguageType(); }

void KelpoPlay::onKeyBack() {
    if (mode_.TUTORIAL_MODE_FLG == 1) return;
    // The exit ad follows the device's language, not the language setting that picks the menu
    // pictures.
    if (languageFor(get_Language_type_Android()).deviceExitAd) AstExt::NativeCodeAst::showExitAID();
    else AstExt::NativeCodeAst::showDirectTapFinish();
}
