#include "engine/nodes/ClippingNode.h"

#include <algorithm>

namespace eng {

ClippingNode::ClippingNode(Node* stencil) { setStencil(stencil); }

void ClippingNode::setStencil(Node* stencil) {
    Node* old = getStencil();
    if (old == stencil) return;
    if (old != nullptr) removeChild(old, true);
    stencil_ = stencil;
    if (stencil_ != nullptr) addChild(stencil_);
}

// The stencil may have been removed (and is then soon destroyed) by anyone; it counts only while
// it is still a child.
Node* ClippingNode::getStencil() const {
    const auto& kids = getChildren();
    return std::find(kids.begin(), kids.end(), stencil_) != kids.end() ? stencil_ : nullptr;
}

void ClippingNode::visitContent(Renderer& renderer, const Affine& transform) {
    const auto& kids = getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getZOrder() < 0; ++i)
        if (kids[i] != stencil_) kids[i]->visit(renderer, transform);
    draw(renderer, transform);
    for (; i < kids.size(); ++i)
        if (kids[i] != stencil_) kids[i]->visit(renderer, transform);
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!visible_) return;
    stencil_ = getStencil();
    Affine transform = parentTransform * nodeToParentTransform();
    if (stencil_ == nullptr) {
        // An empty mask hides everything, or, inverted, nothing.
        if (inverted_) visitContent(renderer, transform);
        return;
    }
    renderer.pushLayer();
    visitContent(renderer, transform);
    renderer.beginStencil();
    stencil_->visit(renderer, transform);
    renderer.endStencil(alphaThreshold_, inverted_);
    renderer.popLayer();
}

}  // namespace eng
