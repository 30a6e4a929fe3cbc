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

void KelpoPlay::SetEffect_STAR_Texture() { reached("SetEffect_STAR_Texture"); }
void KelpoPlay::GO_ANA_BIG_ANIMATION_HP() { reached("GO_ANA_BIG_ANIMATION_HP"); }
void KelpoPlay::MakeBIGZukanBTN() { reached("MakeBIGZukanBTN"); }
void KelpoPlay::TIM_CHECK_YYYY_MM_DD() { reached("TIM_CHECK_YYYY_MM_DD"); }
void KelpoPlay::Make_LEVELUP_UI() { reached("Make_LEVELUP_UI"); }
void KelpoPlay::Make_CONGRATURATION_UI() { reached("Make_CONGRATURATION_UI"); }
void KelpoPlay::TUTORIAL_FLOW() { reached("TUTORIAL_FLOW"); }
void KelpoPlay::TUTORIAL_STEP_2() { reached("TUTORIAL_STEP_2"); }
void KelpoPlay::TUTORIAL_STEP_3() { reached("TUTORIAL_STEP_3"); }
void KelpoPlay::ChangeZukanImageGray() { reached("ChangeZukanImageGray"); }
void KelpoPlay::ChangeZukanImageNormal() { reached("ChangeZukanImageNormal"); }
void KelpoPlay::PushUpZukanBTN() { reached("PushUpZukanBTN"); }
void KelpoPlay::scheduleBubbles() { reached("scheduleBubbles"); }
void KelpoPlay::applyPendingBonuses() { reached("applyPendingBonuses"); }

void KelpoPlay::RCV_Alert_BTN(int tag, int btnId) { eng::logDebug(kRouted, "RCV_Alert_BTN tag=%d btn=%d", tag, btnId); }
void KelpoPlay::Android_Twitter_Not_Alert() { eng::logDebug(kRouted, "Android_Twitter_Not_Alert"); }
void KelpoPlay::Android_After_tweet() { eng::logDebug(kRouted, "Android_After_tweet"); }
void KelpoPlay::TWITTER_PRESENT_RENEW_FORM_BG() { eng::logDebug(kRouted, "TWITTER_PRESENT_RENEW_FORM_BG"); }
void KelpoPlay::Android_Check_Already_Review() { eng::logDebug(kRouted, "Android_Check_Already_Review"); }

// Until the closing wipe is built, HOME ends the scene at once.
void KelpoPlay::GOTomAndJellyAnimation() {
    reached("GOTomAndJellyAnimation");
    BACK_HOME();
}

void KelpoPlay::BACK_HOME() {
    eng::logDebug(kLog, "BACK_HOME");
    catalogue_.reset();
    DeleteAllCharactor();
    STOP_TOTAL_TIMER();
    eng::NotificationCenter::instance().postNotification("Game_End");
    eng::Director::instance().popScene();
}

void KelpoPlay::GO_APP_URL_JUMP() {
    NativeExt::GoogleAnalytics_IF::sendEvent_IF("SNS_REVIEW", "REVIEW", "URL_JUMP", 1);
    NativeExt::NetLauncher::launchUrl(kGameStorePageUrl);
}

// The tweet is handed over with the screenshot just saved; the daily bonus offer around it is
// built with the bonus.
void KelpoPlay::GO_TWEET() {
    reached("GO_TWEET offer");
}
