/*
 * Scrolls by moving one inner container under a window that clips. Added children land in the
 * container, so its position shifts them all together. Both offset setters first stop the tagged
 * move action, so at most one runs at a time.
 */
#include "engine/nodes/ScrollView.h"

#include <algorithm>

#include "engine/actions/IntervalActions.h"

namespace eng {

ScrollView::ScrollView(Size viewSize) : viewSize_(viewSize), container_(new Node) {
    Node::addChild(container_, 0, -1);  // the full form: the short ones would come back to ours
    setContentSize(viewSize);
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    container_->setContentSize(size);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kDefaultScrollSeconds);
        return;
    }
    // A move still running would overwrite the new position on its next step.
    container_->stopActionByTag(kOffsetActionTag);
    container_->setPosition(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    // A zero or negative duration becomes an immediate jump; passing false keeps the two setters
    // from calling each other endlessly.
    if (seconds <= 0) {
        setContentOffset(offset, false);
        return;
    }
    container_->stopActionByTag(kOffsetActionTag);
    Action* move = new MoveTo(seconds, offset);
    move->setTag(kOffsetActionTag);
    container_->runAction(move);
}

bool ScrollView::isAnimatingOffset() const { return container_->getActionByTag(kOffsetActionTag) != nullptr; }

void ScrollView::addChild(Node* child, int z, int tag) {
    if (child == nullptr) return;
    child->setAnchorPoint({0, 0});
    container_->addChild(child, z, tag);
}

void ScrollView::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!visible_) return;
    Affine t = parentTransform * nodeToParentTransform();
    // All four corners are needed because the transform may rotate: a 100x50 window turned by 90
    // degrees needs a 50x100 clip box.
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({viewSize_.width, 0}), t.apply({0, viewSize_.height}),
                       t.apply({viewSize_.width, viewSize_.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    renderer.pushClipRect(Rect(minX, minY, maxX - minX, maxY - minY));
    // Takes the parent's transform, not t, which already includes this node's own.
    Node::visit(renderer, parentTransform);
    renderer.popClipRect();
}

}  // namespace eng
