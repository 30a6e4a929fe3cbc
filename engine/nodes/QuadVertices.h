// Helpers shared by the drawing nodes: a node's colour with its opacity, and the six vertices of
// one textured rectangle (for nodes that batch many rectangles into one draw).
#pragma once

#include "engine/math/Geometry.h"
#include "engine/platform/Renderer.h"

namespace eng {

inline constexpr int kQuadVertices = 6;

inline Color4B withOpacity(Color3B c, uint8_t opacity) { return {c.r, c.g, c.b, opacity}; }

inline Rect wholeTexture(const Texture& t) { return Rect(0, 0, float(t.width()), float(t.height())); }

// Writes kQuadVertices vertices: the texture's sub-rectangle `srcPx` (pixels, origin top-left) on
// the local rectangle `local`, mapped to window points by `transform`.
void writeQuad(Vertex* out, const Texture* texture, Rect srcPx, const Affine& transform, Rect local, Color4B color,
               bool flipX = false);

}  // namespace eng
