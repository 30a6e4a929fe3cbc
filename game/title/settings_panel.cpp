// Kelpo_Top settings panel: music, sound, reminder delay, silent reminder and language switches,
// the border flash and the language change.
#include "engine/actions/Actions.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/data/save_keys.h"
#include "game/title/Kelpo_Top.h"
#include "game/title/analytics_labels.h"
#include "game/title/settings_layout.h"
#include "game/ui/button.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"

namespace {

constexpr const char* kLog = "title";
// removeSettingsContents() counts this many tags up from kTagMusicOn, so the tags of these four
// switches must be consecutive.
constexpr int kOnOffCount = 4;  // music on, off, sound on, off

// The advice for a player whose device does not allow the app's notifications is an alert of the
// title's own that needs no answer.
constexpr int kTitleAlertTag = 11;

}  // namespace

// -- Building -------------------------------------------------------------------------------------

// A radio switch: the button, its selection mark and its label, all at `at` and scale u.
void Kelpo_Top::addSwitch(int buttonTag, eng::Vec2 at, bool language, bool selected,
                          const std::string& labelPicture, std::function<void(eng::ControlButton*)> action) {
    const float u = screen_.width / 640;
    kelpo::ButtonDef def;
    def.picture = language ? "MmStBtnB1001.png" : "MmStBtnA1001.png";
    def.size = language ? eng::Size{84, 48} : eng::Size{100, 48};
    def.position = at;
    def.scale = {u, u};
    def.onPress = std::move(action);
    // The button's own tag is the base for the other two parts: the mark and the label are found
    // later as this tag plus kMarkOffset or kLabelOffset. The tag ranges of the switches must
    // therefore not overlap.
    addChild(kelpo::makeButton(def), buttonTag, buttonTag);
    // An unselected switch gets its mark too, at opacity 0, so a later change of selection only
    // has to set opacities and creates no sprite.
    kelpo::addSprite(this, language ? "MmStBtnB1000.png" : "MmStBtnA1000.png", buttonTag + kelpo::kMarkOffset, at, u)
        ->setOpacity(selected ? 255 : 0);
    kelpo::addSprite(this, labelPicture, buttonTag + kelpo::kLabelOffset, at, u)->setOpacity(255);
}

