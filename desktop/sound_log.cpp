/*
 * Prints a line when an effect or music starts or music is stopped, then makes the same call on
 * the wrapped backend.
 */
#include "desktop/sound_log.h"

namespace desktop {

int SoundLog::playEffect(const eng::SoundFile& file) {
    std::fprintf(out_, "[sound] effect %s\n", file.name.c_str());
    // Flushed first, so the line is out before playback begins.
    std::fflush(out_);
    return backend_.playEffect(file);
}

void SoundLog::playMusic(const eng::SoundFile& file, bool loop) {
    std::fprintf(out_, "[sound] music %s%s\n", file.name.c_str(), loop ? " (looping)" : "");
    std::fflush(out_);
    backend_.playMusic(file, loop);
}

void SoundLog::stopMusic(bool release) {
    std::fprintf(out_, "[sound] music stopped\n");
    std::fflush(out_);
    backend_.stopMusic(release);
}

}  // namespace desktop
