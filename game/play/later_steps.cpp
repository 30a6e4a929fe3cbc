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
void KelpoPlay::Make_LEVELUP_UI() { reached("Make_LEVELUP_UI"); }
void KelpoPlay::Make_CONGRATURATION_UI() { reached("Make_CONGRATURATION_UI"); }
void KelpoPlay::ChangeZukanImageGray() { reached("ChangeZukanImageGray"); }
void KelpoPlay::ChangeZukanImageNormal() { reached("ChangeZukanImageNormal"); }
void KelpoPlay::PushUpZukanBTN() { reached("PushUpZukanBTN"); }
void KelpoPlay::BUBLE_UP1() {}  // every 7.2 s: quiet until built, or the log would fill
void KelpoPlay::BUBLE_UP2() {}  // every 11.7 s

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
