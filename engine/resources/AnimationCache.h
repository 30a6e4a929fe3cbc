// AnimationCache: frame animations stored by name for Animate to play.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/nodes/Animation.h"

namespace eng {

class AnimationCache {
public:
    static AnimationCache& instance();

    // Stores a copy; a name stored again is replaced (running Animates keep their own copy).
    void addAnimation(const Animation& animation, const std::string& name);
    // Null when no animation has that name.
    const Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);
    void removeAll();

private:
    std::unordered_map<std::string, std::unique_ptr<Animation>> animations_;
};

}  // namespace eng
