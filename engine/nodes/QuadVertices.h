// Helpers shared by the drawing nodes: a node's colour with its opacity, and the six vertices of
// one textured rectangle (for nodes that batch many rectangles into one draw).
#pragma once

#include "engine/math/Geometry.h"
#include "engine/platform/Renderer.h"

namespace eng {

inline constexpr int kQuadVertices = 6;

inline Color4B withOpacity(Color3B c, uint8_t opacity) { return {c.r, c.g, c.b, opacity}; }

inline Rect wholeTexture(const Texture& t) { return Rect(0, 0, float(t.width()), float(t.height())); }

// Cuts the draw of the picture's part `srcPx` (picture pixels, origin top-left) on `local` (y up,
// mirrored when flipX) to what lies over `texels`: both rectangles shrink alike, so every texel
// stays where the whole picture would put it. False when no texel is left.
bool cutToTexels(const PixelRect& texels, Rect& srcPx, Rect& local, bool flipX);

// Writes the vertices of the texture's sub-rectangle `srcPx` (picture pixels, origin top-left) on
// the local rectangle `local`, mapped to window points by `transform`, and returns how many:
// kQuadVertices, or 0 when the part holds no texel of a trimmed picture.
int writeQuad(Vertex* out, const Texture* texture, Rect srcPx, const Affine& transform, Rect local, Color4B color,
              bool flipX = false);

}  // namespace eng
