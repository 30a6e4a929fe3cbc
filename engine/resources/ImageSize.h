// A picture's pixel size read from its header alone, without decoding it: what the null backend
// reports as a texture's size, and what the SDL backend checks before it decodes; and where a
// trimmed picture's pixels sit in the whole picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Texture.h"
#include "engine/resources/ContentSource.h"

namespace eng {

// Width and height in pixels from a PNG or JPEG header; false for anything else.
bool readImageSize(const uint8_t* data, size_t size, int& widthPx, int& heightPx);

// A picture's size and where its file's pixels sit in it.
struct PictureGeometry {
    int widthPx = 0, heightPx = 0;  // the picture, as layouts see it
    PixelRect texels;               // the file's pixels: the whole picture unless trimmed
};

// A PNG whose fully transparent borders were cut away carries, right after its IHDR, a private
// chunk "trIM" of four big-endian 32-bit numbers: the whole picture's width and height and the
// place (x, y) of the file's top-left pixel in it. Ancillary and unsafe to copy, so decoders
// ignore it and an editor that changes the pixels drops it.
inline constexpr char kTrimChunkType[] = "trIM";
inline constexpr uint32_t kTrimChunkLength = 16;

// The geometry from a PNG or JPEG header; false for anything else. A trim chunk that is damaged
// or does not fit the file's pixels is ignored (logged, naming `name`): the file is then the
// whole picture, as a picture without one.
bool readPictureGeometry(const uint8_t* data, size_t size, const std::string& name, PictureGeometry& out);
// The same for a content entry, reading no more of it than the header needs.
bool readPictureGeometry(const ContentSource& content, const std::string& name, PictureGeometry& out);

// A picture file larger than this is no picture of the game's (the largest legal one, a 4096²
// photo, is a few MiB): reading a damaged or hostile one whole would take gigabytes first.
inline constexpr size_t kMaxPictureFileBytes = size_t(64) << 20;
// The whole picture file; false when it cannot be read or is larger than kMaxPictureFileBytes
// (logged, naming it).
bool readPictureFile(const ContentSource& content, const std::string& name, std::vector<uint8_t>& bytes);

}  // namespace eng
