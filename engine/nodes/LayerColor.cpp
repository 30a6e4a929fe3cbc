/*
 * Splits the four-channel colour into the node's colour and opacity, then joins them again at each
 * draw to fill the content size with one untextured quad.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/nodes/QuadVertices.h"

namespace eng {

LayerColor::LayerColor(Color4B color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

LayerColor::LayerColor(Color4B color, float width, float height) : LayerColor(color) {
    setContentSize({width, height});
}

void LayerColor::draw(Renderer& renderer, const Affine& transform) {
    if (opacity_ == 0) return;
    renderer.drawQuad(nullptr, Rect{}, transform, contentSize_, withOpacity(color_, opacity_), BlendMode::Alpha);
}

}  // namespace eng
