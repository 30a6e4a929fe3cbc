// Node: children in z order, the transform rule, life in the running scene, and the deferred
// destruction of removed nodes.
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FreedMemory.h"

namespace eng {

namespace {

// Removed nodes waiting for the end of the tick; null where one was destroyed early.
std::vector<Node*>& pendingNodes() {
    // Never destroyed, so a node deleted while static objects are torn down can still reach the
    // list.
    static std::vector<Node*>* nodes = new std::vector<Node*>;
    return *nodes;
}

// One counter for all parents, starting at 1; insertChild takes a fresh number on a reorder too.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

ActionManager& actions() { return *Director::instance().getActionManager(); }
Scheduler& scheduler() { return *Director::instance().getScheduler(); }

}  // namespace

Node::Node() = default;

Node::~Node() {
    noteMemoryFreed();
    actions().removeAllActionsFromTarget(this);
    scheduler().unscheduleAll(this);
    // A queued node deleted directly must leave the list, or releasePendingNodes would delete it
    // again. Its entry is nulled, not erased, because that loop may be walking the list by index.
    if (pendingRelease_) {
        auto& pending = pendingNodes();
        std::replace(pending.begin(), pending.end(), this, static_cast<Node*>(nullptr));
    }
    for (Node* child : children_) {
        // With no parent, a child's destructor that calls removeFromParent does nothing, so
        // children_ does not change under this loop.
        child->parent_ = nullptr;
        delete child;
    }
}

// -- Children ----------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    if (child) addChild(child, child->z_, child->tag_);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child == this || child->parent_) return;
    if (child->pendingRelease_) {  // removed earlier in this tick: it lives on in its new parent
        auto& pending = pendingNodes();
        // A stale entry would be harmful if the node were removed again in this tick: it would be
        // queued twice and deleted twice.
        std::replace(pending.begin(), pending.end(), child, static_cast<Node*>(nullptr));
        child->pendingRelease_ = false;
    }
    child->tag_ = tag;
    insertChild(child, z);
    // Runs after the insertion, so the child sees its parent and siblings in onEnter. Under a
    // parent that is not running it waits for the parent's own onEnter.
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int z) {
    child->z_ = z;
    child->arrival_ = nextArrival();
    child->parent_ = this;
    // After every sibling of the same z: ties keep their order of arrival.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int zz, const Node* n) { return zz < n->z_; });
    // With siblings at z -1, 0, 0, 5, a new child of z 0 goes to index 3, just before the 5. The
    // search relies on children_ being sorted by z.
    children_.insert(at, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Looks at children_ afresh each round, since a child's onExit may remove siblings as well.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// The child exits and is cleaned up while still attached, so its onExit can use its parent. With
// cleanup it is destroyed at the tick's end, which lets a node remove itself from its own
// call-back. Without cleanup it keeps its actions and timers, standing still, and is not queued:
// the caller must add it again or delete it.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit may have removed it already.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    if (cleanup) releaseLater(child);
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    // The search cannot fail, because parent_ and children_ are changed together. The child gets a
    // new arrival even for an unchanged z: with A and B both at 0, reordering A to 0 gives B, A.
    children_.erase(std::find(children_.begin(), children_.end(), child));
    insertChild(child, z);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

// Reaches the whole subtree but leaves it attached, so a node removed with cleanup can be added
// again with its children, though without its actions and timers.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (Node* child : children_) child->cleanup();
}

void Node::releaseLater(Node* node) {
    // The flag keeps a node to one entry however often it is released.
    if (!node || node->pendingRelease_) return;
    node->pendingRelease_ = true;
    pendingNodes().push_back(node);
}

void Node::releasePendingNodes() {
    auto& pending = pendingNodes();
    // By index: destructors may remove more nodes (appended) or destroy pending descendants
    // (their entries turn null, as do those of nodes added again).
    for (size_t i = 0; i < pending.size(); ++i) {
        Node* node = pending[i];
        if (!node) continue;
        pending[i] = nullptr;
        node->pendingRelease_ = false;
        // A queued node that has a parent by now is left for that parent to destroy.
        if (!node->parent_) delete node;
    }
    pending.clear();
}

// -- Geometry ------------------------------------------------------------------------------------

const Affine& Node::nodeToParentTransform() const {
    if (transformDirty_) {
        // The rightmost factor applies first: anchor offset, scale, rotation, position. For size
        // 100x50, anchor (0.5, 0.5), scale 2, no rotation and position (200, 300), the local
        // origin goes to (-50, -25), then (-100, -50), then (100, 250). The result is cached, so
        // whatever changes one of these inputs must set transformDirty_.
        transform_ = Affine::translate(position_.x, position_.y) * Affine::rotate(rotation_) *
                     Affine::scale(scaleX_, scaleY_) *
                     Affine::translate(-anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height);
        transformDirty_ = false;
    }
    return transform_;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Vec2 Node::convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverse().apply(world); }

// The box is in the parent's space and ignores children. All four corners are needed because of
// rotation: a quarter turn makes a 100x50 node 50 wide and 100 high.
Rect Node::boundingBox() const {
    const Affine& t = nodeToParentTransform();
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}), t.apply({0, contentSize_.height}),
                       t.apply({contentSize_.width, contentSize_.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// -- Life in the running scene ---------------------------------------------------------------------
// Actions and timers of a node that is not running stand still: the managers skip it, so entering
// and leaving need only the flag.

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their overrides is entered at once
    // by addChild. The running_ check below then keeps a child from entering twice.
    running_ = true;
    // A copy: an override may add or remove siblings while entering.
    std::vector<Node*> children = children_;
    for (Node* child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
    std::vector<Node*> children = children_;
    for (Node* child : children)
        if (child->parent_ == this && child->running_) child->onExit();
    // Cleared last: while its children exit, this node still counts as running.
    running_ = false;
}

// -- Actions -------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    actions().addAction(action, this);
    // The manager owns the action and deletes it once it is done or stopped, so the returned
    // pointer must not be used beyond that.
    return action;
}

// Finds the action on whichever node it runs, not just on this one.
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
int Node::numberOfRunningActions() const { return actions().numberOfRunningActionsInTarget(this); }
std::vector<int> Node::runningActionTags() const { return actions().tagsOfTarget(this); }
void Node::runningActionTags(std::vector<int>& tags) const { actions().tagsOfTarget(this, tags); }

// -- Schedules -----------------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduler().scheduleUpdate(this); }
void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(const std::string& key, TimerFn fn, float interval) {
    scheduler().schedule(this, key, std::move(fn), interval);
}

void Node::scheduleOnce(const std::string& key, TimerFn fn, float delay) {
    scheduler().scheduleOnce(this, key, std::move(fn), delay);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }
void Node::unscheduleAllSelectors() { scheduler().unscheduleAll(this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(this, key); }

// -- Drawing -------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!visible_) return;
    Affine t = parentTransform * nodeToParentTransform();
    size_t i = 0;
    // As children_ is sorted by z, one index serves both loops: with z -2, -1, 0, 3 the first two
    // are drawn behind this node and the others in front.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, t);
    draw(renderer, t);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, t);
}

}  // namespace eng
