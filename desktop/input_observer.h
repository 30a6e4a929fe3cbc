// What the game got from the player, seen where the engine hands it out: a touch handler ahead
// of all others that claims every touch without swallowing it (so every other handler is still
// offered it), and a back-key handler that counts as part of whatever scene is running. A touch
// or key the engine drops (during a transition) reaches no one, so it is not recorded either.
#pragma once

#include "desktop/session_recorder.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/TouchDispatcher.h"

namespace desktop {

class InputObserver : public eng::TouchDelegate, public eng::KeypadDelegate {
public:
    explicit InputObserver(SessionRecorder& recorder);

    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;
    void onTouchCancelled(eng::Touch& touch) override;
    void onKeyBack() override;
    eng::Node* keypadNode() override;

private:
    SessionRecorder& recorder_;
};

}  // namespace desktop