// Builds the panel from settings_ and does not read the store, so refreshReminderMarks() has to
// run first if the delay shown is to match what the host allows. Whatever is added here needs its
// tag in removeSettingsContents(), and in swapLanguagePictures() if its picture depends on the
// language.
void Kelpo_Top::Make_CONTENTS_SETT() {
    kelpo::sendSettingEvent("POP_OPEN", "SETTING");
    const kelpo::PanelFrame f = kelpo::panelFrame(screen_.width, screen_.height);
    const kelpo::TitleSettings& st = settings_;
    const int lang = st.SETTING_LANG_TYPE;
    const float u = f.u;

    kelpo::addSprite(this, kelpo::settingsBackgroundPicture(language()), kelpo::kTagSettingsPicture,
                     kelpo::panelContentPosition(f), u);

    using S = kelpo::OnOffSwitch;
    // Each pair compares its flag with exactly 1 and exactly 0. Any other stored value lights
    // neither mark, and then a press on either switch is accepted.
    addSwitch(kelpo::kTagMusicOn, kelpo::onOffPosition(f, S::MusicOn), false, st.musicFlag == 1,
              kelpo::onLabelPicture(lang), [this](eng::ControlButton*) { setBGM_ON(); });
    addSwitch(kelpo::kTagMusicOff, kelpo::onOffPosition(f, S::MusicOff), false, st.musicFlag == 0, kelpo::offLabelPicture(lang),
              [this](eng::ControlButton*) { setBGM_OFF(); });
    addSwitch(kelpo::kTagSoundOn, kelpo::onOffPosition(f, S::SoundOn), false, st.soundFlag == 1, kelpo::onLabelPicture(lang),
              [this](eng::ControlButton*) { setSOUND_ON(); });
    addSwitch(kelpo::kTagSoundOff, kelpo::onOffPosition(f, S::SoundOff), false, st.soundFlag == 0, kelpo::offLabelPicture(lang),
              [this](eng::ControlButton*) { setSOUND_OFF(); });

    // The delay buttons share one handler, which gets the index back from the sender's tag. Their
    // tags must run on from kTagTimeFirst in the order of kReminderMinutes.
    for (int i = 0; i < st.timeButtonCount; ++i) {
        const eng::Vec2 at = kelpo::timeButtonPosition(f, i);
        addSwitch(kelpo::kTagTimeFirst + i, at, false, st.timeMarks[i] == 1, kelpo::timeNumberPicture(i, lang),
                  [this](eng::ControlButton* sender) { ChangeLocalPushInfo(sender); });
        const std::string unit = kelpo::timeUnitPicture(i, lang);
        if (!unit.empty()) kelpo::addSprite(this, unit, kelpo::kTagTimeUnitFirst + i, at, u);
    }

    const eng::Vec2 check = kelpo::checkBoxPosition(f);
    kelpo::ButtonDef def;
    def.picture = kelpo::checkOnPicture(lang);
    def.size = {180, 48};
    def.position = check;
    def.scale = {u, u};
    def.opacity = 0;  // the two check pictures show through it
    def.onPress = [this](eng::ControlButton*) { changeCHECK_BOX(); };
    addChild(kelpo::makeButton(def), kelpo::kTagCheckButton, kelpo::kTagCheckButton);
    // Both check pictures are created and one of them is visible at a time. A flag of 1 means
    // silent and shows the first; any other value shows the second.
    kelpo::addSprite(this, kelpo::checkOnPicture(lang), kelpo::kTagCheckOn, check, u)
        ->setVisible(st.CHECK_BOX_ON_FLG == 1);
    kelpo::addSprite(this, kelpo::checkOffPicture(lang), kelpo::kTagCheckOff, check, u)
        ->setVisible(st.CHECK_BOX_ON_FLG != 1);

    // A language button's label comes from its own row and not from the current language, so it
    // stays the same when the language changes. The marks must be as long as languages_, since j
    // indexes both.
    for (size_t j = 0; j < languages_.size(); ++j)
        addSwitch(kelpo::kTagLanguageFirst + int(j), kelpo::languageButtonPosition(f, int(j)), true,
                  st.languageMarks[j] == 1, languages_[j].buttonLabel,
                  [this](eng::ControlButton* sender) { ChangeLanguageSetting(sender); });
}

// The counterpart of Make_CONTENTS_SETT(): it goes through the same tags, three for each switch. A
// part left out here would stay on the title after the panel is gone and share its tag with the
// new one at the next opening.
void Kelpo_Top::removeSettingsContents() {
    kelpo::removeChildIfPresent(this, kelpo::kTagSettingsPicture);
    auto removeSwitch = [this](int tag) {
        for (int part : {tag, tag + kelpo::kMarkOffset, tag + kelpo::kLabelOffset}) kelpo::removeChildIfPresent(this, part);
    };
    for (int i = 0; i < kOnOffCount; ++i) removeSwitch(kelpo::kTagMusicOn + i);
    for (int i = 0; i < settings_.timeButtonCount; ++i) removeSwitch(kelpo::kTagTimeFirst + i);
    // Units belong to indexes 0 to 8; OFF, index 9, was given none.
    for (int i = 0; i < kelpo::kReminderOffIndex; ++i) kelpo::removeChildIfPresent(this, kelpo::kTagTimeUnitFirst + i);
    for (int tag : {kelpo::kTagCheckButton, kelpo::kTagCheckOn, kelpo::kTagCheckOff}) kelpo::removeChildIfPresent(this, tag);
    for (int j = 0; j < int(languages_.size()); ++j) removeSwitch(kelpo::kTagLanguageFirst + j);
}

// Expects firstTag with kMarkOffset already added and at least `count` values behind `marks`. With
// only marks[3] at 1, the sprite at firstTag + 3 becomes opaque and the others transparent.
void Kelpo_Top::showMarks(int firstTag, const int* marks, int count) {
    for (int i = 0; i < count; ++i) kelpo::setOpacityOf(this, firstTag + i, marks[i] == 1 ? 255 : 0);
}

