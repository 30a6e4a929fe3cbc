// The sound-skip window: for 0.7 s after a return to the foreground the burst of restored and
// caught-up creatures is born and caught without sound and born without its entrance move.
#pragma once

namespace kelpo {

inline constexpr float kSoundSkipSeconds = 0.7f;

// The birth and catch sounds: only with effects on and outside the window.
constexpr bool playsSkippableEffect(int soundOnFlag, int skipFlag) {
    return soundOnFlag == 1 && skipFlag == 0;
}

// A new creature swims in from the right edge only outside the window.
constexpr bool entranceMoves(int skipFlag) { return skipFlag == 0; }

}  // namespace kelpo
