// The ALSA library prints its own errors on standard error (eight lines of "ALSA lib ...
// Unknown PCM default" on a machine without a sound card) while SDL looks for an audio device.
// They go to the engine's log at debug level instead; SDL's own error says why no device opened.
#pragma once

namespace eng::sdl {

// Installs the handler in the ALSA library SDL will use, once per process; nothing happens where
// there is no ALSA library.
void routeAlsaErrorsToLog();

}  // namespace eng::sdl
