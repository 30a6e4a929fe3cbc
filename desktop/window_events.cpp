/*
 * Turns one session command into the SDL events that stand for it and returns them without pushing
 * them to SDL's queue. Touch commands go through mouse(), which converts a position in points to
 * window pixels, and background and foreground go through windowChange(). An op without a case
 * gives an empty list.
 */
#include "desktop/window_events.h"

#include <cmath>

namespace desktop {

namespace {

SDL_Event mouse(Uint32 type, SDL_Window* window, eng::Size points, double x, double y) {
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    // With no window, or one without a size, the size in points stands in, so one point becomes
    // one pixel.
    if (w <= 0 || h <= 0) {
        w = int(points.width);
        h = int(points.height);
    }
    SDL_Event e{};
    e.type = type;
    const int px = int(std::lround(x * w / points.width));
    // Points count y upwards and window pixels downwards, hence the flip: with a height of 480
    // points and 960 pixels, y = 120 gives (480 - 120) * 960 / 480 = 720.
    const int py = int(std::lround((points.height - y) * h / points.height));
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = 0;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = px;
        e.motion.y = py;
    } else {
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = px;
        e.button.y = py;
    }
    return e;
}

SDL_Event windowChange(SDL_Window* window, Uint8 change) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window ? SDL_GetWindowID(window) : 0;
    e.window.event = change;
    return e;
}

}  // namespace

std::vector<SDL_Event> windowEventsFor(const session_io::Command& c, SDL_Window* window, eng::Size points) {
    using session_io::Op;
    // Reads the two numbers only when called, so ops that carry no position never touch them.
    const auto at = [&](Uint32 type) { return mouse(type, window, points, c.numbers[0], c.numbers[1]); };
    switch (c.op) {
    case Op::Down: return {at(SDL_MOUSEBUTTONDOWN)};
    case Op::Move: return {at(SDL_MOUSEMOTION)};
    case Op::Up: return {at(SDL_MOUSEBUTTONUP)};
    case Op::Tap: return {at(SDL_MOUSEBUTTONDOWN), at(SDL_MOUSEBUTTONUP)};
    case Op::Back: {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        return {e};
    }
    case Op::Background: return {windowChange(window, SDL_WINDOWEVENT_MINIMIZED)};
    case Op::Foreground: return {windowChange(window, SDL_WINDOWEVENT_RESTORED)};
    default: return {};
    }
}

}  // namespace desktop
