// SdlAudioBackend: effects and music through SDL2_mixer. The device is opened on the first call
// that needs it; without a device (no sound card, SDL_AUDIODRIVER=dummy) every call is skipped
// quietly, and a file that cannot be loaded is skipped and logged once.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng::sdl {

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void preloadEffect(const SoundFile& file) override;
    int playEffect(const SoundFile& file) override;
    void setEffectsVolume(float volume) override;
    void preloadMusic(const SoundFile& file) override;
    void playMusic(const SoundFile& file, bool loop) override;
    void stopMusic(bool release) override;
    void setMusicVolume(float volume) override;
    void shutdown() override;

    // True once a device is open; false before the first sound and without a device.
    bool isOpen() const { return open_; }
    // Opens the device now rather than at the first sound; false when there is none.
    bool openDevice();

private:
    bool ensureOpen();
    Mix_Chunk* effect(const SoundFile& file);
    Mix_Music* music(const SoundFile& file);
    void loadFailed(const std::string& name, const char* what);

    bool open_ = false;
    bool unavailable_ = false;  // opening failed; retried after shutdown
    float effectsVolume_ = 1, musicVolume_ = 1;
    std::map<std::string, Mix_Chunk*> effects_;
    std::map<std::string, Mix_Music*> music_;
    std::set<std::string> failed_;
};

}  // namespace eng::sdl
