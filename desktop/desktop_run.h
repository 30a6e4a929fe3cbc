// One run of the desktop game: the library's loop (the one a phone runs) with the desktop's
// options plugged in: the store and its messages, the Java host, reproducible and recorded runs,
// --events and screenshots, from start-up to saving at the end.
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
class AppLoop;
struct LoopHooks;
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
    eng::sdl::LoopHooks hooks();
    int setUpReplayable();  // 0, or the exit code
    void startRecording();
    void pushDueEvents();
    void cameToForeground(double away);
    bool handleHostRequests();  // false once the game asked the app to end
    std::string storePath() const;
    bool openStore();  // false: another program holds the store
    bool startNewGame();
    void captureIfWanted();
    void saveScreenshots(long long frame);
    float chooseScale() const;

    Options options_;
    std::unique_ptr<eng::sdl::AppLoop> loop_;
    std::unique_ptr<SoundLog> soundLog_;  // --log-sounds, in front of the loop's sound
    std::unique_ptr<GameHost> host_;
    UrlOpener urls_;
    std::unique_ptr<eng::ManualClock> clock_;    // frame-stepped wall clock (--clock, --record)
    std::unique_ptr<eng::SeededRandom> random_;  // --seed, --record
    std::unique_ptr<SessionRecorder> recorder_;
    std::unique_ptr<InputObserver> observer_;
    InputEvents events_;
    size_t nextEvent_ = 0;
    long long skippedFrames_ = 0;  // the script's background frames a window did not count
    double scriptedAway_ = 0;      // seconds of the script's `advance` lines since the last foreground
    bool screenshotFailed_ = false;
    bool storeKept_ = false;  // the store opened for writing at the start
    std::string storeProblem_;  // why the store cannot be written; empty when it can
    long long tweetRequestedAt_ = -1;  // the tick a tweet was handed over at; the trip follows the next
};

}  // namespace desktop
