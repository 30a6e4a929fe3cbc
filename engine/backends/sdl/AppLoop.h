// AppLoop: the app's one loop on SDL, the same on a phone and on the desktop: the window (or the
// offscreen renderer), sound, input, the frame clock, background and foreground, a lost drawing
// context and a clean end. What belongs to the app or to one program (starting the game, the
// desktop's recorder, its --events player and screenshots, the host's requests) comes in through
// LoopHooks; every hook may be left empty.
//
// Pacing: with a window, ticks of the director's interval paced by real time, at most
// kMaxTicksPerFrame a frame (older lost time is dropped); in the background the loop idles and
// restarts its clock on return. Offscreen, frames run back to back, and a frame in the background
// ticks nothing: only the program's clock moves (the hooks' frameStarts(false)).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/backends/sdl/SdlWindow.h"

namespace eng::sdl {

class SdlAudioBackend;
class SdlInput;

struct LoopOptions {
    WindowOptions window;
    long long frames = 0;  // stop after this many frames (ticks, and offscreen background frames); 0: until quit
};

struct LoopHooks {
    // The drawing surface is ready, `width` × `height` window points. The first call starts the
    // app (its first tick follows at once); a later one follows a lost drawing context, once the
    // renderer has been made again: the app makes what it had drawn again.
    std::function<void(int width, int height)> surfaceReady;
    // Before each frame's events are handled: events a program plays itself go into SDL's queue.
    std::function<void()> beforeEvents;
    // At the start of every frame: `ticks` is false for an offscreen frame in the background.
    std::function<void(bool ticks)> frameStarts;
    // After every frame (ticks() and frames() count it already).
    std::function<void(bool ticked)> frameEnded;
    // After the ticks of a frame; false ends the run (the game asked the app to end).
    std::function<bool()> keepRunning;
    // Before the application hears of it; `away` is the real time the app spent in the background.
    std::function<void()> background;
    std::function<void(double away)> foreground;
};

class AppLoop {
public:
    static constexpr int kMaxTicksPerFrame = 4;
    static constexpr int kBackgroundWaitMs = 100;

    AppLoop(LoopOptions options, LoopHooks hooks);
    // Ends every scene while the renderer still exists, then closes sound and the window.
    ~AppLoop();
    AppLoop(const AppLoop&) = delete;
    AppLoop& operator=(const AppLoop&) = delete;

    // Opens the window (installed as the director's renderer and the pictures' source) and the
    // sound device (installed as the audio engine's backend). False, with the reason, when there
    // is no window to play in; a machine without sound still plays (audio().isOpen() is false).
    bool open(std::string* error);
    // Starts the app (surfaceReady) and runs its first tick.
    void start();
    // Frames until a quit, the frame limit or keepRunning() says no.
    void runFrames();
    // The end of a run, as leaving the app: the background path unless already there, and the
    // store flushed.
    void leave();

    // One frame's events: the hooks' beforeEvents, SDL's queue, then a lost context made again.
    // False once a quit was asked for (or the renderer could not be made again).
    bool pumpEvents();
    // One tick of the director's interval.
    void tick();

    SdlWindow& window() { return *window_; }
    SdlAudioBackend& audio() { return *audio_; }
    long long ticks() const { return ticks_; }
    long long frames() const { return frames_; }
    bool inBackground() const { return background_; }
    // The app leaves and comes back as when the window is minimised and restored (the hooks and
    // the application hear of it): what a program acts out for a trip to another app.
    void enterBackground();
    void enterForeground();

private:
    void step();  // offscreen: a tick, or in the background only a frame
    void loopOffscreen();
    void loopWindowed();
    void remakeContext();

    LoopOptions options_;
    LoopHooks hooks_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlAudioBackend> audio_;
    std::unique_ptr<SdlInput> input_;
    long long ticks_ = 0;
    long long frames_ = 0;
    unsigned long long backgroundSince_ = 0;  // performance counter when the app left
    bool background_ = false;
    bool cameBack_ = false;     // the windowed loop restarts its frame clock
    bool contextLost_ = false;  // made again after the frame's events, once however often reported
    bool broken_ = false;       // no renderer could be made again
};

}  // namespace eng::sdl
