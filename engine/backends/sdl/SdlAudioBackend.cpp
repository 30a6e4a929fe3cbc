/*
 * Plays effects and music through SDL2_mixer, opening the device on demand and keeping each loaded
 * file in a map by name. Playing and preloading share the same two loaders, which open the device
 * first, then look in the map, then among the names that failed, and only then read the file.
 * Volumes set while the device is closed are remembered and applied when it opens. Shutting down
 * frees everything loaded and lets a later call open the device again.
 */
#include "engine/backends/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/backends/sdl/AlsaErrors.h"
#include "engine/backends/sdl/SdlContent.h"
#include "engine/backends/sdl/PulseLog.h"
#include "engine/platform/Log.h"

namespace eng::sdl {

namespace {
constexpr const char* kTag = "SdlAudio";
constexpr int kChannels = 16;

// Clamps to 0..1, scales to the mixer's 0..128 and rounds to nearest: 0.7 gives 89.6 + 0.5, cut to
// 90.
int mixerVolume(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

SdlAudioBackend::~SdlAudioBackend() { shutdown(); }

bool SdlAudioBackend::openDevice() { return ensureOpen(); }

bool SdlAudioBackend::ensureOpen() {
    if (open_) return true;
    // A failed opening is remembered, so later sounds do not probe for a device again until
    // shutdown() clears the flag.
    if (unavailable_) return false;
    // Both must come before SDL starts audio, since the libraries complain while SDL is probing.
    routeAlsaErrorsToLog();
    routePulseLogToLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo(kTag, "no audio: %s", SDL_GetError());
        unavailable_ = true;
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logInfo(kTag, "no audio device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unavailable_ = true;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_Volume(-1, mixerVolume(effectsVolume_));
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    open_ = true;
    return true;
}

void SdlAudioBackend::loadFailed(const std::string& name, const char* what) {
    // insert() reports whether the name is new, which limits the warning to once a name. Effects
    // and music share the set, so a name that failed as one is not tried as the other.
    if (failed_.insert(name).second) logWarn(kTag, "cannot load %s %s: %s", what, name.c_str(), Mix_GetError());
}

Mix_Chunk* SdlAudioBackend::effect(const SoundFile& file) {
    if (file.name.empty() || !ensureOpen()) return nullptr;
    auto found = effects_.find(file.name);
    if (found != effects_.end()) return found->second;
    if (failed_.count(file.name) != 0) return nullptr;
    SDL_RWops* rw = openContent(file.name);
    // The 1 hands the RWops to the mixer, which closes it whether or not loading succeeds.
    Mix_Chunk* chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk == nullptr) {
        loadFailed(file.name, "effect");
        return nullptr;
    }
    effects_.emplace(file.name, chunk);
    return chunk;
}

Mix_Music* SdlAudioBackend::music(const SoundFile& file) {
    if (file.name.empty() || !ensureOpen()) return nullptr;
    auto found = music_.find(file.name);
    if (found != music_.end()) return found->second;
    if (failed_.count(file.name) != 0) return nullptr;
    // By content, not by extension: a file named .mp3 may hold other data (the placeholder
    // tones are WAV), and the mixer detects every format it knows from the first bytes. The
    // music keeps the RWops and streams from it.
    SDL_RWops* rw = openContent(file.name);
    Mix_Music* m = rw != nullptr ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (m == nullptr) {
        loadFailed(file.name, "music");
        return nullptr;
    }
    music_.emplace(file.name, m);
    return m;
}

void SdlAudioBackend::preloadEffect(const SoundFile& file) { effect(file); }

int SdlAudioBackend::playEffect(const SoundFile& file) {
    Mix_Chunk* chunk = effect(file);
    if (chunk == nullptr) return 0;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    // Channels count from 0 but 0 here means nothing plays, so channel 0 returns 1. With all 16
    // channels busy the mixer gives -1, which becomes 0.
    return channel < 0 ? 0 : channel + 1;
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (open_) Mix_Volume(-1, mixerVolume(volume));
}

void SdlAudioBackend::preloadMusic(const SoundFile& file) { music(file); }

void SdlAudioBackend::playMusic(const SoundFile& file, bool loop) {
    Mix_Music* m = music(file);
    if (m == nullptr) return;
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) logWarn(kTag, "cannot play %s: %s", file.name.c_str(), Mix_GetError());
}

void SdlAudioBackend::stopMusic(bool release) {
    if (!open_) return;
    Mix_HaltMusic();
    if (!release) return;
    // The map must be emptied along with the frees, or the next playMusic() would find a dangling
    // pointer. Effects stay loaded.
    for (auto& [name, m] : music_) Mix_FreeMusic(m);
    music_.clear();
}

void SdlAudioBackend::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudioBackend::shutdown() {
    unavailable_ = false;  // the next call tries the device again
    if (!open_) return;
    // Playback halts first, then chunks and music are freed while the mixer is still open, and
    // only then are the device and SDL's audio closed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : effects_) Mix_FreeChunk(chunk);
    for (auto& [name, m] : music_) Mix_FreeMusic(m);
    effects_.clear();
    music_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

}  // namespace eng::sdl