// The reminder state as the host allows it, read afresh each time the panel opens.
void Kelpo_Top::refreshReminderMarks() {
    kelpo::TitleSettings& st = settings_;
    st.notificationFlag = kelpo::readKey(*store_, kelpo::kLocalNotiOnOffFlg);
    if (st.notificationFlag == 1) {
        st.reminderMinutes = kelpo::readKey(*store_, kelpo::kPushLocalTime);
    } else {
        // The stored delay is overwritten, not just hidden: when notifications are allowed again,
        // the panel shows OFF until the player picks a delay.
        st.reminderMinutes = kelpo::kPushLocalTimeOff;
        kelpo::writeKey(*store_, kelpo::kPushLocalTime, kelpo::kPushLocalTimeOff);
        store_->flush();
    }
    // Clearing first keeps exactly one mark set. A stored 30 marks index 3, while a value outside
    // the table, such as 45, marks OFF at index 9.
    st.timeMarks.fill(0);
    st.timeMarks[kelpo::timeIndexForMinutes(st.reminderMinutes)] = 1;
}

// -- Music and sound ------------------------------------------------------------------------------

// One switch of an on/off pair: ignored during the flash or when the flag already has the value;
// otherwise marks the pressed switch, unmarks the other and stores the flag.
bool Kelpo_Top::setOnOffSwitch(int& flag, int value, const kelpo::Key<int>& key, int pressedTag, int otherTag) {
    // False tells the caller to skip its own effects. A press on music ON while the music is on
    // finds flag and value both 1, so setBGM_ON() returns without starting the music again.
    if (menu_.effectLock == 1 || flag == value) return false;
    kelpo::setOpacityOf(this, pressedTag + kelpo::kMarkOffset, 255);
    kelpo::setOpacityOf(this, otherTag + kelpo::kMarkOffset, 0);
    // `flag` refers to a field of settings_, so the new value is already in force when the caller
    // goes on to change the music or play the effect.
    flag = value;
    kelpo::writeKey(*store_, key, value);
    store_->flush();
    return true;
}

void Kelpo_Top::setBGM_ON() {
    if (!setOnOffSwitch(settings_.musicFlag, 1, kelpo::kBgmOnFlg, kelpo::kTagMusicOn, kelpo::kTagMusicOff)) return;
    BGMTopStart();
    playEffect("button16.mp3");
}

void Kelpo_Top::setBGM_OFF() {
    // The pressed switch is passed first, so here the OFF mark lights up and the ON mark goes out.
    if (!setOnOffSwitch(settings_.musicFlag, 0, kelpo::kBgmOnFlg, kelpo::kTagMusicOff, kelpo::kTagMusicOn)) return;
    stopTitleMusic();
    playEffect("button16.mp3");
}

void Kelpo_Top::setSOUND_ON() {
    if (!setOnOffSwitch(settings_.soundFlag, 1, kelpo::kSoundOnFlg, kelpo::kTagSoundOn, kelpo::kTagSoundOff)) return;
    playEffect("button16.mp3");  // after the flag, so it is heard
}

// The result is ignored because nothing follows: unlike the other three, this switch plays no
// effect.
void Kelpo_Top::setSOUND_OFF() { setOnOffSwitch(settings_.soundFlag, 0, kelpo::kSoundOnFlg, kelpo::kTagSoundOff, kelpo::kTagSoundOn); }

// Works during the border flash too: it changes no picture that the flash swaps.
void Kelpo_Top::changeCHECK_BOX() {
    playEffect("button16.mp3");
    eng::Node* on = getChildByTag(kelpo::kTagCheckOn);
    eng::Node* off = getChildByTag(kelpo::kTagCheckOff);
    // Without both pictures neither the flag nor the store changes, so the setting cannot move
    // away from what the panel shows. The effect has been played by then.
    if (!on || !off) return;
    int& silent = settings_.CHECK_BOX_ON_FLG;
    // Anything but 1 turns into 1, so a damaged value is back to 0 or 1 after one press.
    silent = silent == 1 ? 0 : 1;
    on->setVisible(silent == 1);
    off->setVisible(silent != 1);
    kelpo::writeKey(*store_, kelpo::kCheckBoxOnFlg, silent);
    store_->flush();
}

// -- Reminder delay -------------------------------------------------------------------------------

