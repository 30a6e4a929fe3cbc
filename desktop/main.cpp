// kelpo: the game in a window, played with the mouse as a finger.
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/desktop_run.h"
#include "desktop/options.h"

int main(int argc, char** argv) {
    desktop::ParsedOptions parsed = desktop::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::fputs(desktop::usage(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "kelpo: %s (kelpo --help lists the options)\n", parsed.error.c_str());
        return 2;
    }
    desktop::DesktopRun run(parsed.options);
    return run.run();
}
