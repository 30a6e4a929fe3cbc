// The driver's command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/session_io/command_line.h"

namespace drive {

enum class RenderMode { Offscreen, Software, None };

struct Options {
    int width = 640;
    int height = 1136;
    std::string lang = "en";
    std::string store;    // empty: a fresh store in a temporary directory
    std::string content;  // empty: the placeholder content of the build, when there is one
    std::uint32_t seed = 1;
    long long clock = 1767225600;  // 2026-01-01 00:00:00 UTC
    RenderMode render = RenderMode::Offscreen;
    bool noJvm = false;
    std::string script;  // empty: standard input
    std::string program = "kelpo-drive";  // the name messages on standard error begin with
};

using ParsedOptions = session_io::ParsedCommandLine<Options>;

ParsedOptions parseOptions(const std::vector<std::string>& args);

// The options that take a value: the shared ones (tools/session_io/shared_options.h) and --render.
bool takesValue(const std::string& option);

const char* usage();

}  // namespace drive
