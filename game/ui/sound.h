// Sound as every scene plays it: an effect only while the sound switch is on, preloaded right
// before it plays; music only while the music switch is on, always at volume 0.5.
#pragma once

namespace kelpo {

inline constexpr float kMusicVolume = 0.5f;

// Plays `name` once when `soundOn` is 1.
void playEffectIfOn(int soundOn, const char* name);
// Starts `name` (looping or once) at kMusicVolume when `musicOn` is 1.
void playMusicIfOn(int musicOn, const char* name, bool loop);
// Stops the background music, keeping it loaded.
void stopMusic();

}  // namespace kelpo
