// Kelpo_Top settings panel: music, sound, reminder delay, silent reminder and language switches,
// the border flash and the language change.
#include "engine/actions/Actions.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/analytics_labels.h"
#include "game/title/device_language.h"
#include "game/title/settings_layout.h"
#include "game/title/title_tags.h"

namespace {

constexpr const char* kLog = "title";
constexpr int kOnOffCount = 4;  // music on, off, sound on, off
constexpr int kMusicOff = kelpo::kTagMusicOn + 1;
constexpr int kSoundOn = kelpo::kTagMusicOn + 2;
constexpr int kSoundOff = kelpo::kTagMusicOn + 3;

// Advice for a player whose device does not allow the app's notifications; an alert of the
// title's own (tag 11) that needs no answer.
struct NotificationAdvice {
    const char *title, *message;
};
NotificationAdvice notificationAdvice(int lang) {
    return kelpo::byLanguage<NotificationAdvice>(
        lang, {"通知設定", "端末の設定でこのアプリの通知を許可してください。"},
        {"Notifications", "Please allow notifications for this app in the device settings."},
        {"通知設定", "請在裝置設定中允許此應用程式的通知。"},
        {"通知设置", "请在设备设置中允许此应用的通知。"});
}

constexpr int kTitleAlertTag = 11;

}  // namespace

// -- Building -------------------------------------------------------------------------------------

void Kelpo_Top::addSwitch(int buttonTag, eng::Vec2 at, bool language, bool selected,
                          const std::string& labelPicture, std::function<void(eng::ControlButton*)> action) {
    const float u = screenW_ / 640;
    auto* button = new eng::ControlButton(new eng::Scale9Sprite(language ? "MmStBtnB1001.png" : "MmStBtnA1001.png"));
    button->setPreferredSize(language ? eng::Size{84, 48} : eng::Size{100, 48});
    button->setZoomOnTouchDown(false);
    button->setTouchPriority(-1);
    button->setScale(u);
    button->setPosition(at);
    button->setTouchUpInside(std::move(action));
    addChild(button, buttonTag, buttonTag);

    const int markTag = buttonTag + kelpo::kMarkOffset;
    auto* mark = new eng::Sprite(language ? "MmStBtnB1000.png" : "MmStBtnA1000.png");
    mark->setPosition(at);
    mark->setScale(u);
    mark->setOpacity(selected ? 255 : 0);
    addChild(mark, markTag, markTag);

    const int labelTag = buttonTag + kelpo::kLabelOffset;
    auto* label = new eng::Sprite(labelPicture);
    label->setPosition(at);
    label->setScale(u);
    label->setOpacity(255);
    addChild(label, labelTag, labelTag);
}

