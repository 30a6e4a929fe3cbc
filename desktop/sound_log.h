// --log-sounds: every sound the game plays, printed on standard output as the desktop prints the
// addresses and alerts of the host ("[sound] effect button16.mp3"), then handed on to the real
// backend.
#pragma once

#include <cstdio>

#include "engine/audio/AudioBackend.h"

namespace desktop {

class SoundLog : public eng::AudioBackend {
public:
    SoundLog(eng::AudioBackend& backend, std::FILE* out) : backend_(backend), out_(out) {}

    void preloadEffect(const eng::SoundFile& file) override { backend_.preloadEffect(file); }
    int playEffect(const eng::SoundFile& file) override;
    void setEffectsVolume(float volume) override { backend_.setEffectsVolume(volume); }
    void preloadMusic(const eng::SoundFile& file) override { backend_.preloadMusic(file); }
    void playMusic(const eng::SoundFile& file, bool loop) override;
    void stopMusic(bool release) override;
    void setMusicVolume(float volume) override { backend_.setMusicVolume(volume); }
    void shutdown() override { backend_.shutdown(); }

private:
    eng::AudioBackend& backend_;
    std::FILE* out_;
};

}  // namespace desktop
