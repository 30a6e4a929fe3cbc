/*
 * Stores each animation copy beside the frame textures that the texture cache returned for its
 * picture names.
 */
#include "engine/resources/AnimationCache.h"

#include "engine/resources/TextureCache.h"

namespace eng {

AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(const Animation& animation, const std::string& name) {
    Stored stored{std::make_unique<Animation>(animation), {}};
    for (const std::string& frame : animation.frames()) stored.frames.push_back(TextureCache::instance().addImage(frame));
    // Storing a name again destroys the former Animation, so a pointer animationByName gave for it
    // earlier is dead.
    animations_[name] = std::move(stored);
}

const Animation* AnimationCache::animationByName(const std::string& name) const {
    auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.animation.get();
}

void AnimationCache::removeAnimationByName(const std::string& name) { animations_.erase(name); }

void AnimationCache::removeAll() { animations_.clear(); }

}  // namespace eng
