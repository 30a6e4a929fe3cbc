// Renderer::drawQuad: the one place where a textured rectangle becomes two triangles. Every node
// that draws pictures goes through it (or builds the same vertices in bulk).
#include <cmath>

#include "engine/nodes/QuadVertices.h"
#include "engine/platform/Renderer.h"

namespace eng {

void writeQuad(Vertex* out, const Texture* texture, Rect srcPx, const Affine& transform, Rect local, Color4B color,
               bool flipX) {
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (texture != nullptr && texture->width() > 0 && texture->height() > 0) {
        float tw = float(texture->width()), th = float(texture->height());
        u0 = srcPx.minX() / tw;
        u1 = srcPx.maxX() / tw;
        v0 = srcPx.minY() / th;  // the picture's top row
        v1 = srcPx.maxY() / th;
    }
    if (flipX) std::swap(u0, u1);
    Vec2 bl = transform.apply({local.minX(), local.minY()});
    Vec2 br = transform.apply({local.maxX(), local.minY()});
    Vec2 tr = transform.apply({local.maxX(), local.maxY()});
    Vec2 tl = transform.apply({local.minX(), local.maxY()});
    // Local y points up, so the bottom edge takes the picture's bottom row (v1).
    out[0] = {bl, {u0, v1}, color};
    out[1] = {br, {u1, v1}, color};
    out[2] = {tr, {u1, v0}, color};
    out[3] = {bl, {u0, v1}, color};
    out[4] = {tr, {u1, v0}, color};
    out[5] = {tl, {u0, v0}, color};
}

void Renderer::drawQuad(const Texture* texture, Rect srcPx, const Affine& transform, Size size, Color4B color,
                        BlendMode blend, bool flipX) {
    Vertex v[kQuadVertices];
    writeQuad(v, texture, srcPx, transform, Rect(0, 0, size.width, size.height), color, flipX);
    drawTriangles(texture, v, kQuadVertices, blend);
}

}  // namespace eng
