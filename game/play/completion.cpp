// KelpoPlay completion: the congratulation panel (fanfare, concentration lines, panel and titles
// with their pops, the close button after 3 s, fireworks) and its closing, which sets the stored
// all-clear flag for good. Who opens it: setPlaymode at setup and zukan_end on the way back from
// the picture book. Effects: celebration_effects.cpp.
#include "engine/actions/Actions.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/services/reminder.h"
#include "game/ui/button.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"
#include "game/ui/sound.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {
constexpr float kPopDelay = 0.3f;
constexpr float kCloseEnableDelay = 3.0f;
constexpr float kMusicAgainDelay = 1.0f;

// Shrunk to a fifth at once, then past its size and back, after the panel's 0.3 s wait.
eng::Action* panelPopIn(float b) {
    return new eng::Sequence({new eng::DelayTime(kPopDelay), new eng::ScaleTo(0.12f, 1.3f * b),
                              new eng::ScaleTo(0.08f, b)});
}
}  // namespace

void KelpoPlay::Make_CONGRATURATION_UI() {
    eng::logDebug(kLog, "Make_CONGRATURATION_UI lock %d", progress_.NOW_CONGRATURATION_LOCK);
    if (progress_.NOW_CONGRATURATION_LOCK == 1) return;
    AstExt::NativeCodeAst::hideAst();
    eng::Node* gift = getChildByTag(kTagGiftBadge);
    // The daily tweet bonus is taken with the all clear, also while review mode hides the badge.
    if (gift) {
        gift->setOpacity(0);
        tweet_.TODAY_SEND_COMP_TWITTER = 1;
        writeKey(store(), kTodaySendCompTwitter, 1);
    }
    progress_.NOW_CONGRATURATION_LOCK = 1;
    DisableDisplay();
    BGMStop();
    CONGRATURATION_Sound();
    makeShuChuSen();

    const float W = layout_.W, H = layout_.H, b = W * 500 / 640 / 500;
    const int lang = mode_.SETTING_LANG_TYPE;
    effects_.congratulationScale = b;
    eng::Sprite* panel = addSprite(this, "PyCongratulationsPanel1000.png", kTagCongPanel, {0.5f * W, 0.5f * H}, b);
    panel->setOpacity(0);
    panel->runAction(new eng::Sequence({new eng::DelayTime(kPopDelay), new eng::ScaleTo(0, 0.2f * b),
                                        new eng::ScaleTo(0.12f, 1.3f * b), new eng::ScaleTo(0.08f, b)}));
    panel->runAction(new eng::Sequence({new eng::DelayTime(kPopDelay), new eng::FadeTo(0.1f, 255)}));

    struct Text {
        const char* picture;
        int tag;
        void (KelpoPlay::*after)(eng::Node*);
    };
    const Text texts[] = {{"PyCongratulationsText%d000_k.png", kTagCongTextK, &KelpoPlay::callfuncN_AFTER_DSP_OME2},
                          {"PyCongratulationsText%d000.png", kTagCongText, &KelpoPlay::callfuncN_AFTER_DSP_OME1}};
    for (const Text& t : texts) {
        eng::Sprite* text = addSprite(this, languagePicture(t.picture, lang), t.tag, {0.5f * W, 0.5f * H}, 0.2f * b);
        text->setOpacity(0);
        text->runAction(panelPopIn(b));
        const auto after = t.after;
        text->runAction(new eng::Sequence({new eng::DelayTime(kPopDelay), new eng::FadeTo(0.1f, 255),
                                           new eng::CallFuncN([this, after](eng::Node* n) { (this->*after)(n); })}));
    }

    ButtonDef def;
    def.picture = languagePicture("PyCongratulationsClose%d000.png", lang);
    def.size = {136, 68};
    def.position = {0.5f * W, 0.5f * H - W * 136 / 640};
    def.scale = {W / 640, W / 640};
    def.greyWhenPressed = true;
    def.opacity = 0;
    def.onPress = [this](eng::ControlButton*) { PushCongCloseBtn(); };
    eng::ControlButton* close = makeButton(def);
    close->setEnabled(false);
    addChild(close, kTagCongClose, kTagCongClose);
    scheduleOnce("AFTER_CONG_CLOSE_ENABLE", [this](float) { AFTER_CONG_CLOSE_ENABLE(); }, kCloseEnableDelay);
    startFireworks();
}

// The fanfare follows the music switch and plays once, as the background music.
void KelpoPlay::CONGRATURATION_Sound() { playMusicIfOn(mode_.BGM_ON_FLG, "e1-001_fanfare_01.mp3", false); }

void KelpoPlay::AFTER_CONG_CLOSE_ENABLE() {
    if (auto* close = childAs<eng::ControlButton>(this, kTagCongClose)) {
        close->setEnabled(true);
        close->runAction(new eng::FadeTo(0.5f, 255));
    }
}

void KelpoPlay::PushCongCloseBtn() {
    eng::logDebug(kLog, "PushCongCloseBtn");
    removeChildIfPresent(this, kTagShuChuSenFlash);
    removeChildIfPresent(this, kTagShuChuSenBlack);
    const float b = effects_.congratulationScale;
    runOnChildOrSelf(this, kTagCongPanel,
                     new eng::Sequence({new eng::ScaleTo(0.1f, 0.6f * b), new eng::CallFunc([this] { DelAfterCongPanel(); })}));
    removeChildIfPresent(this, kTagCongTextK);
    removeChildIfPresent(this, kTagCongText);
    removeChildIfPresent(this, kTagCongClose);
    stopFireworks();
    mode_.SYS_GAME_ALL_CLEAR_FLG = 1;
    writeKey(store(), kSysGameAllClearFlg, 1);
    store().flush();
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("Scenario", "Zukan", "GameEnd", 1);
    EnableHokaAdobu();
    if (eng::Node* medal = getChildByTag(kTagBookMedal)) {
        medal->setOpacity(255);
        Effect_STAR_MEDAL(book_.medalWidth, book_.medalHeight, kTagMedalSparkle, medal);
    }
    progress_.NOW_CONGRATURATION_LOCK = 0;
    BGMStop();
    PlayBTNSound();
    scheduleOnce("BGMStart", [this](float) { BGMStart(); }, kMusicAgainDelay);
    EnableDisplay();
    // The settings report again: with the flag set it switches the reminder off.
    reportReminderSettings(store());
}

void KelpoPlay::DelAfterCongPanel() { removeChildIfPresent(this, kTagCongPanel); }