void Kelpo_Top::ChangeLocalPushInfo(eng::ControlButton* sender) {
    kelpo::TitleSettings& st = settings_;
    // The index is the distance from the first delay button: kTagTimeFirst + 4 gives 4, which is
    // 60 minutes. A null sender gives -1 and is turned away below, before any array is indexed.
    const int i = sender ? sender->getTag() - kelpo::kTagTimeFirst : -1;
    if (i < 0 || i >= st.timeButtonCount) return;
    if (st.timeMarks[i] == 1 || menu_.effectLock == 1) return;
    // Reads the key again instead of relying on notificationFlag, which holds the value of an
    // earlier read. On a refusal the marks, the delay and the store stay as they were.
    if (kelpo::readKey(*store_, kelpo::kLocalNotiOnOffFlg) == 0) {
        const kelpo::LanguageTexts& words = *language().words;
        // The answer to this tag ends in RCV_Alert_BTN_TOP(), which only logs it.
        AstExt::NativeCodeAst::Android_ALERT_SEND_IF(kTitleAlertTag, words.adviceTitle, words.adviceMessage, "OK",
                                                    "NONE", "NONE");
        return;
    }
    st.timeMarks.fill(0);
    st.timeMarks[i] = 1;
    st.reminderMinutes = kelpo::kReminderMinutes[i];
    kelpo::writeKey(*store_, kelpo::kPushLocalTime, st.reminderMinutes);
    store_->flush();
    // Sent after the delay is stored and with the same value: index 4 is reported as PUSH_0060,
    // OFF as PUSH_-001.
    kelpo::sendSettingEvent("PUSH_INFO", kelpo::pushLabel(st.reminderMinutes));
    showMarks(kelpo::kTagTimeFirst + kelpo::kMarkOffset, st.timeMarks.data(), st.timeButtonCount);
    playEffect("button16.mp3");
    eng::logDebug(kLog, "reminder after %d minutes", st.reminderMinutes);
}

// -- Language ---------------------------------------------------------------------------------------

void Kelpo_Top::ChangeLanguageSetting(eng::ControlButton* sender) {
    // Only starts the change: it takes the lock, runs the flash and leaves the switch itself to
    // ChangeLanguageSetting_LATER(). The index is worked out from the tag as for the delay
    // buttons.
    const int j = sender ? sender->getTag() - kelpo::kTagLanguageFirst : -1;
    if (j < 0 || j >= int(settings_.languageMarks.size())) return;
    if (menu_.effectLock == 1 || settings_.languageMarks[size_t(j)] == 1) return;
    // Taken before the flash starts, because the flash is what releases it. Until then the music,
    // sound, delay and language switches ignore presses.
    menu_.effectLock = 1;
    EFFECT_BG_BORDER();
    playEffect("button16.mp3");
    // The borders are fully opaque from 0.25 s to 0.45 s, so a swap at 0.4 s falls inside the
    // flash; keep this delay within that span if the timings change. The callback holds the index
    // and not the button, so it does not need the button to exist by then.
    kelpo::runOnChildOrSelf(this, kelpo::kTagBackground,
                            new eng::Sequence({new eng::DelayTime(0.4f),
                                               new eng::CallFunc([this, j] { ChangeLanguageSetting_LATER(j); })}));
}

void Kelpo_Top::EFFECT_BG_BORDER() {
    const float w = screen_.width, h = screen_.height;
    // Both borders fade in for 0.25 s, hold for 0.2 s and fade out for 0.25 s, 0.7 s in all.
    for (int tag : {kelpo::kTagBorderFirst, kelpo::kTagBorderMoving})
        kelpo::runOnChild(this, tag,
                          new eng::Sequence({new eng::DelayTime(0), new eng::FadeTo(0.25f, 255),
                                             new eng::DelayTime(0.2f), new eng::FadeTo(0.25f, 0)}));
    // The resting place is 50 units below the centre on a screen 960 high and scales with the
    // height: at 1920 it is 960 - 100 = 860.
    const eng::Vec2 rest{0.5f * w, 0.5f * h - 50 * h / 960};
    if (eng::Node* moving = getChildByTag(kelpo::kTagBorderMoving)) {
        // Moves in step with the fade and ends where the next flash expects to start. The last
        // step releases the lock after 0.7 s, so this sequence has to run to its end; stopping it
        // halfway would leave the switches locked.
        moving->runAction(new eng::Sequence({
            new eng::MoveTo(0.25f, {0.5f * w, 0.5f * h}),
            new eng::DelayTime(0.2f),
            new eng::MoveTo(0.25f, rest),
            new eng::CallFunc([this] { menu_.effectLock = 0; }),
        }));
    } else {
        // Without its border the flash still ends, or every switch would stay locked.
        runAction(new eng::Sequence({new eng::DelayTime(0.7f), new eng::CallFunc([this] { menu_.effectLock = 0; })}));
    }
}

