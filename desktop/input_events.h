// --events: a kelpo-drive script's input lines (frames, wait, down, move, up, tap, back,
// background, advance, foreground, host) played into the program as window events at their
// frames, so an offscreen run takes its input through the same path as a player's mouse and keys.
// `advance SECONDS` (a windowed recording's time away) moves the frame-stepped clock.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "tools/session_io/script.h"

namespace desktop {

struct TimedCommand {
    long long frame = 1;  // the step after which it happens; `launch`'s tick is step 1
    session_io::Command command;
};

struct InputEvents {
    std::vector<TimedCommand> commands;  // in script order
    long long lastFrame = 1;             // the step the script ends at
    std::string error;                   // non-empty: the line that is not an input line, and why
};

// Pure: reads the script without running anything.
InputEvents readInputEvents(std::istream& in);

}  // namespace desktop