void Kelpo_Top::Make_CONTENTS_SETT() {
    kelpo::sendSettingEvent("POP_OPEN", "SETTING");
    const kelpo::PanelFrame f = kelpo::panelFrame(screenW_, screenH_);
    const int lang = SETTING_LANG_TYPE;
    const float u = f.u;

    auto* background = new eng::Sprite(kelpo::settingsBackgroundPicture(lang));
    background->setPosition(kelpo::panelContentPosition(f));
    background->setScale(u);
    addChild(background, kelpo::kTagSettingsPicture, kelpo::kTagSettingsPicture);

    using S = kelpo::OnOffSwitch;
    addSwitch(kelpo::kTagMusicOn, kelpo::onOffPosition(f, S::MusicOn), false, musicFlag_ == 1,
              kelpo::onLabelPicture(lang), [this](eng::ControlButton*) { setBGM_ON(); });
    addSwitch(kMusicOff, kelpo::onOffPosition(f, S::MusicOff), false, musicFlag_ == 0, kelpo::offLabelPicture(lang),
              [this](eng::ControlButton*) { setBGM_OFF(); });
    addSwitch(kSoundOn, kelpo::onOffPosition(f, S::SoundOn), false, soundFlag_ == 1, kelpo::onLabelPicture(lang),
              [this](eng::ControlButton*) { setSOUND_ON(); });
    addSwitch(kSoundOff, kelpo::onOffPosition(f, S::SoundOff), false, soundFlag_ == 0, kelpo::offLabelPicture(lang),
              [this](eng::ControlButton*) { setSOUND_OFF(); });

    for (int i = 0; i < timeButtonCount_; ++i) {
        const eng::Vec2 at = kelpo::timeButtonPosition(f, i);
        addSwitch(kelpo::kTagTimeFirst + i, at, false, timeMarks_[i] == 1, kelpo::timeNumberPicture(i, lang),
                  [this](eng::ControlButton* sender) { ChangeLocalPushInfo(sender); });
        const std::string unit = kelpo::timeUnitPicture(i, lang);
        if (unit.empty()) continue;
        auto* unitPicture = new eng::Sprite(unit);
        unitPicture->setPosition(at);
        unitPicture->setScale(u);
        addChild(unitPicture, kelpo::kTagTimeUnitFirst + i, kelpo::kTagTimeUnitFirst + i);
    }

    const eng::Vec2 check = kelpo::checkBoxPosition(f);
    auto* checkButton = new eng::ControlButton(new eng::Scale9Sprite(kelpo::checkOnPicture(lang)));
    checkButton->setPreferredSize({180, 48});
    checkButton->setZoomOnTouchDown(false);
    checkButton->setTouchPriority(-1);
    checkButton->setScale(u);
    checkButton->setPosition(check);
    checkButton->setOpacity(0);
    checkButton->setTouchUpInside([this](eng::ControlButton*) { changeCHECK_BOX(); });
    addChild(checkButton, kelpo::kTagCheckButton, kelpo::kTagCheckButton);
    const struct {
        int tag;
        std::string picture;
        bool shown;
    } checks[] = {{kelpo::kTagCheckOn, kelpo::checkOnPicture(lang), CHECK_BOX_ON_FLG == 1},
                  {kelpo::kTagCheckOff, kelpo::checkOffPicture(lang), CHECK_BOX_ON_FLG != 1}};
    for (const auto& c : checks) {
        auto* picture = new eng::Sprite(c.picture);
        picture->setPosition(check);
        picture->setScale(u);
        picture->setVisible(c.shown);
        addChild(picture, c.tag, c.tag);
    }

    for (int j = 0; j < languageButtonCount_; ++j)
        addSwitch(kelpo::kTagLanguageFirst + j, kelpo::languageButtonPosition(f, j), true, languageMarks_[j] == 1,
                  kelpo::languageLabelPicture(j), [this](eng::ControlButton* sender) { ChangeLanguageSetting(sender); });
}

void Kelpo_Top::removeSettingsContents() {
    removeChildIfPresent(kelpo::kTagSettingsPicture);
    auto removeSwitch = [this](int tag) {
        removeChildIfPresent(tag);
        removeChildIfPresent(tag + kelpo::kMarkOffset);
        removeChildIfPresent(tag + kelpo::kLabelOffset);
    };
    for (int i = 0; i < kOnOffCount; ++i) removeSwitch(kelpo::kTagMusicOn + i);
    for (int i = 0; i < timeButtonCount_; ++i) removeSwitch(kelpo::kTagTimeFirst + i);
    for (int i = 0; i < kelpo::kReminderOffIndex; ++i) removeChildIfPresent(kelpo::kTagTimeUnitFirst + i);
    for (int tag : {kelpo::kTagCheckButton, kelpo::kTagCheckOn, kelpo::kTagCheckOff}) removeChildIfPresent(tag);
    for (int j = 0; j < languageButtonCount_; ++j) removeSwitch(kelpo::kTagLanguageFirst + j);
}

void Kelpo_Top::showMarks(int firstTag, const int* marks, int count) {
    for (int i = 0; i < count; ++i) setOpacityOf(firstTag + i, marks[i] == 1 ? 255 : 0);
}

// The reminder state as the host allows it, read afresh each time the panel opens.
void Kelpo_Top::refreshReminderMarks() {
    notificationFlag_ = store_->getIntegerForKey("LOCAL_NOTI_ON_OFF_FLG", 1);
    if (notificationFlag_ == 1) {
        reminderMinutes_ = store_->getIntegerForKey("push_local_time", 30);
    } else {
        reminderMinutes_ = -1;
        store_->setIntegerForKey("push_local_time", -1);
        store_->flush();
    }
    timeMarks_.fill(0);
    timeMarks_[kelpo::timeIndexForMinutes(reminderMinutes_)] = 1;
}

