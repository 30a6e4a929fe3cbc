/*
 * Finds the visible rectangle of a canvas, copies its pixels out, and records its place in the
 * encoded PNG. The same Trim must go to cropPixels and addTrimChunk, or the pixels and their
 * recorded position disagree.
 */
#include "trim.h"

#include <zlib.h>

#include <algorithm>

namespace content {

namespace {

constexpr size_t kIhdrEnd = 8 + 25;  // the signature, then IHDR: length, type, 13 bytes, CRC

void putBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

}  // namespace

Trim visiblePart(const Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    const std::vector<uint8_t>& px = canvas.rgba();
    // Starts inside out, so the first visible pixel sets all four bounds and `x1` stays -1 without
    // one.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] > 0)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) return {0, 0, 1, 1};
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    // A lone pixel at (10, 20) gives {9, 19, 3, 3}; at (0, 0) it gives {0, 0, 2, 2}.
    x1 = std::min(w - 1, x1 + 1), y1 = std::min(h - 1, y1 + 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// `part` must lie inside the canvas; nothing is clamped.
std::vector<uint8_t> cropPixels(const Canvas& canvas, const Trim& part) {
    std::vector<uint8_t> out;
    out.reserve(size_t(part.width) * size_t(part.height) * 4);
    const auto& px = canvas.rgba();
    for (int y = part.y; y < part.y + part.height; ++y) {
        auto row = px.begin() + std::ptrdiff_t((size_t(y) * size_t(canvas.width()) + size_t(part.x)) * 4);
        out.insert(out.end(), row, row + std::ptrdiff_t(part.width) * 4);
    }
    return out;
}

bool addTrimChunk(std::vector<uint8_t>& png, int width, int height, const Trim& part) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.size() < kIhdrEnd || !std::equal(kSignature, kSignature + 8, png.begin()) ||
        !std::equal(png.begin() + 12, png.begin() + 16, "IHDR"))
        return false;
    std::vector<uint8_t> chunk;
    putBe32(chunk, 16);
    // The lowercase first letter marks the chunk as optional, so other PNG readers skip it.
    for (char c : std::string("trIM")) chunk.push_back(uint8_t(c));
    for (int v : {width, height, part.x, part.y}) putBe32(chunk, uint32_t(v));
    // The CRC covers type and data but not the length, hence the offset of 4.
    putBe32(chunk, uint32_t(crc32(0, chunk.data() + 4, uInt(chunk.size() - 4))));
    png.insert(png.begin() + kIhdrEnd, chunk.begin(), chunk.end());
    return true;
}

}  // namespace content
