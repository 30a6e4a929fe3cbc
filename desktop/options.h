// The desktop program's command line.
#pragma once

#include <string>
#include <vector>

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
};

struct ParsedOptions {
    Options options;
    std::string error;  // non-empty: bad command line
    bool help = false;
};

ParsedOptions parseOptions(const std::vector<std::string>& args);

const char* usage();

}  // namespace desktop
