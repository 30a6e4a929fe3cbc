// A picture's pixel size read from its header alone, without decoding it: what the null backend
// reports as a texture's size, and what the SDL backend checks before it decodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/ContentSource.h"

namespace eng {

// Width and height in pixels from a PNG or JPEG header; false for anything else.
bool readImageSize(const uint8_t* data, size_t size, int& widthPx, int& heightPx);
// The same for a content entry, reading no more of it than the header needs.
bool readImageSize(const ContentSource& content, const std::string& name, int& widthPx, int& heightPx);

// A picture file larger than this is no picture of the game's (the largest legal one, a 4096²
// photo, is a few MiB): reading a damaged or hostile one whole would take gigabytes first.
inline constexpr size_t kMaxPictureFileBytes = size_t(64) << 20;
// The whole picture file; false when it cannot be read or is larger than kMaxPictureFileBytes
// (logged, naming it).
bool readPictureFile(const ContentSource& content, const std::string& name, std::vector<uint8_t>& bytes);

}  // namespace eng
