// One run of the desktop game: the window (or the offscreen renderer), sound, the Java host and
// the frame loop, from start-up to saving at the end.
#pragma once

#include <memory>
#include <string>

#include "desktop/game_host.h"
#include "desktop/input_events.h"
#include "desktop/options.h"
#include "desktop/url_opener.h"

namespace eng {
class ManualClock;
class SeededRandom;
}  // namespace eng

namespace eng::sdl {
class SdlWindow;
class SdlAudioBackend;
class SdlInput;
}  // namespace eng::sdl

namespace desktop {

class InputObserver;
class SessionRecorder;
class SoundLog;

class DesktopRun {
public:
    explicit DesktopRun(Options options);
    ~DesktopRun();

    // The program's exit code: 0 played to the end, 1 the run could not start or the screenshot
    // could not be written, 2 bad content directory.
    int run();

private:
    int setUp();
    bool openWindow();  // false, said on standard error, when there is no window to play in
    void launch();
    void loopWindowed();
    void loopOffscreen();
    void tick();
    void step();  // one frame: a tick, or in the background offscreen only the clock
    int setUpReplayable();  // 0, or the exit code
    void startRecording();
    void pushDueEvents();
    void enterBackground();
    void enterForeground();
    bool handleHostRequests();  // false once the game asked the app to end
    void leave();
    std::string storePath() const;
    bool openStore();  // false: another program holds the store
    bool startNewGame();
    void captureIfWanted();
    void saveScreenshots(long long frame);
    float chooseScale() const;

    Options options_;
    std::unique_ptr<eng::sdl::SdlWindow> window_;
    std::unique_ptr<eng::sdl::SdlAudioBackend> audio_;
    std::unique_ptr<SoundLog> soundLog_;  // --log-sounds, in front of audio_
    std::unique_ptr<GameHost> host_;
    UrlOpener urls_;
    std::unique_ptr<eng::ManualClock> clock_;    // frame-stepped wall clock (--clock, --record)
    std::unique_ptr<eng::SeededRandom> random_;  // --seed, --record
    std::unique_ptr<SessionRecorder> recorder_;
    std::unique_ptr<InputObserver> observer_;
    std::unique_ptr<eng::sdl::SdlInput> input_;
    InputEvents events_;
    size_t nextEvent_ = 0;
    unsigned long long backgroundSince_ = 0;  // performance counter at the last minimise
    bool cameBack_ = false;                  // the windowed loop restarts its frame clock
    long long ticks_ = 0;
    long long steps_ = 0;  // ticks plus frames spent in the background offscreen
    bool screenshotFailed_ = false;
    std::string storeProblem_;  // why the store cannot be written; empty when it can
    long long tweetRequestedAt_ = -1;  // the tick a tweet was handed over at; the trip follows the next
    bool background_ = false;
};

}  // namespace desktop
