// Small helpers on a scene layer's children, which scenes find by tag (the tag is also the z
// order). A child that is missing is skipped, never a crash: content may be missing and a panel
// may be half torn down.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/core/Node.h"

namespace eng {
class Action;
class Sprite;
}  // namespace eng

namespace kelpo {

// Adds a sprite of `picture` at `at`, scaled, with tag and z `tag`; returns it.
eng::Sprite* addSprite(eng::Node* parent, const std::string& picture, int tag, eng::Vec2 at, eng::Vec2 scale);
inline eng::Sprite* addSprite(eng::Node* parent, const std::string& picture, int tag, eng::Vec2 at, float scale) {
    return addSprite(parent, picture, tag, at, {scale, scale});
}

// Removes (with cleanup) the first child with that tag; false when there is none.
bool removeChildIfPresent(eng::Node* parent, int tag);

// Runs `action` on the child with that tag. Without such a child the action is deleted (nothing
// else owns it) and false is returned.
bool runOnChild(eng::Node* parent, int tag, eng::Action* action);
// The same, but a missing child hands the action to `parent`: for a delayed step that must run
// even when its picture is missing, so no lock it clears stays set.
void runOnChildOrSelf(eng::Node* parent, int tag, eng::Action* action);

// The child with that tag as a T, or null when it is missing or of another type.
template <class T>
T* childAs(const eng::Node* parent, int tag) {
    return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

// Changes on a child if present.
void setTextureOf(eng::Node* parent, int tag, const std::string& picture);  // a Sprite child
void setOpacityOf(eng::Node* parent, int tag, uint8_t opacity);
void setVisibleOf(eng::Node* parent, int tag, bool visible);

}  // namespace kelpo
