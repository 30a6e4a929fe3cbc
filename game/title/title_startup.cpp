// Kelpo_Top start-up: the splash, the start-up read of the save data, the scheduled animations.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/analytics_labels.h"
#include "game/title/device_language.h"
#include "game/title/settings_layout.h"
#include "game/title/splash_choice.h"
#include "game/title/startup_writes.h"
#include "game/title/title_tags.h"

namespace {
constexpr const char* kLog = "title";
}

bool Kelpo_Top::init() {
    const eng::Size win = eng::Director::instance().getWinSize();
    screenW_ = win.width;
    screenH_ = win.height;
    store_ = &eng::UserDefault::instance();

    ShowSplash();
    PLAY_START_FLG = 0;
    MAKE_READ_USERDEFAULT_DATA();
    catalogue_.Init_Name_Array();
    screenshotTaken_ = 0;
    kelpo::UserDefaultSettings settings(*store_);
    SHINSA_FLG = kelpo::writeBackReviewMode(settings);
    MakeScreen();

    setTouchEnabled(true);
    setTouchMode(eng::TouchMode::OneByOne);
    setKeypadEnabled(true);
    scheduleOnce("touch_blink", [this](float) { StartTouchBlink(); }, 0.8f);
    scheduleOnce("logo_animation", [this](float) { StartLogoAnimation(); }, 1.2f);
    SEND_NOTIFICATION_SETTING_ANDROID();
    eng::logDebug(kLog, "init %gx%g, review mode %d", screenW_, screenH_, SHINSA_FLG);
    return true;
}

void Kelpo_Top::ShowSplash() {
    const kelpo::SplashPicture pick = kelpo::chooseSplash(screenW_, screenH_);
    auto* splash = new eng::Scale9Sprite(pick.name);
    splash->setPosition(0.5f * screenW_, 0.5f * screenH_);
    splash->setScale(screenW_ / pick.designWidth, screenH_ / pick.designHeight);
    splash->setOpacity(255);
    addChild(splash, kelpo::kTagSplash, kelpo::kTagSplash);
    splash->runAction(new eng::Sequence({
        new eng::DelayTime(0.4f),
        new eng::FadeTo(0.3f, 0),
        new eng::CallFuncN([this](eng::Node* node) {
            node->removeFromParent();
            BGMTopStart();
        }),
    }));
    eng::logDebug(kLog, "splash %s", pick.name);
}

void Kelpo_Top::MAKE_READ_USERDEFAULT_DATA() {
    kelpo::UserDefaultSettings settings(*store_);
    const kelpo::TitleStartup s = kelpo::readTitleStartup(settings, get_Language_type_Android());
    notificationFlag_ = s.notification;
    reminderMinutes_ = s.minutes;
    SETTING_LANG_TYPE = s.languageType;
    soundFlag_ = s.sound;
    musicFlag_ = s.music;
    CHECK_BOX_ON_FLG = s.checkBox;
    adSkipFlag_ = s.adSkip;
    viewedFlags_ = s.viewed;
    Set_SETTING_LANG_TYPE_TBL();
    timeMarks_.fill(0);
    timeMarks_[kelpo::timeIndexForMinutes(reminderMinutes_)] = 1;
    for (const auto& [action, label] : s.events) kelpo::sendSettingEvent(action.c_str(), label);
    CALC_SYSTEM_PARAMETER();
    SET_SYSTEM_PARAMETER();
}

void Kelpo_Top::Set_SETTING_LANG_TYPE_TBL() {
    languageMarks_.fill(0);
    languageMarks_[kelpo::languageButtonFor(SETTING_LANG_TYPE)] = 1;
}

void Kelpo_Top::StartTouchBlink() {
    eng::Node* start = getChildByTag(kelpo::kTagTouchToStart);
    if (!start) return;
    start->runAction(new eng::RepeatForever(new eng::Sequence({
        new eng::FadeTo(0.75f, 20),
        new eng::FadeTo(0.75f, 255),
        new eng::DelayTime(0.5f),
    })));
}

void Kelpo_Top::StartLogoAnimation() {
    const float x = 0.5f * screenW_;
    const float swing = 0.07f * logoWidth_;
    for (int tag : {kelpo::kTagLogoBack, kelpo::kTagLogoFront}) {
        eng::Node* logo = getChildByTag(tag);
        if (!logo) continue;
        logo->runAction(new eng::RepeatForever(new eng::Sequence({
            new eng::MoveTo(2.0f, {x, logoY_ + swing}),
            new eng::MoveTo(2.0f, {x, logoY_ - swing}),
        })));
    }
    if (eng::Node* front = getChildByTag(kelpo::kTagLogoFront)) {
        const float s = logoScale_;
        front->runAction(new eng::RepeatForever(new eng::Sequence({
            new eng::ScaleTo(0.08f, s, 1.3f * s),
            new eng::ScaleTo(0.08f, s, 0.9f * s),
            new eng::ScaleTo(0.08f, s, 1.3f * s),
            new eng::ScaleTo(0.08f, s, 0.9f * s),
            new eng::ScaleTo(0.08f, s, s),
            new eng::DelayTime(6.0f),
        })));
    }
}
