// The running scene while one scene is pushed over another: the outgoing scene darkens to black
// over the first half, the incoming one (already entered, its actions and updates running) comes
// out of black over the second half. It holds neither scene as a child, so the running scene's
// children are none of the game's layers, and it takes no input.
#pragma once

#include "engine/core/Scene.h"

namespace eng {

class TransitionFade : public Scene {
public:
    TransitionFade(double duration, Scene* outgoing, Scene* incoming);
    const char* typeName() const override { return "TransitionFade"; }

    double getDuration() const { return duration_; }
    double getElapsed() const { return elapsed_; }
    Scene* getOutgoingScene() const { return outgoing_; }
    Scene* getIncomingScene() const { return incoming_; }
    // 0 = clear, 255 = black.
    uint8_t fadeAlpha() const;

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentTransform) override;

private:
    double duration_;
    double elapsed_ = 0;
    Scene* outgoing_;
    Scene* incoming_;
};

}  // namespace eng
