// Placeholder bodies of the aquarium's routed operations; the aquarium's own files replace them.
#include "game/play/KelpoPlay.h"

#include "engine/platform/Log.h"

namespace {
constexpr const char* kTag = "KelpoPlay";
}

eng::Scene* KelpoPlay::scene() {
    auto* scene = new eng::Scene();
    scene->addChild(new KelpoPlay());
    return scene;
}

void KelpoPlay::setPlaymode(int mode) { eng::logDebug(kTag, "setPlaymode %d", mode); }
void KelpoPlay::RCV_Alert_BTN(int tag, int btnId) { eng::logDebug(kTag, "RCV_Alert_BTN tag=%d btn=%d", tag, btnId); }
void KelpoPlay::Android_Twitter_Not_Alert() { eng::logDebug(kTag, "Android_Twitter_Not_Alert"); }
void KelpoPlay::Android_After_tweet() { eng::logDebug(kTag, "Android_After_tweet"); }
void KelpoPlay::Adfpop_close2() { eng::logDebug(kTag, "Adfpop_close2"); }
void KelpoPlay::DeleteAllCharactor() { eng::logDebug(kTag, "DeleteAllCharactor"); }
void KelpoPlay::STOP_TOTAL_TIMER() { eng::logDebug(kTag, "STOP_TOTAL_TIMER"); }
void KelpoPlay::START_TOTAL_TIMER() { eng::logDebug(kTag, "START_TOTAL_TIMER"); }
void KelpoPlay::KelpoEnterForeground() { eng::logDebug(kTag, "KelpoEnterForeground"); }
void KelpoPlay::TWITTER_PRESENT_RENEW_FORM_BG() { eng::logDebug(kTag, "TWITTER_PRESENT_RENEW_FORM_BG"); }
void KelpoPlay::Android_Check_Already_Review() { eng::logDebug(kTag, "Android_Check_Already_Review"); }
void KelpoPlay::Android_LEVELUP_OR_CONG_SCENE_TOP_CHG() { eng::logDebug(kTag, "Android_LEVELUP_OR_CONG_SCENE_TOP_CHG"); }
void KelpoPlay::BGMStart() { eng::logDebug(kTag, "BGMStart"); }
