// AnimationCache: frame animations stored by name for Animate to play. Registering an animation
// loads every frame into the texture cache, so that playing it never reads a file in the middle
// of an action step.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/nodes/Animation.h"

namespace eng {

class AnimationCache {
public:
    static AnimationCache& instance();

    // Stores a copy and loads its frames; a name stored again is replaced (running Animates keep
    // their own copy).
    void addAnimation(const Animation& animation, const std::string& name);
    // Null when no animation has that name.
    const Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);
    void removeAll();

private:
    std::unordered_map<std::string, std::unique_ptr<Animation>> animations_;
};

}  // namespace eng
