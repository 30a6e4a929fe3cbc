// KelpoZukan outside the game: the bottom banner, the house-ad banner and its header text, the
// return to the foreground (music, the interstitial or the review request), both review requests,
// the answers to the alerts and the closed pop-up advertisement. Rules: rules/book_returns.h,
// rules/outside_links.h.
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/book/KelpoZukan.h"
#include "game/book/book_actions.h"
#include "game/book/rules/book_returns.h"
#include "game/book/rules/outside_links.h"
#include "game/book/zukan_tags.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/bridge/NetLauncher.h"
#include "game/data/product_links.h"
#include "game/data/save_keys.h"
#include "game/ui/device_language.h"
#include "game/data/product_links.h"
#include "game/ui/button.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"
#include "game/ui/sound.h"

namespace {
constexpr const char* kLog = "book";
constexpr const char* kTag = "KelpoZukan";  // routed operations
constexpr const char* kMusic = "382.mp3";
}  // namespace

void KelpoZukan::showBottomBanner() { AstExt::NativeCodeAst::dispAdmob_btm(); }
void KelpoZukan::hideBottomBanner() { AstExt::NativeCodeAst::hideAdmob_btm(); }

// The rotation index moves on and is flushed before anything is drawn, so the step is saved even
// if the book is closed early. The number of house ads depends on the review mode and is therefore
// worked out first.
void KelpoZukan::MakeAdBG() {
    const kelpo::BookLayout& l = layout_;
    kelpo::BookOutside& o = outside_;
    o.houseAdCount = kelpo::houseAdCount(settings_.reviewMode);
    o.houseAdIndex = kelpo::nextHouseAdIndex(o.houseAdIndex, o.houseAdCount);
    kelpo::writeKey(*store_, kelpo::kTglAdNo, o.houseAdIndex);
    store_->flush();

    char banner[64];
    // Language 1 with index 2 gives Bna1002_640x100.png: the two zeros are fixed text between the
    // numbers.
    std::snprintf(banner, sizeof banner, "Bna%d00%d_640x100.png", settings_.SETTING_LANG_TYPE, o.houseAdIndex);
    kelpo::addSprite(this, banner, kelpo::kZkTagHouseAd, l.banner, l.bannerHeight / 100);

    kelpo::ButtonDef def;
    def.picture = "100_black.png";
    def.position = l.banner;
    // The button stretches a 100-unit picture over the banner: a bannerHeight of 100 gives a scale
    // of 6.4 by 1, so 640 by 100. At opacity 0 it stays unseen and only takes the press.
    def.scale = {6.4f * l.bannerHeight / 100, l.bannerHeight / 100};
    def.opacity = 0;
    def.onPress = [this](eng::ControlButton*) { PushVtrlAd(); };
    addChild(kelpo::makeButton(def), kelpo::kZkTagHouseAdButton, kelpo::kZkTagHouseAdButton);

    const float s = l.headerTextScale;
    kelpo::addSprite(this, kelpo::languagePicture("ZkHeaderText%d000.png", settings_.SETTING_LANG_TYPE),
                     kelpo::kZkTagHeaderText, l.headerText, s)
        ->runAction(kelpo::bounceForever(s, s, 1.5f, 0.9f, 1.6f));
}

void KelpoZukan::PushVtrlAd() {
    // Uses the index that chose the picture in MakeAdBG, so link and banner stay a pair.
    const char* url = kelpo::houseAdUrl(outside_.houseAdIndex);
    eng::logDebug(kLog, "house ad %d: %s", outside_.houseAdIndex, url);
    NativeExt::NetLauncher::launchUrl(url);
}

void KelpoZukan::BGMStartZukanForeGroundAndroid() {
    eng::logDebug(kTag, "BGMStartZukanForeGroundAndroid");
    if (!store_) return;  // routed before setPlaymode: nothing is built yet
    kelpo::writeKey(*store_, kelpo::kNowDspYoutubeFlg, 0);
    store_->flush();
    kelpo::playMusicIfOn(settings_.BGM_ON_FLG, kMusic, true);
    JudgeAndroidYoutubeBack();
}

