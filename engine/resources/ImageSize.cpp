#include "engine/resources/ImageSize.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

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

// What the header reader reads first: a PNG's size is in its first 24 bytes, and a JPEG's
// start-of-frame follows its tables, a few hundred bytes, unless metadata comes first.
constexpr size_t kHeadBytes = 4096;

}  // namespace

bool readImageSize(const uint8_t* data, size_t size, int& widthPx, int& heightPx) {
    return pngSize(data, size, widthPx, heightPx) || jpegSize(data, size, widthPx, heightPx);
}

bool readImageSize(const ContentSource& content, const std::string& name, int& widthPx, int& heightPx) {
    std::vector<uint8_t> head;
    if (!content.read(name, head, kHeadBytes)) return false;
    if (readImageSize(head.data(), head.size(), widthPx, heightPx)) return true;
    // A JPEG with longer metadata: its whole file.
    if (head.size() < kHeadBytes || head[0] != 0xFF) return false;
    std::vector<uint8_t> whole;
    return readPictureFile(content, name, whole) && readImageSize(whole.data(), whole.size(), widthPx, heightPx);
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
