// SdlInput: SDL's events as the engine's input. The mouse (left button) and the first finger
// become the single touch, in window points with y up; Escape and the Android back key become the
// back key; minimising, restoring and the mobile lifecycle events become background and
// foreground, reported through callbacks so that the program decides what they do. A lost drawing
// context (the render device or its targets reset) is reported too; low memory lets go of the
// pictures nothing holds; the system ending the app is a quit.
#pragma once

#include <SDL.h>

#include <functional>

#include "engine/math/Geometry.h"

namespace eng::sdl {

struct InputCallbacks {
    std::function<void()> background;
    std::function<void()> foreground;
    std::function<void()> quit;
    // The renderer's device or targets were reset: what was drawn with it must be made again.
    std::function<void()> contextLost;
};

// Callbacks that call the Application instance's background and foreground hooks.
InputCallbacks applicationCallbacks();

class SdlInput {
public:
    // `window` may be null (offscreen): finger events still map through `points`.
    SdlInput(SDL_Window* window, Size points, InputCallbacks callbacks = applicationCallbacks());

    void setCallbacks(InputCallbacks callbacks) { callbacks_ = std::move(callbacks); }
    // Handles every pending event. False once the user asked to quit.
    bool pump();
    void handle(const SDL_Event& event);

    bool quitRequested() const { return quit_; }
    bool inBackground() const { return background_; }
    // Window coordinates to points (origin bottom-left).
    Vec2 toPoints(float windowX, float windowY) const;

private:
    enum class Pointer { None, Mouse, Finger };

    void enterBackground();
    void enterForeground();
    void began(Pointer by, Vec2 at);
    void moved(Vec2 at);
    void ended(Vec2 at);

    SDL_Window* window_;
    Size points_;
    InputCallbacks callbacks_;
    Pointer pointer_ = Pointer::None;
    SDL_FingerID finger_ = 0;
    bool background_ = false;
    bool quit_ = false;
};

}  // namespace eng::sdl
