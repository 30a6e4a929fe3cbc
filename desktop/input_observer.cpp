#include "desktop/input_observer.h"

#include <climits>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"

namespace desktop {

InputObserver::InputObserver(SessionRecorder& recorder) : recorder_(recorder) {
    eng::Director& director = eng::Director::instance();
    director.getTouchDispatcher()->addTargetedDelegate(this, INT_MIN, false);
    // Registered before the game's layers, so it sees the key before any handler can pop its
    // scene (which ends the key there).
    director.getKeypadDispatcher()->addDelegate(this);
}

bool InputObserver::onTouchBegan(eng::Touch& touch) {
    recorder_.touch("down", touch.getLocation());
    return true;
}

void InputObserver::onTouchMoved(eng::Touch& touch) { recorder_.touch("move", touch.getLocation()); }
void InputObserver::onTouchEnded(eng::Touch& touch) { recorder_.touch("up", touch.getLocation()); }
void InputObserver::onTouchCancelled(eng::Touch&) { recorder_.line("cancel"); }
void InputObserver::onKeyBack() { recorder_.line("back"); }
eng::Node* InputObserver::keypadNode() { return eng::Director::instance().getRunningScene(); }

}  // namespace desktop
