#include "engine/nodes/Scale9Sprite.h"

#include <algorithm>

#include "engine/nodes/QuadVertices.h"
#include "engine/resources/TextureCache.h"

namespace eng {

namespace {

// One axis of the cut: three source spans (pixels) and the three spans they fill (points).
struct Spans {
    float src[4];  // boundaries in picture pixels
    float dst[4];  // boundaries in local points
};

// `low`/`high` are the fixed caps at either end; they shrink together when the size is smaller.
Spans cut(float picture, float insetStart, float insetLength, float size) {
    float low = insetStart, high = picture - insetStart - insetLength;
    float caps = low + high;
    float shrink = (caps > size && caps > 0) ? size / caps : 1.0f;
    float dLow = low * shrink, dHigh = high * shrink;
    return {{0, insetStart, insetStart + insetLength, picture}, {0, dLow, size - dHigh, size}};
}

}  // namespace

Scale9Sprite::Scale9Sprite(const std::string& pictureName) : Scale9Sprite(TextureCache::instance().addImage(pictureName)) {}

Scale9Sprite::Scale9Sprite(const std::string& pictureName, Rect capInsetsPx) : Scale9Sprite(pictureName) {
    setCapInsets(capInsetsPx);
}

Scale9Sprite::Scale9Sprite(TexturePtr texture) : texture_(std::move(texture)) {
    setAnchorPoint({0.5f, 0.5f});
    float w = float(texture_->width()), h = float(texture_->height());
    setContentSize({w, h});
    insets_ = Rect(w / 3, h / 3, w / 3, h / 3);
}

void Scale9Sprite::setCapInsets(Rect insetsPx) {
    float w = float(texture_->width()), h = float(texture_->height());
    float x = std::clamp(insetsPx.minX(), 0.0f, w), y = std::clamp(insetsPx.minY(), 0.0f, h);
    insets_ = Rect(x, y, std::clamp(insetsPx.size.width, 0.0f, w - x), std::clamp(insetsPx.size.height, 0.0f, h - y));
}

void Scale9Sprite::draw(Renderer& renderer, const Affine& transform) {
    if (opacity_ == 0 || contentSize_.width <= 0 || contentSize_.height <= 0) return;
    Spans cols = cut(float(texture_->width()), insets_.minX(), insets_.size.width, contentSize_.width);
    Spans rows = cut(float(texture_->height()), insets_.minY(), insets_.size.height, contentSize_.height);
    Color4B color = withOpacity(color_, opacity_);
    Vertex vertices[9 * kQuadVertices];
    int count = 0;
    for (int r = 0; r < 3; ++r) {
        // Source rows run from the picture's top; local rows from the bottom.
        float srcTop = rows.src[r], srcBottom = rows.src[r + 1];
        float dstTop = contentSize_.height - rows.dst[r], dstBottom = contentSize_.height - rows.dst[r + 1];
        for (int c = 0; c < 3; ++c) {
            float srcW = cols.src[c + 1] - cols.src[c], dstW = cols.dst[c + 1] - cols.dst[c];
            if (srcW <= 0 || srcBottom <= srcTop || dstW <= 0 || dstTop <= dstBottom) continue;
            count += writeQuad(vertices + count, texture_.get(), Rect(cols.src[c], srcTop, srcW, srcBottom - srcTop),
                               transform, Rect(cols.dst[c], dstBottom, dstW, dstTop - dstBottom), color, false);
        }
    }
    renderer.drawTriangles(texture_.get(), vertices, count, BlendMode::Alpha);
}

}  // namespace eng
