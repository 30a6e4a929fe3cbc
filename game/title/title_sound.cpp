// Kelpo_Top music and sound effects, each behind its switch.
#include "engine/platform/Log.h"
#include "game/title/Kelpo_Top.h"
#include "game/ui/sound.h"

namespace {
constexpr const char* kTag = "Kelpo_Top";  // routed operations
constexpr const char* kTitleMusic = "2239.mp3";
}  // namespace

void Kelpo_Top::BGMTopStart() {
    eng::logDebug(kTag, "BGMTopStart");
    kelpo::playMusicIfOn(settings_.musicFlag, kTitleMusic, true);
}

void Kelpo_Top::stopTitleMusic() { kelpo::stopMusic(); }

void Kelpo_Top::playEffect(const char* name) { kelpo::playEffectIfOn(settings_.soundFlag, name); }
