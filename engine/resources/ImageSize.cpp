#include "engine/resources/ImageSize.h"

#include "engine/platform/Log.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace eng {

namespace {

// The bytes are widened before shifting, as a first byte of 0x80 or more shifted by 24 would not
// fit an int.
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
int be16(const uint8_t* p) { return p[0] << 8 | p[1]; }

bool pngSize(const uint8_t* data, size_t size, int& w, int& h) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 24 || !std::equal(kSignature, kSignature + 8, data)) return false;
    if (!std::equal(data + 12, data + 16, "IHDR")) return false;
    uint32_t pw = be32(data + 16), ph = be32(data + 20);
    if (pw == 0 || ph == 0 || pw > 1u << 24 || ph > 1u << 24) return false;
    w = int(pw);
    h = int(ph);
    return true;
}

// Walks the JPEG markers up to the first start-of-frame, which holds the size.
bool jpegSize(const uint8_t* data, size_t size, int& w, int& h) {
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8) return false;
    size_t at = 2;
    for (;;) {
        if (at >= size || data[at] != 0xFF) return false;
        while (at < size && data[at] == 0xFF) ++at;
        if (at >= size) return false;
        const int marker = data[at++];
        if (marker == 0xD9 || marker == 0xDA) return false;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (size - at < 2) return false;
        const int length = be16(data + at);
        if (length < 2) return false;
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (length < 7 || size - at < 7) return false;
            h = be16(data + at + 3);
            w = be16(data + at + 5);
            return w > 0 && h > 0;
        }
        at += size_t(length);
    }
}

// The trim chunk counts only right after IHDR (8 signature + 25 IHDR bytes), where the content
// build puts it: a reader of the first bytes and one of the whole file then always agree.
constexpr size_t kTrimChunkAt = 33;

enum class Trim { None, Good, Bad };

Trim pngTrim(const uint8_t* data, size_t size, int fileW, int fileH, PictureGeometry& out) {
    if (size < kTrimChunkAt + 8 || !std::equal(data + kTrimChunkAt + 4, data + kTrimChunkAt + 8, kTrimChunkType))
        return Trim::None;
    const uint8_t* chunk = data + kTrimChunkAt;
    if (be32(chunk) != kTrimChunkLength || size < kTrimChunkAt + 12 + kTrimChunkLength) return Trim::Bad;
    const uint32_t crc = uint32_t(crc32(0, chunk + 4, 4 + kTrimChunkLength));
    if (crc != be32(chunk + 8 + kTrimChunkLength)) return Trim::Bad;
    const uint64_t w = be32(chunk + 8), h = be32(chunk + 12), x = be32(chunk + 16), y = be32(chunk + 20);
    if (w > 1u << 24 || h > 1u << 24 || x + uint64_t(fileW) > w || y + uint64_t(fileH) > h) return Trim::Bad;
    out = {int(w), int(h), {int(x), int(y), fileW, fileH}};
    return Trim::Good;
}

// What the header reader reads first: a PNG's size is in its first 24 bytes, and a JPEG's
// start-of-frame follows its tables, a few hundred bytes, unless metadata comes first.
constexpr size_t kHeadBytes = 4096;

}  // namespace

bool readImageSize(const uint8_t* data, size_t size, int& widthPx, int& heightPx) {
    return pngSize(data, size, widthPx, heightPx) || jpegSize(data, size, widthPx, heightPx);
}

bool readPictureGeometry(const uint8_t* data, size_t size, const std::string& name, PictureGeometry& out) {
    int w = 0, h = 0;
    if (!readImageSize(data, size, w, h)) return false;
    out = {w, h, {0, 0, w, h}};
    if (pngTrim(data, size, w, h, out) == Trim::Bad) {
        logWarn("ImageSize", "%s: its trim chunk is damaged or does not fit its %d x %d pixels: drawn as they are",
                name.c_str(), w, h);
        out = {w, h, {0, 0, w, h}};
    }
    return true;
}

bool readPictureGeometry(const ContentSource& content, const std::string& name, PictureGeometry& out) {
    std::vector<uint8_t> head;
    if (!content.read(name, head, kHeadBytes)) return false;
    if (readPictureGeometry(head.data(), head.size(), name, out)) return true;
    // A JPEG with longer metadata: its whole file.
    if (head.size() < kHeadBytes || head[0] != 0xFF) return false;
    std::vector<uint8_t> whole;
    return readPictureFile(content, name, whole) && readPictureGeometry(whole.data(), whole.size(), name, out);
}

bool readPictureFile(const ContentSource& content, const std::string& name, std::vector<uint8_t>& bytes) {
    if (!content.read(name, bytes, kMaxPictureFileBytes + 1)) return false;
    if (bytes.size() <= kMaxPictureFileBytes) return true;
    logWarn("ImageSize", "%s is larger than %zu MiB: no picture of the game's, not read", name.c_str(),
            kMaxPictureFileBytes >> 20);
    bytes.clear();
    return false;
}

}  // namespace eng
