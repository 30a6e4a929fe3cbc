// The PulseAudio client library prints its own complaints on standard error while SDL probes for
// a sound server ("Failed to create secure directory (~/.config/pulse)" when HOME cannot be
// written and XDG_RUNTIME_DIR is not set). They go to the engine's log at debug level instead,
// as the ALSA library's do (AlsaErrors.h); SDL's own error says why no device opened.
#pragma once

namespace eng::sdl {

// Points the library's log at a pipe whose lines a thread hands to logDebug, once per process;
// nothing happens where there is no PulseAudio client library.
void routePulseLogToLog();

}  // namespace eng::sdl
