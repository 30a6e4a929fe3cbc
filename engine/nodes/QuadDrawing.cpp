// Renderer::drawQuad: the one place where a textured rectangle becomes two triangles. Every node
// that draws pictures goes through it (or builds the same vertices in bulk). A trimmed picture
// draws only the part of the rectangle its texels cover, at the place they have in the picture.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/nodes/QuadVertices.h"
#include "engine/platform/Renderer.h"

namespace eng {

bool cutToTexels(const PixelRect& texels, Rect& srcPx, Rect& local, bool flipX) {
    const float x0 = std::max(srcPx.minX(), float(texels.x));
    const float x1 = std::min(srcPx.maxX(), float(texels.x + texels.width));
    const float y0 = std::max(srcPx.minY(), float(texels.y));
    const float y1 = std::min(srcPx.maxY(), float(texels.y + texels.height));
    if (x1 <= x0 || y1 <= y0 || srcPx.size.width <= 0 || srcPx.size.height <= 0) return false;
    const float sx = local.size.width / srcPx.size.width, sy = local.size.height / srcPx.size.height;
    float left = local.minX() + (x0 - srcPx.minX()) * sx, right = local.minX() + (x1 - srcPx.minX()) * sx;
    if (flipX) {  // the picture is mirrored inside `local`, so its texels are too
        const float mirror = local.minX() + local.maxX();
        std::tie(left, right) = std::pair(mirror - right, mirror - left);
    }
    // The picture's top row is local's top edge.
    const float top = local.maxY() - (y0 - srcPx.minY()) * sy, bottom = local.maxY() - (y1 - srcPx.minY()) * sy;
    srcPx = Rect(x0, y0, x1 - x0, y1 - y0);
    local = Rect(left, bottom, right - left, top - bottom);
    return true;
}

int writeQuad(Vertex* out, const Texture* texture, Rect srcPx, const Affine& transform, Rect local, Color4B color,
              bool flipX) {
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (texture != nullptr && texture->texels().width > 0 && texture->texels().height > 0) {
        const PixelRect& texels = texture->texels();
        if (texture->isTrimmed() && !cutToTexels(texels, srcPx, local, flipX)) return 0;
        float tw = float(texels.width), th = float(texels.height);
        u0 = (srcPx.minX() - float(texels.x)) / tw;
        u1 = (srcPx.maxX() - float(texels.x)) / tw;
        v0 = (srcPx.minY() - float(texels.y)) / th;  // the picture's top row
        v1 = (srcPx.maxY() - float(texels.y)) / th;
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
    return kQuadVertices;
}

void Renderer::drawQuad(const Texture* texture, Rect srcPx, const Affine& transform, Size size, Color4B color,
                        BlendMode blend, bool flipX) {
    Vertex v[kQuadVertices];
    const int count = writeQuad(v, texture, srcPx, transform, Rect(0, 0, size.width, size.height), color, flipX);
    if (count > 0) drawTriangles(texture, v, count, blend);
}

}  // namespace eng
