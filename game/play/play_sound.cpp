// KelpoPlay music and effects. Effects follow the effects switch; the music (and the level-up
// fanfare) the music switch.
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/rules/sound_skip.h"
#include "game/ui/sound.h"

using namespace kelpo;
using namespace kelpo::play;

namespace {
constexpr const char* kMusic = "382.mp3";
constexpr const char* kPreloadedEffects[] = {
    "Hanabi01.mp3", "decision5.mp3", "se-039d.mp3", "se-039c.mp3",           "button16.mp3",
    "button14.mp3", "click2.mp3",    "one23.mp3",   "e1-004_victory_01.mp3",
};
}  // namespace

void KelpoPlay::PleLoad_BGM_Sound() {
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    audio.setEffectsVolume(0.5f);
    for (const char* effect : kPreloadedEffects) audio.preloadEffect(effect);
}

void KelpoPlay::BGMStart() {
    eng::logDebug(kRouted, "BGMStart");
    mode_.BGM_ON_FLG = readKey(store(), kBgmOnFlg);
    playMusicIfOn(mode_.BGM_ON_FLG, kMusic, true);
}

// Released as well as stopped: the congratulation plays its own fanfare in between.
void KelpoPlay::BGMStop() { eng::AudioEngine::instance().stopBackgroundMusic(true); }

void KelpoPlay::PlayBTNSound() { playEffect("button16.mp3"); }

void KelpoPlay::PlaySWIPESound() {
    if (playsSkippableEffect(mode_.SOUND_ON_FLG, spawn_.ANDROID_SE_SOUND_SKIP_FLG)) playEffect("click2.mp3");
}

void KelpoPlay::ZukanNewSound() { playEffect("decision5.mp3"); }
