/*
 * Creates tagged sprites and finds them again by tag to remove, animate or restyle them. A null
 * parent counts as a missing child, except in addSprite and runOnChildOrSelf, which dereference
 * it.
 */
#include "game/ui/nodes.h"

#include "engine/core/Action.h"
#include "engine/nodes/Sprite.h"

namespace kelpo {

eng::Sprite* addSprite(eng::Node* parent, const std::string& picture, int tag, eng::Vec2 at, eng::Vec2 scale) {
    auto* sprite = new eng::Sprite(picture);
    sprite->setPosition(at);
    sprite->setScale(scale.x, scale.y);
    parent->addChild(sprite, tag, tag);
    return sprite;
}

bool removeChildIfPresent(eng::Node* parent, int tag) {
    eng::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
    if (!child) return false;
    parent->removeChild(child);
    return true;
}

bool runOnChild(eng::Node* parent, int tag, eng::Action* action) {
    eng::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
    if (!child) {
        delete action;
        return false;
    }
    child->runAction(action);
    return true;
}

// Takes no null parent: it is the fallback that receives the action, so ownership passes to a node
// on both paths and nothing is deleted here.
void runOnChildOrSelf(eng::Node* parent, int tag, eng::Action* action) {
    eng::Node* child = parent->getChildByTag(tag);
    (child ? child : parent)->runAction(action);
}

void setTextureOf(eng::Node* parent, int tag, const std::string& picture) {
    // The cast in childAs leaves a child that is not a Sprite untouched.
    if (auto* sprite = childAs<eng::Sprite>(parent, tag)) sprite->setTexture(picture);
}

void setOpacityOf(eng::Node* parent, int tag, uint8_t opacity) {
    if (eng::Node* child = parent ? parent->getChildByTag(tag) : nullptr) child->setOpacity(opacity);
}

void setVisibleOf(eng::Node* parent, int tag, bool visible) {
    if (eng::Node* child = parent ? parent->getChildByTag(tag) : nullptr) child->setVisible(visible);
}

}  // namespace kelpo
