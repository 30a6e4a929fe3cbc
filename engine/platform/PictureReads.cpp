/*
 * Keeps a running count of picture reads and the latest path, which is empty until one is counted.
 */
#include "engine/platform/PictureReads.h"

namespace eng {

namespace {
uint64_t reads = 0;
std::string& lastPath() {
    static std::string path;
    return path;
}
}  // namespace

void countPictureRead(const std::string& path) {
    ++reads;
    lastPath() = path;
}

uint64_t pictureReads() { return reads; }

const std::string& lastPictureRead() { return lastPath(); }

}  // namespace eng
