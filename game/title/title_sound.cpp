// Kelpo_Top music and sound effects, each behind its switch.
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "game/title/Kelpo_Top.h"

namespace {
constexpr const char* kTag = "Kelpo_Top";  // routed operations
constexpr const char* kTitleMusic = "2239.mp3";
}  // namespace

void Kelpo_Top::BGMTopStart() {
    eng::logDebug(kTag, "BGMTopStart");
    if (settings_.musicFlag != 1) return;
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    audio.setBackgroundMusicVolume(0.5f);
    audio.preloadBackgroundMusic(kTitleMusic);
    audio.playBackgroundMusic(kTitleMusic, true);
}

void Kelpo_Top::stopTitleMusic() { eng::AudioEngine::instance().stopBackgroundMusic(); }

void Kelpo_Top::playEffect(const char* name) {
    if (settings_.soundFlag != 1) return;
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    audio.preloadEffect(name);
    audio.playEffect(name);
}