// -- Music and sound ------------------------------------------------------------------------------

void Kelpo_Top::setBGM_ON() {
    if (effectLock_ == 1 || musicFlag_ == 1) return;
    setOpacityOf(kelpo::kTagMusicOn + kelpo::kMarkOffset, 255);
    setOpacityOf(kMusicOff + kelpo::kMarkOffset, 0);
    musicFlag_ = 1;
    store_->setIntegerForKey("bgm_on_flg", 1);
    store_->flush();
    BGMTopStart();
    playEffect("button16.mp3");
}

void Kelpo_Top::setBGM_OFF() {
    if (effectLock_ == 1 || musicFlag_ == 0) return;
    setOpacityOf(kMusicOff + kelpo::kMarkOffset, 255);
    setOpacityOf(kelpo::kTagMusicOn + kelpo::kMarkOffset, 0);
    musicFlag_ = 0;
    store_->setIntegerForKey("bgm_on_flg", 0);
    store_->flush();
    stopTitleMusic();
    playEffect("button16.mp3");
}

void Kelpo_Top::setSOUND_ON() {
    if (effectLock_ == 1 || soundFlag_ == 1) return;
    setOpacityOf(kSoundOn + kelpo::kMarkOffset, 255);
    setOpacityOf(kSoundOff + kelpo::kMarkOffset, 0);
    soundFlag_ = 1;
    store_->setIntegerForKey("sound_on_flg", 1);
    store_->flush();
    playEffect("button16.mp3");  // after the flag, so it is heard
}

void Kelpo_Top::setSOUND_OFF() {
    if (effectLock_ == 1 || soundFlag_ == 0) return;
    setOpacityOf(kSoundOff + kelpo::kMarkOffset, 255);
    setOpacityOf(kSoundOn + kelpo::kMarkOffset, 0);
    soundFlag_ = 0;
    store_->setIntegerForKey("sound_on_flg", 0);
    store_->flush();
}

// Works during the border flash too: it changes no picture that the flash swaps.
void Kelpo_Top::changeCHECK_BOX() {
    playEffect("button16.mp3");
    eng::Node* on = getChildByTag(kelpo::kTagCheckOn);
    eng::Node* off = getChildByTag(kelpo::kTagCheckOff);
    if (!on || !off) return;
    CHECK_BOX_ON_FLG = CHECK_BOX_ON_FLG == 1 ? 0 : 1;
    on->setVisible(CHECK_BOX_ON_FLG == 1);
    off->setVisible(CHECK_BOX_ON_FLG != 1);
    store_->setIntegerForKey("check_box_on_flg", CHECK_BOX_ON_FLG);
    store_->flush();
}

// -- Reminder delay -------------------------------------------------------------------------------

void Kelpo_Top::ChangeLocalPushInfo(eng::ControlButton* sender) {
    const int i = sender ? sender->getTag() - kelpo::kTagTimeFirst : -1;
    if (i < 0 || i >= timeButtonCount_) return;
    if (timeMarks_[i] == 1 || effectLock_ == 1) return;
    if (store_->getIntegerForKey("LOCAL_NOTI_ON_OFF_FLG", 1) == 0) {
        const NotificationAdvice advice = notificationAdvice(SETTING_LANG_TYPE);
        AstExt::NativeCodeAst::Android_ALERT_SEND_IF(kTitleAlertTag, advice.title, advice.message, "OK", "NONE",
                                                    "NONE");
        return;
    }
    timeMarks_.fill(0);
    timeMarks_[i] = 1;
    reminderMinutes_ = kelpo::kReminderMinutes[i];
    store_->setIntegerForKey("push_local_time", reminderMinutes_);
    store_->flush();
    kelpo::sendSettingEvent("PUSH_INFO", kelpo::pushLabel(reminderMinutes_));
    showMarks(kelpo::kTagTimeFirst + kelpo::kMarkOffset, timeMarks_.data(), timeButtonCount_);
    playEffect("button16.mp3");
    eng::logDebug(kLog, "reminder after %d minutes", reminderMinutes_);
}

// -- Language ---------------------------------------------------------------------------------------

