// AudioEngine: the game's sound facade. Names are content names, looked up in FileUtils' content;
// a name the content lacks is skipped (logged once per name), so missing content never stops the
// game. The backend gets the name and opens it from the content (see AudioBackend.h). Without a
// backend every call is skipped.
#pragma once

#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/resources/PerContent.h"

namespace eng {

class AudioEngine {
public:
    static AudioEngine& instance();

    // Not owned; must outlive its use. Null = silent.
    void setBackend(AudioBackend* backend) { backend_ = backend; }
    AudioBackend* getBackend() const { return backend_; }

    void preloadEffect(const std::string& name);
    // The backend's effect id; 0 when nothing plays (no backend, missing file).
    int playEffect(const std::string& name);
    void setEffectsVolume(float volume);  // clamped to 0..1
    void preloadBackgroundMusic(const std::string& name);
    void playBackgroundMusic(const std::string& name, bool loop);
    void stopBackgroundMusic(bool releaseData = false);
    void setBackgroundMusicVolume(float volume);
    // Shuts the sound down (entering the background); the next call opens it again.
    void end();

    // Forgets which missing names were already logged (tests).
    void resetMissingLog() { reportedMissing_.clear(); }

private:
    AudioEngine() = default;
    // False (and logged once) when the name has no file.
    bool resolve(const std::string& name, SoundFile& file);
    static float clampVolume(float volume);

    AudioBackend* backend_ = nullptr;
    std::set<std::string> reportedMissing_;
    PerContent<bool> found_;  // sounds found in the content: a sound plays again and again
};

}  // namespace eng
