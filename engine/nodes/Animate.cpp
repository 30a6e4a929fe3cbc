/*
 * Turns an action's progress into a frame index and puts that frame's texture on the target
 * sprite, touching the sprite only when the index changes.
 */
#include "engine/nodes/Animate.h"

#include <algorithm>

#include "engine/nodes/Sprite.h"

namespace eng {

Animate::Animate(const Animation& animation) : ActionInterval(float(animation.duration())), animation_(animation) {}

Animate::Animate(const Animation* animation) : Animate(animation ? *animation : Animation{}) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    // Forgets the last run's frame, so the first update sets a texture even for the same index.
    shown_ = -1;
}

void Animate::update(float progress) {
    const auto& frames = animation_.frames();
    if (sprite_ == nullptr || frames.empty()) return;
    // With 4 frames, progress 0.5 gives index 2, and 1 gives 4, clamped to 3.
    int last = int(frames.size()) - 1;
    // Frame i covers [i, i+1) delays; the end (progress 1) is the last frame.
    int index = std::clamp(int(progress * float(frames.size())), 0, last);
    if (index == shown_) return;
    shown_ = index;
    sprite_->setTexture(frames[size_t(index)]);
}

}  // namespace eng
