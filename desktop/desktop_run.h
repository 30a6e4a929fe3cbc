// One run of the desktop game: the window (or the offscreen renderer), sound, the Java host and
// the frame loop, from start-up to saving at the end.
#pragma once

#include <memory>
#include <string>

#include "desktop/game_host.h"
#include "desktop/options.h"
#include "desktop/url_opener.h"

namespace eng::sdl {
class SdlWindow;
class SdlAudioBackend;
}  // namespace eng::sdl

namespace desktop {

class DesktopRun {
public:
    explicit DesktopRun(Options options);
    ~DesktopRun();

    // The program's exit code: 0 played to the end, 1 the run could not start or the screenshot
    // could not be written, 2 bad content directory.
    int run();

private:
    int setUp();
    void launch();
    void loopWindowed();
    void loopOffscreen();
    void tick();
    bool handleHostRequests();  // false once the game asked the app to end
    void leave();
    std::string storePath() const;
    void openStore();
    bool startNewGame();
    void captureIfWanted();
    void saveScreenshots(long long frame);
    float chooseScale() const;

    Options options_;
    std::unique_ptr<eng::sdl::SdlWindow> window_;
    std::unique_ptr<eng::sdl::SdlAudioBackend> audio_;
    std::unique_ptr<GameHost> host_;
    UrlOpener urls_;
    long long ticks_ = 0;
    bool screenshotFailed_ = false;
    bool background_ = false;
};

}  // namespace desktop