void Kelpo_Top::ChangeLanguageSetting_LATER(int button) {
    kelpo::TitleSettings& st = settings_;
    // Checks the index and the mark again, since this runs 0.4 s after the press and can also be
    // called directly.
    if (button < 0 || button >= int(st.languageMarks.size()) || st.languageMarks[size_t(button)] == 1) return;
    st.languageMarks.assign(st.languageMarks.size(), 0);
    st.languageMarks[size_t(button)] = 1;
    // The type comes from the language's row and not from the button's position, so the order of
    // the buttons can change without altering what is stored.
    st.SETTING_LANG_TYPE = languages_[size_t(button)].type;
    kelpo::writeKey(*store_, kelpo::kSettingLangType, st.SETTING_LANG_TYPE);
    store_->flush();
    kelpo::sendSettingEvent("LANG_TYPE", kelpo::languageLabel(st.SETTING_LANG_TYPE));
    showMarks(kelpo::kTagLanguageFirst + kelpo::kMarkOffset, st.languageMarks.data(),
              int(st.languageMarks.size()));
    // Has to come after the new type is set, because the picture names are built from
    // SETTING_LANG_TYPE.
    swapLanguagePictures();
    eng::logDebug(kLog, "language type %d", st.SETTING_LANG_TYPE);
}

void Kelpo_Top::swapLanguagePictures() {
    // Exchanges textures by tag, so positions, opacities and visibility stay as they are. It
    // reaches beyond the panel to the logo and the touch-to-start picture. Of the delay labels
    // only OFF is exchanged; the other nine keep their number pictures and change just their
    // units, in the loop at the end.
    const int lang = settings_.SETTING_LANG_TYPE;
    const struct {
        int tag;
        std::string picture;
    } swaps[] = {
        {kelpo::kTagSettingsPicture, kelpo::settingsBackgroundPicture(language())},
        {kelpo::kTagCheckOn, kelpo::checkOnPicture(lang)},
        {kelpo::kTagCheckOff, kelpo::checkOffPicture(lang)},
        {kelpo::kTagMusicOn + kelpo::kLabelOffset, kelpo::onLabelPicture(lang)},
        {kelpo::kTagMusicOff + kelpo::kLabelOffset, kelpo::offLabelPicture(lang)},
        {kelpo::kTagSoundOn + kelpo::kLabelOffset, kelpo::onLabelPicture(lang)},
        {kelpo::kTagSoundOff + kelpo::kLabelOffset, kelpo::offLabelPicture(lang)},
        {kelpo::kTagTimeFirst + kelpo::kReminderOffIndex + kelpo::kLabelOffset,
         kelpo::timeNumberPicture(kelpo::kReminderOffIndex, lang)},
        {kelpo::kTagLogoBack, kelpo::languagePicture("TtLogo%d100.png", lang)},
        {kelpo::kTagLogoFront, kelpo::languagePicture("TtLogo%d000.png", lang)},
        {kelpo::kTagTouchToStart, kelpo::languagePicture("TtStart%d000.png", lang)},
    };
    for (const auto& swap : swaps) kelpo::setTextureOf(this, swap.tag, swap.picture);
    for (int i = 0; i < kelpo::kReminderOffIndex; ++i)
        kelpo::setTextureOf(this, kelpo::kTagTimeUnitFirst + i, kelpo::timeUnitPicture(i, lang));
    // The close button is rebuilt rather than re-textured: its pressed state holds the picture too.
    if (menu_.openPanel != kelpo::kPanelNone) MakeCloseButton(menu_.openPanel);
}
