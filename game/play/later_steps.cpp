// KelpoPlay steps whose behaviour later work builds: the level-up and congratulation panels, the
// tutorial, the picture-book button and the wipes, the daily tweet and review bonuses, bubbles
// and star effects. Each is called at its place in the scene's order and, until it is built,
// only reports that it was reached; none of them may block the aquarium.
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/Log.h"
#include "game/bridge/NetLauncher.h"
#include "game/bridge/GoogleAnalytics_IF.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/title/title_links.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {
void reached(const char* step) { eng::logDebug(kLog, "%s (not built yet)", step); }
}  // namespace

void KelpoPlay::TIM_CHECK_YYYY_MM_DD() { reached("TIM_CHECK_YYYY_MM_DD"); }
void KelpoPlay::TUTORIAL_FLOW() { reached("TUTORIAL_FLOW"); }
void KelpoPlay::TUTORIAL_STEP_2() { reached("TUTORIAL_STEP_2"); }
void KelpoPlay::TUTORIAL_STEP_3() { reached("TUTORIAL_STEP_3"); }
void KelpoPlay::TUTORIAL_STEP_4() { reached("TUTORIAL_STEP_4"); }
void KelpoPlay::ADD_PRESENT_POINT_REVIEW() { reached("ADD_PRESENT_POINT_REVIEW"); }
void KelpoPlay::Android_tweet_POINT() { reached("Android_tweet_POINT"); }

void KelpoPlay::RCV_Alert_BTN(int tag, int btnId) { eng::logDebug(kRouted, "RCV_Alert_BTN tag=%d btn=%d", tag, btnId); }
void KelpoPlay::Android_Twitter_Not_Alert() { eng::logDebug(kRouted, "Android_Twitter_Not_Alert"); }
void KelpoPlay::Android_After_tweet() { eng::logDebug(kRouted, "Android_After_tweet"); }
void KelpoPlay::TWITTER_PRESENT_RENEW_FORM_BG() { eng::logDebug(kRouted, "TWITTER_PRESENT_RENEW_FORM_BG"); }
void KelpoPlay::Android_Check_Already_Review() { eng::logDebug(kRouted, "Android_Check_Already_Review"); }

void KelpoPlay::GO_APP_URL_JUMP() {
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("SNS_REVIEW", "REVIEW", "URL_JUMP", 1);
    NativeExt::NetLauncher::launchUrl(kGameStorePageUrl);
}

// The daily bonus offer before the tweet is built with the bonus; until then the tweet goes at once.
void KelpoPlay::GO_TWEET() {
    reached("GO_TWEET bonus offer");
    POST_TWEET();
}
