// KelpoPlay daily tweet bonus: the reset on a new local date, the gift badge, the offer before the
// tweet (the tweet itself is POST_TWEET in hud.cpp), the host's report (handed over, or the
// missing-app panel), the return check that closes the aquarium, and the payout at the next
// aquarium start. Rules: rules/daily_tweet.h, rules/bonus_points.h; links and title lines:
// game/data/product_links.h.
#include "engine/core/Director.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/bridge/NetLauncher.h"
#include "game/data/product_links.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/play/rules/bonus_points.h"
#include "game/play/rules/daily_tweet.h"
#include "game/ui/button.h"
#include "game/ui/language.h"
#include "game/ui/nodes.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {
// This id goes out with the alert and comes back in RCV_Alert_BTN. It must differ from
// kReviewAlertTag, or one dialog's answer would be handled as the other's.
constexpr int kTweetOfferTag = 2;
constexpr int kReviewAlertTag = 1;
constexpr float kPostTweetDelay = 0.7f;
constexpr const char* kPostTweetKey = "POST_TWEET";
}  // namespace

// -- Daily reset and gift badge ----------------------------------------------------------------------

int KelpoPlay::TIM_CHECK_YYYY_MM_DD() {
    const LocalStamp stored{readKey(store(), kLastYYYY), readKey(store(), kLastMM), readKey(store(), kLastDD),
                            readKey(store(), kLastHh), readKey(store(), kLastMin)};
    // Loaded before the date check, so the cached flag is current even when the function returns
    // early on the same day.
    tweet_.TODAY_SEND_COMP_TWITTER = readKey(store(), kTodaySendCompTwitter);
    const eng::Clock& clock = *eng::platform().clock;
    const std::tm t = clock.localTime(clock.now());
    // std::tm counts years from 1900 and months from 0: tm_year 125 with tm_mon 0 becomes year
    // 2025, month 1.
    const LocalStamp now{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min};
    // Returning here writes nothing, so the stored stamp stays that of the last reset, not of the
    // last check.
    if (!isNewCalendarDay(stored, now)) return 0;
    eng::logDebug(kLog, "daily reset: %04d-%02d-%02d", now.year, now.month, now.day);
    writeKey(store(), kLastYYYY, now.year);
    writeKey(store(), kLastMM, now.month);
    writeKey(store(), kLastDD, now.day);
    writeKey(store(), kLastHh, now.hour);
    writeKey(store(), kLastMin, now.minute);
    // Both flags are cleared in cache and store. With the handover flag at 0,
    // Android_Check_After_tweet and Android_tweet_POINT return early until the host reports
    // another tweet.
    tweet_.TODAY_SEND_COMP_TWITTER = 0;
    tweet_.PUSH_TWITTER_SND_ANDROID_BTN = 0;
    writeKey(store(), kTodaySendCompTwitter, 0);
    writeKey(store(), kPushTwitterSndAndroidBtn, 0);
    store().flush();
    return 1;
}

TweetBonusInputs KelpoPlay::storedTweetBonusInputs() const {
    // The values fill the struct by position. Speed and rarity levels stand side by side, and
    // swapping them would still compile, so keep this order in step with SET_GIFT_BADGE.
    return {readKey(store(), kTutorialModeFlg), readKey(store(), kSysGameAllClearFlg),
            readKey(store(), kSysCtrlSpeedLvl), readKey(store(), kSysCtrlRareLvl),
            readKey(store(), kTodaySendCompTwitter)};
}

void KelpoPlay::SET_GIFT_BADGE() {
    // Uses the cached members instead of the store, so GET_SYSTEM_DATA and TIM_CHECK_YYYY_MM_DD
    // must have filled them first.
    const TweetBonusInputs in{mode_.TUTORIAL_MODE_FLG, mode_.SYS_GAME_ALL_CLEAR_FLG, progress_.SYS_CTRL_SPEED_LVL,
                              progress_.SYS_CTRL_RARE_LVL, tweet_.TODAY_SEND_COMP_TWITTER};
    kelpo::setOpacityOf(this, kTagGiftBadge, std::uint8_t(giftBadgeOpacity(in, mode_.APL_JUDGE_MODE)));
}

