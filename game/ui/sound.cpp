/*
 * Gates playback on the caller's switch value, which must be exactly 1; any other number stays
 * silent. The music volume is set before playback starts, so no track begins at an older level.
 */
#include "game/ui/sound.h"

#include "engine/audio/AudioEngine.h"

namespace kelpo {

void playEffectIfOn(int soundOn, const char* name) {
    if (soundOn != 1) return;
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    audio.preloadEffect(name);
    audio.playEffect(name);
}

void playMusicIfOn(int musicOn, const char* name, bool loop) {
    if (musicOn != 1) return;
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    audio.setBackgroundMusicVolume(kMusicVolume);
    audio.preloadBackgroundMusic(name);
    audio.playBackgroundMusic(name, loop);
}

void stopMusic() { eng::AudioEngine::instance().stopBackgroundMusic(); }

}  // namespace kelpo
