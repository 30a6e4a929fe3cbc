/*
 * Appends one SoundCall per backend call, in order, and touches no audio device. Each recording
 * method starts from call, which sets the kind and file, then fills in the one extra field its
 * kind uses, if any.
 */
#include "engine/backends/null/RecordingAudioBackend.h"

#include <utility>

namespace eng {
namespace {

SoundCall call(const char* kind, const std::string& file = {}) {
    SoundCall c;
    c.kind = kind;
    c.file = file;
    return c;
}

}  // namespace

void RecordingAudioBackend::preloadEffect(const SoundFile& file) { calls_.push_back(call("preload-effect", file.name)); }

int RecordingAudioBackend::playEffect(const SoundFile& file) {
    calls_.push_back(call("effect", file.name));
    // Ids start at 1 because 0 means nothing played, and they keep rising after takeCalls or
    // clear.
    return nextEffectId_++;
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    calls_.push_back(call("effects-volume"));
    calls_.back().volume = volume;
}

void RecordingAudioBackend::preloadMusic(const SoundFile& file) { calls_.push_back(call("preload-music", file.name)); }

void RecordingAudioBackend::playMusic(const SoundFile& file, bool loop) {
    calls_.push_back(call("music", file.name));
    calls_.back().loop = loop;
}

void RecordingAudioBackend::stopMusic(bool release) {
    calls_.push_back(call("stop-music"));
    calls_.back().release = release;
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    calls_.push_back(call("music-volume"));
    calls_.back().volume = volume;
}

void RecordingAudioBackend::shutdown() { calls_.push_back(call("shutdown")); }

// Leaves an empty list behind, so a second take straight after returns nothing.
std::vector<SoundCall> RecordingAudioBackend::takeCalls() { return std::exchange(calls_, {}); }

}  // namespace eng