void KelpoPlay::TWITTER_PRESENT_RENEW_FORM_BG() {
    eng::logDebug(kRouted, "TWITTER_PRESENT_RENEW_FORM_BG");
    if (!setUp_) return;
    // The date check precedes the read below because a new day rewrites the stored sent-today
    // flag, and the badge has to be judged by the new value.
    TIM_CHECK_YYYY_MM_DD();
    const TweetBonusInputs in = storedTweetBonusInputs();
    eng::Node* badge = getChildByTag(kTagGiftBadge);
    if (!badge) return;
    // The badge's present opacity is passed in as well, so the result on return may depend on what
    // is showing now.
    badge->setOpacity(std::uint8_t(giftBadgeOpacityOnReturn(in, mode_.APL_JUDGE_MODE, badge->getOpacity())));
}

// -- Offer and tweet ---------------------------------------------------------------------------------

void KelpoPlay::GO_TWEET() {
    const int speed = progress_.SYS_CTRL_SPEED_LVL, rare = progress_.SYS_CTRL_RARE_LVL;
    // With no bonus to offer, the tweet goes ahead without a dialog. Otherwise this method just
    // opens the alert, and POST_TWEET follows from RCV_Alert_BTN if the player picks button 1.
    if (!offersTweetBonus(tweet_.TODAY_SEND_COMP_TWITTER, speed, rare, mode_.SYS_GAME_ALL_CLEAR_FLG)) {
        POST_TWEET();
        return;
    }
    // This amount is for the message. Nothing is credited here; Android_tweet_POINT works the sum
    // out again from the stored levels when it pays.
    const int points = bonusPointsFor(balance_.POINT_TABLE_THANKS_TWEET, speed, rare);
    const AlertTexts& texts = tweetOfferTexts(mode_.SETTING_LANG_TYPE);
    const std::string message = tweetOfferMessage(mode_.SETTING_LANG_TYPE, points);
    AstExt::NativeCodeAst::Android_ALERT_SEND_IF(kTweetOfferTag, texts.title, message.c_str(), texts.button1,
                                                 texts.button2, texts.button3);
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("SNS_REVIEW", "TWEET", "POPUP", 1);
}

void KelpoPlay::RCV_Alert_BTN(int tag, int btnId) {
    eng::logDebug(kRouted, "RCV_Alert_BTN tag=%d btn=%d", tag, btnId);
    if (tag == kReviewAlertTag) {
        answerReviewAlert(btnId);
    } else if (tag == kTweetOfferTag && btnId == 1) {
        scheduleOnce(kPostTweetKey, [this](float) { POST_TWEET(); }, kPostTweetDelay);
    }
}

// -- The host's report -------------------------------------------------------------------------------

void KelpoPlay::Android_After_tweet() {
    eng::logDebug(kRouted, "Android_After_tweet");
    // Flushed at once because the return check and the payout read this flag from the store, and
    // the payout may run in a later scene or process.
    tweet_.PUSH_TWITTER_SND_ANDROID_BTN = 1;
    writeKey(store(), kPushTwitterSndAndroidBtn, 1);
    store().flush();
}

void KelpoPlay::Android_Twitter_Not_Alert() {
    eng::logDebug(kRouted, "Android_Twitter_Not_Alert");
    // A second report while the panel is up must not stack a second panel over it.
    if (getChildByTag(kTagTweetAnnouncement)) return;
    // Each of the panel's two button handlers calls EnableDisplay to undo this; another way of
    // closing the panel would have to do the same.
    DisableDisplay();
    // Layout is based on a 640-wide design: a width of 720 gives a scale of 1.125.
    const float W = layout_.W, H = layout_.H, s = W / 640;
    const eng::Vec2 centre{W / 2, H / 2};
    // The dimmer is stretched on each axis separately to fill the window: at 720 by 1280 it scales
    // by 1.125 and about 1.33, while the panel keeps its proportions. Opacity 102 of 255 is 40
    // percent.
    addSprite(this, "Black_BG.png", kTagTweetDimmer, centre, eng::Vec2{W / 640, H / 960})->setOpacity(102);
    addSprite(this, "TwPanel1000.png", kTagTweetPanel, centre, s)->setOpacity(255);
    eng::Sprite* announcement =
        addSprite(this, languagePicture("TwAnnounce%d000.png", mode_.SETTING_LANG_TYPE), kTagTweetAnnouncement, centre, s);
    announcement->setOpacity(255);

    // The helper may capture by reference since it is used just within this function. The press
    // handler outlives the call, so it copies this and action instead.
    const auto addPanelButton = [&](eng::Vec2 at, int tag, void (KelpoPlay::*action)()) {
        ButtonDef def;
        def.picture = "TwBtn1000.png";
        def.size = {440, 76};
        def.position = at;
        def.greyWhenPressed = true;
        def.onPress = [this, action](eng::ControlButton*) { (this->*action)(); };
        announcement->addChild(makeButton(def), tag, tag);
    };
    // Positions are in the announcement's own space because the buttons and labels are its
    // children. The parent already carries the scale s, so applying it here or to the labels would
    // scale them twice.
    const eng::Vec2 storeAt{244, 136.24f}, cancelAt{244, 52.4f};
    addPanelButton(storeAt, kTagTweetStoreButton, &KelpoPlay::TW_NOT_GO_GOOGLE_PLAY);
    addSprite(announcement, "TwBtn1200.png", kTagTweetStoreLabel, storeAt, 1.0f)->setOpacity(255);
    addPanelButton(cancelAt, kTagTweetCancelButton, &KelpoPlay::TW_NOT_GO_CANCEL);
    addSprite(announcement, languagePicture("TwBtn%d101.png", mode_.SETTING_LANG_TYPE), kTagTweetCancelLabel, cancelAt,
              1.0f)
        ->setOpacity(255);
}

