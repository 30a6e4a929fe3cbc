// Cutting a picture's fully transparent borders away: the game draws only the pixels a file
// holds, so every transparent row and column left out is fill a phone's GPU does not pay for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace content {

// Where the kept pixels sit in the whole picture (origin top-left).
struct Trim {
    int x = 0, y = 0, width = 0, height = 0;
};

// The pixels with alpha > 0 and one more around them where the picture has room: a scaled picture
// is sampled between texels, and that ring of transparent texels makes the kept part's edges
// filter exactly as in the whole picture. A picture with no such pixel keeps its top-left pixel.
Trim visiblePart(const Canvas& canvas);

// The RGBA pixels of `part`, top row first.
std::vector<uint8_t> cropPixels(const Canvas& canvas, const Trim& part);

// Puts, right after the IHDR of `png`, the chunk "trIM" that places its pixels at (part.x,
// part.y) of a picture of width × height (four big-endian 32-bit numbers: width, height, x, y).
// False when `png` does not start with a signature and IHDR.
bool addTrimChunk(std::vector<uint8_t>& png, int width, int height, const Trim& part);

}  // namespace content