// Gathers the saved state into a plain ReturnInput, lets judgeReturn decide and then carries out
// the answer. Needs store_ to be set; BGMStartZukanForeGroundAndroid checks that before the call.
void KelpoZukan::JudgeAndroidYoutubeBack() {
    eng::UserDefault& s = *store_;
    kelpo::ReturnInput in;
    in.storedView = kelpo::readKey(s, kelpo::kPageOrPnlFlg);
    in.allClear = kelpo::readKey(s, kelpo::kSysGameAllClearFlg);
    settings_.LANG_MACHINE_TYPE = kelpo::deviceLanguageType();
    in.deviceLanguageType = settings_.LANG_MACHINE_TYPE;
    in.count = kelpo::readKey(s, kelpo::kYoutubeDspCloseCnt);
    in.reviewAccepted = kelpo::readKey(s, kelpo::kReviewComp2Flg);
    const kelpo::ReturnOutcome out = kelpo::judgeReturn(in);
    // A return that does not count leaves the saved counter untouched and shows nothing.
    if (!out.counted) return;
    // When both are due, the review request wins and the interstitial is skipped; the new count is
    // saved either way.
    if (out.reviewRequest)
        GO_REVIEW();
    else if (out.interstitial)
        AstExt::NativeCodeAst::showInstAdmob();
    kelpo::writeKey(s, kelpo::kYoutubeDspCloseCnt, out.nextCount);
    s.flush();
}

void KelpoZukan::sendReviewPopupEvent() {
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("SNS_REVIEW", "REVIEW", "POPUP", 1);
}

void KelpoZukan::GO_REVIEW() {
    const kelpo::AlertTexts& t = kelpo::reviewRequestTexts(settings_.SETTING_LANG_TYPE);
    // The answer arrives later in RCV_Alert_BTN, which recognises the alert by this tag.
    AstExt::NativeCodeAst::Android_ALERT_SEND_IF(kelpo::kReviewAlertTag, t.title, t.message, t.button1, t.button2,
                                                 t.button3);
    sendReviewPopupEvent();
}

void KelpoZukan::GO_REVIEW_COMP() {
    // The flag is written as soon as the alert has been sent, whichever button follows, so the
    // request is not repeated. It is separate from kReviewComp2Flg, which records that the player
    // went to the store page.
    if (kelpo::readKey(*store_, kelpo::kReviewComp3Flg) != 0) return;
    const kelpo::AlertTexts& t = kelpo::completionReviewTexts(settings_.SETTING_LANG_TYPE);
    AstExt::NativeCodeAst::Android_ALERT_SEND_IF(kelpo::kReviewAlertTag, t.title, t.message, t.button1, t.button2,
                                                 t.button3);
    sendReviewPopupEvent();
    kelpo::writeKey(*store_, kelpo::kReviewComp3Flg, 1);
    store_->flush();
}

void KelpoZukan::GO_APP_URL_JUMP() {
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("SNS_REVIEW", "REVIEW", "URL_JUMP", 1);
    NativeExt::NetLauncher::launchUrl(kelpo::kGameStorePageUrl);
}

void KelpoZukan::RCV_Alert_BTN(int tag, int btnId) {
    eng::logDebug(kTag, "RCV_Alert_BTN tag=%d btn=%d", tag, btnId);
    if (!store_) return;
    if (tag == kelpo::kReviewAlertTag) {
        // Only button 2 goes to the store page. Both review requests share the tag, so accepting
        // either one sets the flag that JudgeAndroidYoutubeBack passes on as reviewAccepted.
        if (btnId != 2) return;
        GO_APP_URL_JUMP();
        kelpo::writeKey(*store_, kelpo::kReviewComp2Flg, 1);
        store_->flush();
    } else if (tag == kelpo::kVideoNoticeTag) {
        // Button 1 leaves for the store, so the flag and the music wait for
        // BGMStartZukanForeGroundAndroid on the return. Button 2 stays in the book and must do
        // both here.
        if (btnId == 1) {
            NativeExt::NetLauncher::launchUrl(kelpo::kVideoAppStoreUrl);
        } else if (btnId == 2) {
            kelpo::writeKey(*store_, kelpo::kNowDspYoutubeFlg, 0);
            store_->flush();
            kelpo::playMusicIfOn(settings_.BGM_ON_FLG, kMusic, true);
        }
    }
}

void KelpoZukan::Adfpop_close3() {
    eng::logDebug(kTag, "Adfpop_close3");
    if (!store_) return;
    settings_.LANG_MACHINE_TYPE = kelpo::deviceLanguageType();
    const bool pops = kelpo::languageFor(settings_.LANG_MACHINE_TYPE).deviceAdClosePopsBook;
    // In a language without this rule, or in any review mode other than 0, nothing is written, not
    // even the flag below.
    if (!pops || settings_.reviewMode != 0) return;
    // The host learns that no ad is open also when the book is already leaving; only the pop is
    // not repeated (a second pop would take the aquarium too).
    kelpo::writeKey(*store_, kelpo::kNowAndroiPopAdFlg, 0);
    store_->flush();
    if (outside_.exitFlag == 1) return;
    // PushUpBackPlayBTN tests the same flag, so setting it now blocks the back button during the
    // 0.4 s wait. This exit goes straight to the pop, without the closing iris or storeViewKeys.
    outside_.exitFlag = 1;
    scheduleOnce("adfpop_end", [this](float) { Pop_SCENE_ZUKAN(); }, 0.4f);
}