namespace {
// The buttons and labels are children of the announcement and go with it. Removing the
// announcement also lets Android_Twitter_Not_Alert open a panel again, since that guard looks for
// its tag.
void removeMissingAppPanel(eng::Node* layer) {
    for (int tag : {kTagTweetDimmer, kTagTweetPanel, kTagTweetAnnouncement}) removeChildIfPresent(layer, tag);
}
}  // namespace

void KelpoPlay::TW_NOT_GO_GOOGLE_PLAY() {
    PlayBTNSound();
    EnableDisplay();
    NativeExt::NetLauncher::launchUrl(kTweetAppStorePageUrl);
    // Comes last because the pressed button whose handler is running belongs to the announcement
    // being removed.
    removeMissingAppPanel(this);
}

void KelpoPlay::TW_NOT_GO_CANCEL() {
    PlayBTNSound();
    EnableDisplay();
    removeMissingAppPanel(this);
}

// -- Return check and payout -------------------------------------------------------------------------

void KelpoPlay::Android_Check_After_tweet() {
    const int pushed = readKey(store(), kPushTwitterSndAndroidBtn);
    // Both conditions must hold: a handover on record and a bonus still possible by the stored
    // values. Otherwise the aquarium stays open.
    if (!tweetBonusPossible(storedTweetBonusInputs()) || pushed != 1) return;
    eng::logDebug(kLog, "tweet handed over: back to the title, paid at the next start");
    AstExt::NativeCodeAst::hideAst();
    AstExt::NativeCodeAst::hideAdfuri_btm();
    AstExt::NativeCodeAst::hideAdmob_btm();
    // Written and flushed before BACK_HOME leaves the scene, because the payout at the next
    // aquarium start requires this flag to be 1.
    writeKey(store(), kPushTwitterSndAndroidBtn, 1);
    writeKey(store(), kAdfuriPopSkipFlg, 1);
    store().flush();
    BACK_HOME();
}

void KelpoPlay::Android_tweet_POINT() {
    const TweetBonusInputs in = storedTweetBonusInputs();
    tweet_.PUSH_TWITTER_SND_ANDROID_BTN = readKey(store(), kPushTwitterSndAndroidBtn);
    if (!tweetBonusPossible(in) || tweet_.PUSH_TWITTER_SND_ANDROID_BTN != 1) return;
    tweet_.TODAY_SEND_COMP_TWITTER = 1;
    // The sent mark is flushed before the points are added, so an interruption in between cannot
    // leave points credited without the mark.
    writeKey(store(), kTodaySendCompTwitter, 1);
    writeKey(store(), kPushTwitterSndAndroidBtn, 1);
    store().flush();
    // Levels come from the store, but the point table is the cached one, so GET_SYSTEM_DATA must
    // have loaded it before this runs.
    const int points = bonusPointsFor(balance_.POINT_TABLE_THANKS_TWEET, in.speedLevel, in.rarityLevel);
    eng::logDebug(kLog, "tweet bonus paid: %d points", points);
    LEVELUP_POINT_CONTROL_POINT(points);
    // Hides the badge directly, without going through SET_GIFT_BADGE, now that today's bonus is
    // paid.
    kelpo::setOpacityOf(this, kTagGiftBadge, 0);
}
