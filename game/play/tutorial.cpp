// KelpoPlay first-play tutorial (steps 0 to 4 in the aquarium).
#include "engine/platform/Log.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"

using namespace kelpo::play;

namespace {
void reached(const char* step) { eng::logDebug(kLog, "%s (not built yet)", step); }
}  // namespace

void KelpoPlay::TUTORIAL_FLOW() { reached("TUTORIAL_FLOW"); }
void KelpoPlay::TUTORIAL_STEP_0() {}
void KelpoPlay::AKAMARU_ANIMATION_CONFIG() {}
void KelpoPlay::TUTORIAL_STEP_1() {}
void KelpoPlay::TUTORIAL_STEP_2() { reached("TUTORIAL_STEP_2"); }
void KelpoPlay::TUTORIAL_STEP_3() { reached("TUTORIAL_STEP_3"); }
void KelpoPlay::TUTORIAL_STEP_4() {}
void KelpoPlay::TUTORIAL_BORN_3_CHARA() {}
void KelpoPlay::AKAMARU_ANIMATION_DSP_START() {}
void KelpoPlay::DELETE_STEP_1() {}
void KelpoPlay::DELETE_STEP_2() {}
void KelpoPlay::DELETE_STEP_3() {}
void KelpoPlay::setMenuShown(bool) {}
void KelpoPlay::popIn(int, float) {}
void KelpoPlay::shrinkAndThen(int, void (KelpoPlay::*)()) {}
