// Animate: plays a frame animation on a sprite, each frame for the animation's delay, and leaves
// the sprite on the last frame. It keeps its own copy of the animation, so the cache may drop or
// replace it meanwhile. On a node that is not a sprite it only takes its time.
#pragma once

#include "engine/core/Action.h"
#include "engine/resources/Animation.h"

namespace eng {

class Sprite;

class Animate : public ActionInterval {
public:
    explicit Animate(const Animation& animation);
    // A null animation (a name the cache does not know) gives an Animate that does nothing.
    explicit Animate(const Animation* animation);

    const Animation& getAnimation() const { return animation_; }

    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Animation animation_;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;  // index of the frame on the sprite
};

}  // namespace eng
