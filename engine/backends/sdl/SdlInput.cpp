/*
 * Feeds SDL's events to the engine's dispatchers and to the program's callbacks. pump drains the
 * queue into handle, which sorts each event by type. pointer_ records whether the mouse or a
 * finger owns the open touch, and moves and releases from the other are dropped. background_ keeps
 * new touches out and makes the background and foreground callbacks run once for each change of
 * state, however many events report it.
 */
#include "engine/backends/sdl/SdlInput.h"

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/resources/TextureCache.h"

namespace eng::sdl {

InputCallbacks applicationCallbacks() {
    InputCallbacks c;
    // The instance is looked up when the event comes, so these callbacks can be made before an
    // Application exists.
    c.background = [] {
        if (Application* app = Application::instance()) app->applicationDidEnterBackground();
    };
    c.foreground = [] {
        if (Application* app = Application::instance()) app->applicationWillEnterForeground();
    };
    // quit and contextLost stay empty here; handle tests each callback before calling it.
    return c;
}

SdlInput::SdlInput(SDL_Window* window, Size points, InputCallbacks callbacks)
    : window_(window), points_(points), callbacks_(std::move(callbacks)) {}

bool SdlInput::pump() {
    // The queue is drained even after a quit event. quit_ is not set back, so every later pump
    // returns false too.
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    return !quit_;
}

Vec2 SdlInput::toPoints(float windowX, float windowY) const {
    int w = 0, h = 0;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &w, &h);
    // A window of 1280 x 720 shown as 640 x 360 points turns (320, 180) into (160, 270). A null
    // window or a zero size falls back to one point per unit.
    float sx = w > 0 ? points_.width / float(w) : 1.0f;
    float sy = h > 0 ? points_.height / float(h) : 1.0f;
    return {windowX * sx, points_.height - windowY * sy};
}

void SdlInput::began(Pointer by, Vec2 at) {
    if (pointer_ != Pointer::None || background_) return;  // one touch at a time
    pointer_ = by;
    Director::instance().getTouchDispatcher()->touchBegan(at);
}

void SdlInput::moved(Vec2 at) { Director::instance().getTouchDispatcher()->touchMoved(at); }

void SdlInput::ended(Vec2 at) {
    pointer_ = Pointer::None;
    Director::instance().getTouchDispatcher()->touchEnded(at);
}

void SdlInput::enterBackground() {
    if (background_) return;
    // The release may never arrive while the app is away. Left open, the touch would make began
    // refuse all later ones, so it is cancelled before the callback runs.
    if (pointer_ != Pointer::None) {
        pointer_ = Pointer::None;
        Director::instance().getTouchDispatcher()->touchCancelled();
    }
    background_ = true;
    if (callbacks_.background) callbacks_.background();
}

void SdlInput::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (callbacks_.foreground) callbacks_.foreground();
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:  // the system ends the app: saved as a quit is
        quit_ = true;
        if (callbacks_.quit) callbacks_.quit();
        break;
    // Touches also arrive as synthetic mouse events; the finger events are the ones used.
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            began(Pointer::Mouse, toPoints(float(e.button.x), float(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        // With no button held pointer_ is not Mouse, so plain hovering sends nothing.
        if (e.motion.which != SDL_TOUCH_MOUSEID && pointer_ == Pointer::Mouse)
            moved(toPoints(float(e.motion.x), float(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && pointer_ == Pointer::Mouse)
            ended(toPoints(float(e.button.x), float(e.button.y)));
        break;
    case SDL_FINGERDOWN:
        // began makes the same test, but a second finger must be stopped before finger_ is
        // overwritten, or the first finger's release would no longer match.
        if (pointer_ == Pointer::None && !background_) {
            finger_ = e.tfinger.fingerId;
            // SDL gives finger positions as fractions of the window with y down: y 0.25 of 360
            // points becomes 270.
            began(Pointer::Finger, {e.tfinger.x * points_.width, (1 - e.tfinger.y) * points_.height});
        }
        break;
    case SDL_FINGERMOTION:
        if (pointer_ == Pointer::Finger && e.tfinger.fingerId == finger_)
            moved({e.tfinger.x * points_.width, (1 - e.tfinger.y) * points_.height});
        break;
    case SDL_FINGERUP:
        if (pointer_ == Pointer::Finger && e.tfinger.fingerId == finger_)
            ended({e.tfinger.x * points_.width, (1 - e.tfinger.y) * points_.height});
        break;
    case SDL_KEYDOWN:
        // Repeats are dropped, so holding the key goes back once.
        if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
            Director::instance().getKeypadDispatcher()->dispatchBack();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) enterBackground();
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED) enterForeground();
        break;
    // The will-enter-background event comes first: the game saves before the system may end
    // the app. The foreground is entered once the app is back on screen.
    case SDL_APP_WILLENTERBACKGROUND: enterBackground(); break;
    case SDL_APP_DIDENTERFOREGROUND: enterForeground(); break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        if (callbacks_.contextLost) callbacks_.contextLost();
        break;
    case SDL_APP_LOWMEMORY: {
        // What a scene still shows stays; the rest is loaded again when it is asked for.
        const size_t dropped = TextureCache::instance().removeUnusedTextures();
        logInfo("SdlInput", "low memory: %zu unused pictures let go", dropped);
        break;
    }
    default: break;
    }
}

}  // namespace eng::sdl
