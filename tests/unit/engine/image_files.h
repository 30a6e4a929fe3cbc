// Tiny real picture files for tests: a PNG encoder (stored zlib blocks, no compression) and the
// header of a baseline JPEG, written into a fresh directory per test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testimg {

// Bitwise CRC-32 as PNG uses it. Passing an earlier result as crc continues it, because the
// complement on entry undoes the one on return.
inline uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // Subtracting the low bit from 0 gives a mask of all ones or all zeros, so the polynomial
        // is applied just when that bit is set.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Most significant byte first, as PNG wants it: 30 becomes 00 00 00 1E.
inline void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

// The length counts the body alone, while the checksum covers type and body; mixing these up makes
// readers reject the chunk.
inline void chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
    put32(out, uint32_t(body.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32(out, crc32(typed.data(), typed.size()));
}

// An RGBA PNG of one colour.
inline std::vector<uint8_t> png(int w, int h, uint32_t rgba = 0xFF0000FFu) {
    // Each row is a filter byte and 4 bytes per pixel: 30 × 30 gives 30 × 121 = 3630 bytes.
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < w; ++x)
            for (int s = 24; s >= 0; s -= 8) raw.push_back(uint8_t(rgba >> s));
    }
    // The zlib header; read as one number, 0x7801, it must divide by 31.
    std::vector<uint8_t> z = {0x78, 0x01};
    // The test for at == 0 lets empty data through once, so that a final block is still written.
    for (size_t at = 0; at < raw.size() || at == 0;) {
        // A stored block has a 16-bit length, so longer data is split.
        size_t n = std::min<size_t>(raw.size() - at, 65535);
        bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        // Length, then its complement, low byte first: 3630 is 0x0E2E and gives 2E 0E D1 F1.
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        at += n;
        if (last) break;
    }
    // Adler-32 over the uncompressed bytes; a starts at 1. It is stored high byte first, unlike
    // the block lengths.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, b << 16 | a);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, uint32_t(w));
    put32(ihdr, uint32_t(h));
    // 8 bits per channel, colour type 6 (RGBA), then default compression and filtering, no
    // interlace.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

// `png` with a trim chunk right after its IHDR: its pixels at (x, y) of a picture of w × h. The
// fields are written as given, so that a test can also make a chunk that lies.
inline std::vector<uint8_t> withTrim(std::vector<uint8_t> png, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    std::vector<uint8_t> body, c;
    for (uint32_t v : {w, h, x, y}) put32(body, v);
    chunk(c, "trIM", body);
    png.insert(png.begin() + 33, c.begin(), c.end());
    return png;
}

// The markers up to the frame header of a baseline JPEG: enough for a size reader.
inline std::vector<uint8_t> jpegHeader(int w, int h) {
    std::vector<uint8_t> out = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    // The frame header holds the height before the width, each high byte first: a width of 300 is
    // 01 2C.
    out.insert(out.end(), {0xFF, 0xC0, 0x00, 0x0B, 0x08, uint8_t(h >> 8), uint8_t(h), uint8_t(w >> 8), uint8_t(w), 0x01,
                           0x01, 0x11, 0x00});
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

// The directory must exist already, as the stream creates just the file. Binary mode keeps the
// line feeds in the PNG signature unchanged.
inline void write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace testimg
