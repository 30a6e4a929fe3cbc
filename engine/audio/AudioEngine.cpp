/*
 * Stands between the game and the AudioBackend that is set: calls naming a sound go through
 * resolve() first, volumes go through clampVolume(), and stopping and ending are passed straight
 * on. The backend is tested before resolve() runs, so without one no name is looked up or logged.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"

namespace eng {
namespace {
const char* kTag = "AudioEngine";
}

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

bool AudioEngine::resolve(const std::string& name, SoundFile& file) {
    file.name = name;
    const std::shared_ptr<const ContentSource> content = FileUtils::instance().contentSource();
    if (!content) return false;
    auto& found = found_.of(content);
    // Only names that were found are stored, so being present is enough and the value is not read.
    // A missing name is looked up again at its next call.
    if (found.count(name)) return true;
    if (content->contains(name)) {
        found.emplace(name, true);
        return true;
    }
    // insert() reports true only for a name not yet in the set, so later misses of it stay quiet
    // until resetMissingLog().
    if (reportedMissing_.insert(name).second)
        logWarn(kTag, "sound \"%s\" not found in %s; skipped", name.c_str(), content->describe().c_str());
    return false;
}

void AudioEngine::preloadEffect(const std::string& name) {
    SoundFile file;
    if (backend_ && resolve(name, file)) backend_->preloadEffect(file);
}

int AudioEngine::playEffect(const std::string& name) {
    SoundFile file;
    return backend_ && resolve(name, file) ? backend_->playEffect(file) : 0;
}

void AudioEngine::setEffectsVolume(float volume) {
    if (backend_) backend_->setEffectsVolume(clampVolume(volume));
}

void AudioEngine::preloadBackgroundMusic(const std::string& name) {
    SoundFile file;
    if (backend_ && resolve(name, file)) backend_->preloadMusic(file);
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    SoundFile file;
    if (backend_ && resolve(name, file)) backend_->playMusic(file, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    if (backend_) backend_->stopMusic(releaseData);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    if (backend_) backend_->setMusicVolume(clampVolume(volume));
}

void AudioEngine::end() {
    if (backend_) backend_->shutdown();
}

float AudioEngine::clampVolume(float volume) {
    if (!(volume > 0)) return 0;  // NaN too
    return volume > 1 ? 1 : volume;
}

}  // namespace eng
