// AudioBackend: what a sound backend must offer the AudioEngine facade.
// Every file is given by its content name, as the game asked for it (what recordings show); the
// facade passes only names the content holds, and a player opens them from the content
// (FileUtils::instance().content()). After shutdown() the next call must open the device again.
// A new backend starts from the skeleton in engine/backends/template/TemplateBackend.cpp.
#pragma once

#include <string>

namespace eng {

struct SoundFile {
    std::string name;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void preloadEffect(const SoundFile& file) = 0;
    // An id for the playing effect; 0 when nothing plays.
    virtual int playEffect(const SoundFile& file) = 0;
    virtual void setEffectsVolume(float volume) = 0;  // 0..1
    virtual void preloadMusic(const SoundFile& file) = 0;
    virtual void playMusic(const SoundFile& file, bool loop) = 0;
    // `release` also frees the loaded music.
    virtual void stopMusic(bool release) = 0;
    virtual void setMusicVolume(float volume) = 0;  // 0..1
    virtual void shutdown() = 0;
};

}  // namespace eng
