// A picture's pixel size read from its header alone, without decoding it: what the null backend
// reports as a texture's size, and what the SDL backend checks before it decodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/resources/ContentSource.h"

namespace eng {

// Width and height in pixels from a PNG or JPEG header; false for anything else.
bool readImageSize(const uint8_t* data, size_t size, int& widthPx, int& heightPx);
// The same for a content entry, reading no more of it than the header needs.
bool readImageSize(const ContentSource& content, const std::string& name, int& widthPx, int& heightPx);

}  // namespace eng