void Kelpo_Top::ChangeLanguageSetting(eng::ControlButton* sender) {
    const int j = sender ? sender->getTag() - kelpo::kTagLanguageFirst : -1;
    if (j < 0 || j >= languageButtonCount_) return;
    if (effectLock_ == 1 || languageMarks_[j] == 1) return;
    effectLock_ = 1;
    EFFECT_BG_BORDER();
    playEffect("button16.mp3");
    runOnChildOrSelf(kelpo::kTagBackground,
                     new eng::Sequence({new eng::DelayTime(0.4f),
                                        new eng::CallFunc([this, j] { ChangeLanguageSetting_LATER(j); })}));
}

void Kelpo_Top::EFFECT_BG_BORDER() {
    const float w = screenW_, h = screenH_;
    for (int tag : {kelpo::kTagBorderFirst, kelpo::kTagBorderMoving}) {
        if (eng::Node* border = getChildByTag(tag))
            border->runAction(new eng::Sequence({new eng::DelayTime(0), new eng::FadeTo(0.25f, 255),
                                                 new eng::DelayTime(0.2f), new eng::FadeTo(0.25f, 0)}));
    }
    const eng::Vec2 rest{0.5f * w, 0.5f * h - 50 * h / 960};
    if (eng::Node* moving = getChildByTag(kelpo::kTagBorderMoving)) {
        moving->runAction(new eng::Sequence({
            new eng::MoveTo(0.25f, {0.5f * w, 0.5f * h}),
            new eng::DelayTime(0.2f),
            new eng::MoveTo(0.25f, rest),
            new eng::CallFunc([this] { effectLock_ = 0; }),
        }));
    } else {
        // Without its border the flash still ends, or every switch would stay locked.
        runAction(new eng::Sequence({new eng::DelayTime(0.7f), new eng::CallFunc([this] { effectLock_ = 0; })}));
    }
}

void Kelpo_Top::ChangeLanguageSetting_LATER(int button) {
    if (button < 0 || button >= languageButtonCount_ || languageMarks_[button] == 1) return;
    languageMarks_.fill(0);
    languageMarks_[button] = 1;
    SETTING_LANG_TYPE = button + 1;
    store_->setIntegerForKey("setting_lang_type", SETTING_LANG_TYPE);
    store_->flush();
    kelpo::sendSettingEvent("LANG_TYPE", kelpo::languageLabel(SETTING_LANG_TYPE));
    showMarks(kelpo::kTagLanguageFirst + kelpo::kMarkOffset, languageMarks_.data(), languageButtonCount_);
    swapLanguagePictures();
    eng::logDebug(kLog, "language type %d", SETTING_LANG_TYPE);
}

void Kelpo_Top::swapLanguagePictures() {
    const int lang = SETTING_LANG_TYPE;
    setTextureOf(kelpo::kTagSettingsPicture, kelpo::settingsBackgroundPicture(lang));
    if (openPanel_ != kelpo::kPanelNone) MakeCloseButton(openPanel_);
    setTextureOf(kelpo::kTagCheckOn, kelpo::checkOnPicture(lang));
    setTextureOf(kelpo::kTagCheckOff, kelpo::checkOffPicture(lang));
    const int labels = kelpo::kTagMusicOn + kelpo::kLabelOffset;
    setTextureOf(labels + 0, kelpo::onLabelPicture(lang));
    setTextureOf(labels + 1, kelpo::offLabelPicture(lang));
    setTextureOf(labels + 2, kelpo::onLabelPicture(lang));
    setTextureOf(labels + 3, kelpo::offLabelPicture(lang));
    setTextureOf(kelpo::kTagTimeFirst + kelpo::kReminderOffIndex + kelpo::kLabelOffset,
                 kelpo::timeNumberPicture(kelpo::kReminderOffIndex, lang));
    for (int i = 0; i < kelpo::kReminderOffIndex; ++i)
        setTextureOf(kelpo::kTagTimeUnitFirst + i, kelpo::timeUnitPicture(i, lang));
    setTextureOf(kelpo::kTagLogoBack, kelpo::languagePicture("TtLogo%d100.png", lang));
    setTextureOf(kelpo::kTagLogoFront, kelpo::languagePicture("TtLogo%d000.png", lang));
    setTextureOf(kelpo::kTagTouchToStart, kelpo::languagePicture("TtStart%d000.png", lang));
}
