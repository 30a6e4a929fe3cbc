// Node: the element of the scene graph.
//
// Ownership rule (the engine's only one): a parent owns its children and the director owns its
// scenes. `new` a node, hand it to addChild (or to the director) and forget it. A node removed
// with cleanup stops its actions and schedules at once and is destroyed at the end of the current
// tick, so a call-back may remove its own node (or an ancestor) and keep using it until it returns.
// A node removed without cleanup keeps its actions and schedules (standing still while it is not
// running) and is the caller's again: add it somewhere or delete it. A node that was never added
// is the creator's to delete.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace eng {

class Action;
class Renderer;

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Class name as tree dumps print it ("Sprite", "KelpoPlay", ...), a static string.
    virtual const char* typeName() const { return "Node"; }

    // -- Children -------------------------------------------------------------------------------
    // Children are kept in z order, ties in order of arrival. The short forms pass the child's own
    // z and tag to the full one, which a node that keeps its children elsewhere (a scroll view's
    // container) overrides, so a child reaches the right place through any pointer. An override
    // that adds to itself calls Node::addChild(child, z, tag), the full form.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int z);
    Node* getChildByTag(int tag) const;  // first match or null
    const std::vector<Node*>& getChildren() const { return children_; }
    Node* getParent() const { return parent_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return z_; }

    // -- Geometry -------------------------------------------------------------------------------
    // Every setter of a value the transform is made of marks it stale; it is made again at its
    // next use, so a node that stands still costs no sine per frame.
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 p) { position_ = p, transformDirty_ = true; }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a, transformDirty_ = true; }
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size s) { contentSize_ = s, transformDirty_ = true; }
    float getScale() const { return scaleX_; }  // the x scale, as a uniform scale reads
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy, transformDirty_ = true; }
    void setScaleX(float s) { setScale(s, scaleY_); }
    void setScaleY(float s) { setScale(scaleX_, s); }
    float getRotation() const { return rotation_; }  // degrees, positive clockwise
    void setRotation(float degrees) { rotation_ = degrees, transformDirty_ = true; }

    // translate(position) · rotate · scale(sx, sy) · translate(−anchor × contentSize). Kept until
    // one of its values changes; a world transform is the product up the chain of these, so it
    // follows any ancestor's change.
    const Affine& nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;  // up to the root (the scene sits at the window origin)
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Rect boundingBox() const;  // the content box in the parent's coordinates (axis-aligned hull)

    // -- Appearance (belongs to this node alone; nothing cascades to children) ---------------------
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    Color3B getColor() const { return color_; }
    virtual void setColor(Color3B c) { color_ = c; }
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }
    bool isFlipX() const { return flipX_; }
    void setFlipX(bool f) { flipX_ = f; }

    // -- Life in the running scene -------------------------------------------------------------
    bool isRunning() const { return running_; }
    // Called when the node (or an ancestor) becomes part of the running scene and when it leaves.
    // Overrides must call the base. Leaving pauses the node's actions and schedules; entering
    // resumes them.
    virtual void onEnter();
    virtual void onExit();

    // -- Actions --------------------------------------------------------------------------------
    // The node takes ownership of the action. Returns it.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);  // the first action with that tag
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const;
    std::vector<int> runningActionTags() const;  // in the order they were run
    void runningActionTags(std::vector<int>& tags) const;  // the same into `tags`, storage reused

    // -- Schedules (keyed by name; scheduling a key again replaces it) ---------------------------
    using TimerFn = std::function<void(float dt)>;
    void scheduleUpdate();  // calls update(dt) every tick
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    void schedule(const std::string& key, TimerFn fn, float interval = 0);  // 0 = every tick
    void scheduleOnce(const std::string& key, TimerFn fn, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();  // every timer and the update
    bool isScheduled(const std::string& key) const;

    // -- Drawing -------------------------------------------------------------------------------
    // visit draws this node and its children (z < 0 children before it, the rest after); draw is
    // this node's own content, in its local coordinates given by `transform`.
    virtual void visit(Renderer& renderer, const Affine& parentTransform);
    virtual void draw(Renderer& renderer, const Affine& transform) { (void)renderer; (void)transform; }

    // The picture's file name as the game asked for it, and the text of a label; empty for
    // other nodes. Used by tree dumps.
    virtual std::string textureName() const { return {}; }
    virtual std::string text() const { return {}; }
    // False for a control that takes no touches now (a disabled button); every other node is.
    virtual bool isEnabled() const { return true; }

    // Internal: the director calls this to destroy removed nodes at the end of a tick. A removed
    // node that has been added to a parent again by then is kept.
    static void releasePendingNodes();
    // Internal: queues a parentless node (a popped scene) for that same end-of-tick destruction.
    static void releaseLater(Node* node);

protected:
    Size contentSize_;  // read here; written only through setContentSize (the transform's cache)
    uint8_t opacity_ = 255;
    Color3B color_ = kWhite;
    bool visible_ = true;
    bool flipX_ = false;

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    void cleanup();  // stop actions and schedules, recursively

    Vec2 position_;
    Vec2 anchor_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    mutable Affine transform_;           // nodeToParentTransform while not dirty
    mutable bool transformDirty_ = true;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int tag_ = -1;
    int z_ = 0;
    uint64_t arrival_ = 0;
    bool running_ = false;
    bool pendingRelease_ = false;
};

}  // namespace eng
