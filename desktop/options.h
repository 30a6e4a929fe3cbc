// The desktop program's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/session_io/command_line.h"

namespace desktop {

// A PNG of one frame: `frame` counts ticks from 1; 0 is the run's last frame.
struct Screenshot {
    long long frame = 0;
    std::string file;
};

struct Options {
    int width = 640;        // window in points, as the game sees it
    int height = 1136;
    float scale = 0;        // window pixels per point; 0: fit the screen (1 offscreen)
    std::string lang;       // empty: the system's language
    std::string store;      // empty: the store in the writable directory, kept between runs
    std::string content;    // empty: the build's placeholder content
    bool offscreen = false;
    long long frames = 0;   // stop after this many ticks; 0: run until closed (offscreen: 60)
    std::vector<Screenshot> screenshots;
    bool newGame = false;   // move the store aside (never deleted) and start on an empty one
    bool openUrls = false;  // hand http(s) addresses to the desktop's opener
    bool noJvm = false;
    bool logSounds = false;  // print every sound played on standard output
    // Reproducible runs: a seeded random source and a wall clock that moves one frame per tick
    // (plus the real time spent in the background). --record turns both on.
    std::optional<std::uint32_t> seed;  // unset: the system's random source (--record: drawn)
    std::optional<long long> clock;     // unset: the system clock (--record: now)
    std::string record;  // write what the player did as a kelpo-drive script
    std::string events;  // play this script's input lines as window events
};

using ParsedOptions = session_io::ParsedCommandLine<Options>;

ParsedOptions parseOptions(const std::vector<std::string>& args);

const char* usage();

}  // namespace desktop
