// KelpoPlay review bonus: the store page, the review choice in a tag-1 alert, the return check
// that notes a chosen review once per installation and goes back to the title, and the payout at
// the next aquarium start. The return check leads on to the tweet's (tweet_bonus.cpp). Rules:
// rules/bonus_points.h.
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/bridge/NetLauncher.h"
#include "game/data/languages.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/rules/bonus_points.h"
#include "game/data/product_links.h"

using namespace kelpo;
using namespace kelpo::play;

void KelpoPlay::GO_APP_URL_JUMP() {
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("SNS_REVIEW", "REVIEW", "URL_JUMP", 1);
    NativeExt::NetLauncher::launchUrl(kGameStorePageUrl);
}

// Button 2 is the review choice; only that answer arms the bonus.
void KelpoPlay::answerReviewAlert(int btnId) {
    if (btnId != 2) return;
    GO_APP_URL_JUMP();
    mode_.PUSH_AND_REVIEW_BTN = 1;
    writeKey(store(), kPushAndReviewBtn, 1);
    store().flush();
}

void KelpoPlay::Android_Check_Already_Review() {
    eng::logDebug(kRouted, "Android_Check_Already_Review");
    if (!setUp_) return;
    mode_.PUSH_AND_REVIEW_BTN = readKey(store(), kPushAndReviewBtn);
    tweet_.PUSH_TWITTER_SND_ANDROID_BTN = readKey(store(), kPushTwitterSndAndroidBtn);
    mode_.REVIEW_COMP_FLG = readKey(store(), kReviewCompFlg);
    if (reviewReturnFor(mode_.PUSH_AND_REVIEW_BTN, mode_.REVIEW_COMP_FLG) == ReviewReturn::CheckTweet) {
        Android_Check_After_tweet();
        return;
    }
    eng::logDebug(kLog, "review noted: back to the title, paid at the next start");
    mode_.REVIEW_COMP_FLG = 1;
    mode_.NOW_ON_REVIEWING_FLG = 1;
    writeKey(store(), kReviewCompFlg, 1);
    writeKey(store(), kNowOnReviewingFlg, 1);
    store().flush();
    AstExt::NativeCodeAst::hideAst();
    if (languageFor(get_Language_type_Android()).deviceExitAd) AstExt::NativeCodeAst::hideAdfuri_btm();
    else AstExt::NativeCodeAst::hideAdmob_btm();
    writeKey(store(), kAdfuriPopSkipFlg, 1);
    store().flush();
    BACK_HOME();
}

void KelpoPlay::ADD_PRESENT_POINT_REVIEW() {
    const int tutorial = readKey(store(), kTutorialModeFlg);
    const int speed = readKey(store(), kSysCtrlSpeedLvl), rare = readKey(store(), kSysCtrlRareLvl);
    mode_.NOW_ON_REVIEWING_FLG = readKey(store(), kNowOnReviewingFlg);
    if (!reviewPayoutDue(tutorial, speed, rare, mode_.NOW_ON_REVIEWING_FLG)) return;
    const int points = bonusPointsFor(balance_.POINT_TABLE_THANKS_REVIEW, speed, rare);
    eng::logDebug(kLog, "review bonus paid: %d points", points);
    LEVELUP_POINT_CONTROL_POINT(points);
    mode_.NOW_ON_REVIEWING_FLG = 0;
    writeKey(store(), kNowOnReviewingFlg, 0);
    store().flush();
}

void KelpoPlay::THANKS_REVIEW_SOUND() { playEffect("one23.mp3"); }
