// RecordingAudioBackend: plays nothing and records every call, for tests and the driver's
// "dump sounds". Files are recorded by the name the game asked for.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

struct SoundCall {
    // "effect", "music", "stop-music", "preload-effect", "preload-music", "effects-volume",
    // "music-volume", "shutdown"
    std::string kind;
    std::string file;      // effect, music and preloads
    bool loop = false;     // music
    float volume = 0;      // the two volumes
    bool release = false;  // stop-music
};

class RecordingAudioBackend : public AudioBackend {
public:
    void preloadEffect(const SoundFile& file) override;
    int playEffect(const SoundFile& file) override;
    void setEffectsVolume(float volume) override;
    void preloadMusic(const SoundFile& file) override;
    void playMusic(const SoundFile& file, bool loop) override;
    void stopMusic(bool release) override;
    void setMusicVolume(float volume) override;
    void shutdown() override;

    const std::vector<SoundCall>& calls() const { return calls_; }
    // The calls since the last take, and forgets them.
    std::vector<SoundCall> takeCalls();
    void clear() { calls_.clear(); }

private:
    std::vector<SoundCall> calls_;
    int nextEffectId_ = 1;
};

}  // namespace eng
