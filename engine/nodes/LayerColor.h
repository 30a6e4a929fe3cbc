// LayerColor: a layer filled with one colour; by default as large as the window.
#pragma once

#include "engine/core/Layer.h"
#include "engine/platform/Renderer.h"

namespace eng {

class LayerColor : public Layer {
public:
    explicit LayerColor(Color4B color);
    LayerColor(Color4B color, float width, float height);

    const char* typeName() const override { return "LayerColor"; }

    void draw(Renderer& renderer, const Affine& transform) override;
};

}  // namespace eng
