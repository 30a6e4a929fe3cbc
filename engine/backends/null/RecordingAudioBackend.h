// RecordingAudioBackend: plays nothing and records every call, for tests and the driver's
// "dump sounds". Files are recorded by the name the game asked for.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// The kinds of call, by the names "dump sounds" prints and filters by.
namespace sound_kind {
inline constexpr std::string_view kEffect = "effect", kMusic = "music", kStopMusic = "stop-music",
                                  kPreloadEffect = "preload-effect", kPreloadMusic = "preload-music",
                                  kEffectsVolume = "effects-volume", kMusicVolume = "music-volume",
                                  kShutdown = "shutdown";
inline constexpr std::array kAll = {kEffect,       kMusic,         kStopMusic,   kPreloadEffect,
                                    kPreloadMusic, kEffectsVolume, kMusicVolume, kShutdown};
}  // namespace sound_kind

struct SoundCall {
    std::string kind;      // one of sound_kind::kAll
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
