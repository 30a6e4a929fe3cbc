// Kelpo_Top start-up: the splash, the start-up read of the save data, the scheduled animations.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/analytics_labels.h"
#include "game/ui/device_language.h"
#include "game/title/settings_layout.h"
#include "game/title/splash_choice.h"
#include "game/title/startup_writes.h"
#include "game/ui/nodes.h"

namespace {
constexpr const char* kLog = "title";
}

// The order matters: the window size comes before all layout, store_ before the reads, and the
// settings and creature names before MakeScreen, which picks its pictures by them.
bool Kelpo_Top::init() {
    const eng::Size win = eng::Director::instance().getWinSize();
    screen_.width = win.width;
    screen_.height = win.height;
    store_ = &eng::UserDefault::instance();

    ShowSplash();
    start_.PLAY_START_FLG = 0;
    MAKE_READ_USERDEFAULT_DATA();
    catalogue_.Init_Name_Array();
    start_.screenshotTaken = 0;
    start_.SHINSA_FLG = kelpo::writeBackReviewMode(*store_);
    MakeScreen();

    setTouchEnabled(true);
    setTouchMode(eng::TouchMode::OneByOne);
    setKeypadEnabled(true);
    // The splash is gone after 0.4 + 0.3 = 0.7 s, so the blink at 0.8 s and the logo at 1.2 s both
    // start in full view.
    scheduleOnce("touch_blink", [this](float) { StartTouchBlink(); }, 0.8f);
    scheduleOnce("logo_animation", [this](float) { StartLogoAnimation(); }, 1.2f);
    SEND_NOTIFICATION_SETTING_ANDROID();
    eng::logDebug(kLog, "init %gx%g, review mode %d", screen_.width, screen_.height, start_.SHINSA_FLG);
    return true;
}

void Kelpo_Top::ShowSplash() {
    const kelpo::SplashPicture pick = kelpo::chooseSplash(screen_.width, screen_.height);
    auto* splash = new eng::Scale9Sprite(pick.name);
    splash->setPosition(0.5f * screen_.width, 0.5f * screen_.height);
    // Width and height are scaled separately, so the picture fills the window even when the shapes
    // differ; chooseSplash keeps that distortion small.
    splash->setScale(screen_.width / pick.designWidth, screen_.height / pick.designHeight);
    splash->setOpacity(255);
    addChild(splash, kelpo::kTagSplash, kelpo::kTagSplash);
    splash->runAction(new eng::Sequence({
        new eng::DelayTime(0.4f),
        new eng::FadeTo(0.3f, 0),
        new eng::CallFuncN([this](eng::Node* node) {
            node->removeFromParent();
            // The music waits for the end of the splash. By then init has read musicFlag, which
            // decides whether it plays.
            BGMTopStart();
        }),
    }));
    eng::logDebug(kLog, "splash %s", pick.name);
}

// Copies the start-up read into the scene's state, then derives the radio marks from it. The
// device language counts on the first start alone; later the stored type is used.
void Kelpo_Top::MAKE_READ_USERDEFAULT_DATA() {
    const kelpo::TitleStartup s = kelpo::readTitleStartup(*store_, get_Language_type_Android());
    kelpo::TitleSettings& st = settings_;
    st.notificationFlag = s.notification;
    st.reminderMinutes = s.minutes;
    st.SETTING_LANG_TYPE = s.languageType;
    st.soundFlag = s.sound;
    st.musicFlag = s.music;
    st.CHECK_BOX_ON_FLG = s.checkBox;
    start_.adSkipFlag = s.adSkip;
    creatures_.viewedFlags = s.viewed;
    // Reads SETTING_LANG_TYPE, so it must follow the copying above.
    Set_SETTING_LANG_TYPE_TBL();
    st.timeMarks.fill(0);
    // All marks are cleared first so that exactly one is set. The minutes may be -1 here, when the
    // reminder is off, and that too must map to a valid index.
    st.timeMarks[kelpo::timeIndexForMinutes(st.reminderMinutes)] = 1;
    for (const auto& [action, label] : s.events) kelpo::sendSettingEvent(action.c_str(), label);
    CALC_SYSTEM_PARAMETER();
    SET_SYSTEM_PARAMETER();
}

void Kelpo_Top::Set_SETTING_LANG_TYPE_TBL() {
    // Sizes the marks to the language list and clears old ones, so the method can be called again
    // after a language change.
    settings_.languageMarks.assign(languages_.size(), 0);
    settings_.languageMarks[size_t(kelpo::languageButtonFor(languages_, settings_.SETTING_LANG_TYPE))] = 1;
}

// One round takes 0.75 + 0.75 + 0.5 = 2 s. The fade stops at 20, so the text does not vanish
// completely.
void Kelpo_Top::StartTouchBlink() {
    kelpo::runOnChild(this, kelpo::kTagTouchToStart,
                      new eng::RepeatForever(new eng::Sequence({
                          new eng::FadeTo(0.75f, 20),
                          new eng::FadeTo(0.75f, 255),
                          new eng::DelayTime(0.5f),
                      })));
}

// MakeLogo must have run, since the centre line, width and scale come from it. The targets are
// absolute positions, so the swing does not drift: at width 640 it reaches 25.9 points to either
// side of logoY.
void Kelpo_Top::StartLogoAnimation() {
    const float x = 0.5f * screen_.width;
    const float y = screen_.logoY;
    const float swing = 0.07f * screen_.logoWidth;
    for (int tag : {kelpo::kTagLogoBack, kelpo::kTagLogoFront})
        kelpo::runOnChild(this, tag,
                          new eng::RepeatForever(new eng::Sequence({
                              new eng::MoveTo(2.0f, {x, y + swing}),
                              new eng::MoveTo(2.0f, {x, y - swing}),
                          })));
    const float s = screen_.logoScale;
    // Only the height wobbles, for 5 × 0.08 = 0.4 s, followed by 6 s of rest. The last step
    // returns to s, so each round starts from the true scale while the swing goes on beside it.
    kelpo::runOnChild(this, kelpo::kTagLogoFront,
                      new eng::RepeatForever(new eng::Sequence({
                          new eng::ScaleTo(0.08f, s, 1.3f * s),
                          new eng::ScaleTo(0.08f, s, 0.9f * s),
                          new eng::ScaleTo(0.08f, s, 1.3f * s),
                          new eng::ScaleTo(0.08f, s, 0.9f * s),
                          new eng::ScaleTo(0.08f, s, s),
                          new eng::DelayTime(6.0f),
                      })));
}
