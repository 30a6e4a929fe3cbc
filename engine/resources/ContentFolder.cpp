/*
 * Joins an entry's name to each directory prefix in turn and takes the first path that the reader
 * accepts. Opening and reading go through one FileReader pointer shared by all folders, so a
 * backend can replace the file access of every folder at once. Names are checked by the public
 * calls of the base class before they get here, so nothing here looks at them again.
 */
#include "engine/resources/ContentFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace eng {
namespace {

// Opened without blocking (a FIFO would wait for a writer for ever) and kept only when it is a
// regular file: a directory opens too, but is no content.
int openRegular(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

class SystemFileReader : public FileReader {
public:
    bool read(const std::string& path, std::vector<uint8_t>& bytes, size_t maxBytes) const override {
        const int fd = openRegular(path);
        if (fd < 0) return false;
        bool good = true;
        uint8_t chunk[64 * 1024];
        // Each pass asks for no more than is still wanted: with a limit of 100000 and full reads,
        // 65536 bytes and then 34464. What bytes held on entry counts too, so callers clear it
        // first.
        while (bytes.size() < maxBytes) {
            const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, maxBytes - bytes.size()));
            if (got == 0) break;
            if (got < 0) {
                // A signal interrupted the call before any data came, so it is simply repeated.
                if (errno == EINTR) continue;
                good = false;
                break;
            }
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
        ::close(fd);
        return good;
    }
    bool canOpen(const std::string& path) const override {
        const int fd = openRegular(path);
        if (fd >= 0) ::close(fd);
        return fd >= 0;
    }
};

const SystemFileReader kSystemReader;
std::atomic<const FileReader*> gReader{&kSystemReader};

std::string withSlash(std::string dir) {
    // An empty prefix stays empty, since a slash would make a relative name start at the root.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

ContentFolder::ContentFolder(std::vector<std::string> dirs) {
    for (std::string& dir : dirs) dirs_.push_back(withSlash(std::move(dir)));
}

void ContentFolder::setFileReader(const FileReader* reader) { gReader = reader ? reader : &kSystemReader; }

std::string ContentFolder::describe() const {
    if (dirs_.empty()) return "no content folder";
    std::string text = dirs_.size() == 1 ? "the folder " : "the folders ";
    for (size_t i = 0; i < dirs_.size(); ++i) text += (i ? ", " : "") + (dirs_[i].empty() ? std::string(".") : dirs_[i]);
    return text;
}

bool ContentFolder::readEntry(const std::string& name, std::vector<uint8_t>& bytes, size_t maxBytes) const {
    for (const std::string& dir : dirs_) {
        // A failed read may have left part of a file behind, which must not end up before the next
        // directory's bytes.
        bytes.clear();
        if (gReader.load()->read(dir + name, bytes, maxBytes)) return true;
    }
    bytes.clear();
    return false;
}

bool ContentFolder::hasEntry(const std::string& name) const { return !entryFile(name).empty(); }

std::string ContentFolder::entryFile(const std::string& name) const {
    for (const std::string& dir : dirs_)
        if (gReader.load()->canOpen(dir + name)) return dir + name;
    return {};
}

}  // namespace eng
