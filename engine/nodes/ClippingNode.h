// ClippingNode: shows its children only where its stencil node draws opaque texels (or, inverted,
// everywhere except there). The stencil is one of its children but is drawn only as the mask.
#pragma once

#include "engine/core/Node.h"
#include "engine/platform/Renderer.h"

namespace eng {

class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr);

    const char* typeName() const override { return "ClippingNode"; }

    // Takes the stencil as a child (replacing the previous one), so its actions run with the
    // clipping node and a call-back may remove it like any child.
    void setStencil(Node* stencil);
    Node* getStencil() const;
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // Texels of the stencil more opaque than this (0..1) form the mask.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    void visit(Renderer& renderer, const Affine& parentTransform) override;

private:
    void visitContent(Renderer& renderer, const Affine& transform);

    Node* stencil_ = nullptr;
    bool inverted_ = false;
    float alphaThreshold_ = 0;
};

}  // namespace eng
