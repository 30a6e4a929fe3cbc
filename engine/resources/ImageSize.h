// A picture's pixel size read from its file header alone, without decoding it: what the null
// backend reports as a texture's size, and what the SDL backend checks before it decodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

// Width and height in pixels from a PNG or JPEG header; false for anything else.
bool readImageSize(const std::string& path, int& widthPx, int& heightPx);
// The same from a file's bytes already in memory.
bool readImageSize(const uint8_t* data, size_t size, int& widthPx, int& heightPx);

}  // namespace eng
