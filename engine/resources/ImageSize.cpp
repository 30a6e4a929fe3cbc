/*
 * Finds a picture's size by reading its header through a stream, which comes either from a file or
 * from bytes in memory wrapped by MemoryBuffer. Both public overloads end in streamImageSize,
 * which tries PNG first and then JPEG from the start again.
 */
#include "engine/resources/ImageSize.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <istream>
#include <streambuf>

namespace eng {

namespace {

// The bytes are widened before shifting, as a first byte of 0x80 or more shifted by 24 would not
// fit an int.
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
int be16(const uint8_t* p) { return p[0] << 8 | p[1]; }

bool pngSize(std::istream& in, int& w, int& h) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    uint8_t head[24];
    in.seekg(0);
    // 24 bytes reach to the end of the height: signature 8, chunk length 4, chunk type 4, width 4,
    // height 4.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (!std::equal(kSignature, kSignature + 8, head)) return false;
    if (!std::equal(head + 12, head + 16, "IHDR")) return false;
    uint32_t pw = be32(head + 16), ph = be32(head + 20);
    // The upper bound also keeps the casts to int below in range.
    if (pw == 0 || ph == 0 || pw > 1u << 24 || ph > 1u << 24) return false;
    w = int(pw);
    h = int(ph);
    return true;
}

// Walks the JPEG markers up to the first start-of-frame, which holds the size.
bool jpegSize(std::istream& in, int& w, int& h) {
    uint8_t b[2];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(b), 2) || b[0] != 0xFF || b[1] != 0xD8) return false;
    for (;;) {
        int c = in.get();
        if (c == EOF) return false;
        if (c != 0xFF) return false;
        int marker;
        // Extra 0xFF bytes may pad the space before a marker, so they are skipped.
        do marker = in.get();
        while (marker == 0xFF);
        if (marker == EOF || marker == 0xD9 || marker == 0xDA) return false;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        uint8_t len[2];
        if (!in.read(reinterpret_cast<char*>(len), 2)) return false;
        int length = be16(len);
        // The length counts its own two bytes; a smaller value would make the skip below go
        // backwards.
        if (length < 2) return false;
        // The three excluded codes lie within the range but do not start a frame.
        bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            uint8_t sof[5];
            // After the length come one precision byte, the height, then the width: 08 01 E0 02 80
            // gives h = 480, w = 640.
            if (length < 7 || !in.read(reinterpret_cast<char*>(sof), 5)) return false;
            h = be16(sof + 1);
            w = be16(sof + 3);
            return w > 0 && h > 0;
        }
        // When this leads past the end, the next get() returns EOF and the walk stops.
        in.seekg(length - 2, std::ios::cur);
    }
}

// Reads bytes already in memory as a stream, without copying them.
class MemoryBuffer : public std::streambuf {
public:
    MemoryBuffer(const uint8_t* data, size_t size) {
        char* begin = const_cast<char*>(reinterpret_cast<const char*>(data));
        setg(begin, begin, begin + size);
    }

protected:
    // seekg needs this override, because the base class version always fails. A position equal to
    // the size is allowed, one beyond it is not.
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        off_type base = dir == std::ios_base::beg ? 0 : dir == std::ios_base::cur ? gptr() - eback() : egptr() - eback();
        off_type at = base + off;
        if (at < 0 || at > egptr() - eback()) return pos_type(off_type(-1));
        setg(eback(), eback() + at, egptr());
        return pos_type(at);
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
        return seekoff(off_type(pos), std::ios_base::beg, which);
    }
};

bool streamImageSize(std::istream& in, int& widthPx, int& heightPx) {
    if (pngSize(in, widthPx, heightPx)) return true;
    // A stream shorter than the PNG header is left in a failed state, in which seekg would do
    // nothing.
    in.clear();
    return jpegSize(in, widthPx, heightPx);
}

}  // namespace

bool readImageSize(const std::string& path, int& widthPx, int& heightPx) {
    std::ifstream in(path, std::ios::binary);
    return in && streamImageSize(in, widthPx, heightPx);
}

bool readImageSize(const uint8_t* data, size_t size, int& widthPx, int& heightPx) {
    MemoryBuffer buffer(data, size);
    std::istream in(&buffer);
    return streamImageSize(in, widthPx, heightPx);
}

}  // namespace eng
