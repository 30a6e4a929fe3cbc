#include "engine/store/StoreImage.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

namespace eng::storeimage {
namespace {

// The journal's layout (SQLite's file format): a 32-byte header, then frames of a 24-byte header
// and one page.
constexpr std::uint32_t kMagic = 0x377f0682;  // +1: checksums over big-endian words
constexpr std::size_t kHeader = 32;
constexpr std::size_t kFrameHeader = 24;

std::uint32_t bigEndian(const std::string& s, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data() + at);
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint32_t word(const std::string& s, std::size_t at, bool big) {
    if (big) return bigEndian(s, at);
    const auto* p = reinterpret_cast<const unsigned char*>(s.data() + at);
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

// The journal's running checksum over `size` bytes (a multiple of 8) from `at`.
void checksum(const std::string& s, std::size_t at, std::size_t size, bool big, std::uint32_t sum[2]) {
    for (std::size_t i = at; i < at + size; i += 8) {
        sum[0] += word(s, i, big) + sum[1];
        sum[1] += word(s, i + 4, big) + sum[0];
    }
}

bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    return !in.bad();
}

}  // namespace

int applyJournal(std::string& db, const std::string& wal) {
    if (wal.size() < kHeader) return 0;
    const std::uint32_t magic = bigEndian(wal, 0);
    if ((magic & ~1u) != kMagic) return 0;
    const bool big = magic & 1;
    const std::uint32_t pageSize = bigEndian(wal, 8);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1))) return 0;
    std::uint32_t sum[2] = {0, 0};
    checksum(wal, 0, 24, big, sum);
    if (sum[0] != bigEndian(wal, 24) || sum[1] != bigEndian(wal, 28)) return 0;
    const std::uint32_t salt[2] = {bigEndian(wal, 16), bigEndian(wal, 20)};

    // Frames become part of the database only with the commit frame that ends their transaction:
    // the valid frames are counted up to the last commit first, then written.
    const std::size_t frameSize = kFrameHeader + pageSize;
    std::size_t frames = 0, committedFrames = 0;
    std::uint32_t committedPages = 0;
    for (std::size_t at = kHeader; at + frameSize <= wal.size(); at += frameSize, ++frames) {
        if (bigEndian(wal, at) == 0 || bigEndian(wal, at + 8) != salt[0] || bigEndian(wal, at + 12) != salt[1]) break;
        checksum(wal, at, 8, big, sum);
        checksum(wal, at + kFrameHeader, pageSize, big, sum);
        if (sum[0] != bigEndian(wal, at + 16) || sum[1] != bigEndian(wal, at + 20)) break;
        if (std::uint32_t pages = bigEndian(wal, at + 4); pages != 0) {
            committedFrames = frames + 1;
            committedPages = pages;
        }
    }
    for (std::size_t i = 0; i < committedFrames; ++i) {
        const std::size_t at = kHeader + i * frameSize;
        const std::size_t offset = std::size_t(bigEndian(wal, at) - 1) * pageSize;
        if (db.size() < offset + pageSize) db.resize(offset + pageSize);
        db.replace(offset, pageSize, wal, at + kFrameHeader, pageSize);
    }
    if (committedFrames > 0) db.resize(std::size_t(committedPages) * pageSize);
    return static_cast<int>(committedFrames);
}

std::optional<std::string> read(const std::string& path, std::string& error) {
    std::string db, wal;
    if (!readFile(path, db)) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    // No journal is an empty one; one that cannot be read would silently lose the last sessions.
    struct stat st;
    const bool hasJournal = ::stat((path + "-wal").c_str(), &st) == 0 || errno != ENOENT;
    if (hasJournal && !readFile(path + "-wal", wal)) {
        error = path + "-wal: " + std::strerror(errno);
        return std::nullopt;
    }
    applyJournal(db, wal);
    // Bytes 18 and 19 of the database header: the write and read versions, 2 for WAL, 1 for legacy;
    // an in-memory database cannot be opened in WAL mode.
    if (db.size() >= 20) db[18] = db[19] = 1;
    return db;
}

}  // namespace eng::storeimage
