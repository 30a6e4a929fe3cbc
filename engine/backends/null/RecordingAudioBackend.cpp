/*
 * Keeps a log instead of making sound: each backend call appends one SoundCall, built by a shared
 * helper and then given its volume, loop or release where the kind has one. The log keeps call
 * order and grows until it is taken or cleared.
 */
#include "engine/backends/null/RecordingAudioBackend.h"

#include <utility>

namespace eng {
namespace {

SoundCall call(std::string_view kind, const std::string& file = {}) {
    SoundCall c;
    c.kind = std::string(kind);
    c.file = file;
    return c;
}

}  // namespace

void RecordingAudioBackend::preloadEffect(const SoundFile& file) {
    calls_.push_back(call(sound_kind::kPreloadEffect, file.name));
}

int RecordingAudioBackend::playEffect(const SoundFile& file) {
    calls_.push_back(call(sound_kind::kEffect, file.name));
    // Ids run 1, 2, 3 and so on; emptying the log does not restart them, so an id is not an index
    // into it.
    return nextEffectId_++;
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    calls_.push_back(call(sound_kind::kEffectsVolume));
    calls_.back().volume = volume;
}

void RecordingAudioBackend::preloadMusic(const SoundFile& file) {
    calls_.push_back(call(sound_kind::kPreloadMusic, file.name));
}

void RecordingAudioBackend::playMusic(const SoundFile& file, bool loop) {
    calls_.push_back(call(sound_kind::kMusic, file.name));
    calls_.back().loop = loop;
}

void RecordingAudioBackend::stopMusic(bool release) {
    calls_.push_back(call(sound_kind::kStopMusic));
    calls_.back().release = release;
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    calls_.push_back(call(sound_kind::kMusicVolume));
    calls_.back().volume = volume;
}

void RecordingAudioBackend::shutdown() { calls_.push_back(call(sound_kind::kShutdown)); }

// The exchange leaves an empty list behind, so a call is handed out once.
std::vector<SoundCall> RecordingAudioBackend::takeCalls() { return std::exchange(calls_, {}); }

}  // namespace eng
