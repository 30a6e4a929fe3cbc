// AnimationCache: frame animations stored by name for Animate to play. Registering an animation
// loads every frame into the texture cache and holds the textures while the animation is stored,
// so that playing it never reads a file in the middle of an action step, even after the texture
// cache let go of what no node held.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/Texture.h"
#include "engine/resources/Animation.h"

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
    struct Stored {
        std::unique_ptr<Animation> animation;
        std::vector<TexturePtr> frames;  // held for the animation's life in the cache
    };
    std::unordered_map<std::string, Stored> animations_;
};

}  // namespace eng
