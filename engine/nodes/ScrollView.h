// ScrollView: a horizontal strip that shows a window (the view size) onto a larger container (the
// content size). The content offset is the container's position: (−p × view width, 0) shows
// page p. The offset may be set at once or moved over a duration, and may lie outside the
// content, so that a strip can scroll past its ends. The view takes no touches; its owner moves it.
#pragma once

#include "engine/core/Node.h"
#include "engine/platform/Renderer.h"

namespace eng {

enum class ScrollDirection { Horizontal };

class ScrollView : public Node {
public:
    static constexpr int kOffsetActionTag = 0x5C0011;  // on the container, while an offset animates
    static constexpr float kDefaultScrollSeconds = 0.15f;

    explicit ScrollView(Size viewSize);

    const char* typeName() const override { return "ScrollView"; }

    void setViewSize(Size size) { viewSize_ = size; }
    Size getViewSize() const { return viewSize_; }
    // The content size is the container's.
    void setContentSize(Size size) override;
    Node* getContainer() const { return container_; }
    void setDirection(ScrollDirection direction) { (void)direction; }  // horizontal only

    // Stops any running offset animation first.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const { return container_->getPosition(); }
    bool isAnimatingOffset() const;

    // Kept for callers that configure one; the view never registers for touches.
    void setTouchEnabled(bool enabled) { (void)enabled; }
    void setTouchPriority(int priority) { touchPriority_ = priority; }
    int getTouchPriority() const { return touchPriority_; }

    // Children handed to the view, through a ScrollView or a Node pointer, go into the container
    // and are placed by their lower-left corner.
    using Node::addChild;
    void addChild(Node* child, int z, int tag) override;

    void visit(Renderer& renderer, const Affine& parentTransform) override;

private:
    Size viewSize_;
    Node* container_;
    int touchPriority_ = 0;
};

}  // namespace eng
