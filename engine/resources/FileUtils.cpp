#include "engine/resources/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/platform/Log.h"

namespace eng {
namespace {

const char* kTag = "FileUtils";

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string defaultWritableDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return withSlash(xdg) + "kelpo/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return withSlash(home) + ".local/share/kelpo/";
    return "/tmp/kelpo-" + std::to_string(getuid()) + "/";
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils f;
    return f;
}

void FileUtils::setContentDirs(std::vector<std::string> dirs) {
    contentDirs_.clear();
    for (std::string& dir : dirs)
        if (!dir.empty()) contentDirs_.push_back(withSlash(std::move(dir)));
}

bool FileUtils::isSafeContentName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (!isSafeContentName(name)) {
        logError(kTag, "refused content name \"%s\": names must be relative and stay inside the content dirs",
                 name.c_str());
        return {};
    }
    for (const std::string& dir : contentDirs_) {
        std::string path = dir + name;
        if (fileExists(path)) return path;
    }
    return {};
}

bool FileUtils::fileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileUtils::createDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = dir.find('/', pos + 1);
        partial = dir.substr(0, pos);
        if (partial.empty()) continue;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) break;
    }
    struct stat st;
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FileUtils::getWritablePath() {
    if (writable_.empty()) {
        std::string dir = platformDir_ ? withSlash(platformDir_()) : std::string();
        if (dir.empty()) dir = defaultWritableDir();
        if (!createDirectories(dir)) logError(kTag, "cannot create the writable dir %s: %s", dir.c_str(), std::strerror(errno));
        writable_ = dir;
    }
    return writable_;
}

bool FileUtils::setWritablePath(const std::string& dir) {
    std::string path = withSlash(dir);
    if (!createDirectories(path)) {
        logError(kTag, "cannot create the writable dir %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    writable_ = path;
    setByProgram_ = true;
    return true;
}

void FileUtils::setPlatformWritableDir(PlatformDirProvider provider) {
    platformDir_ = std::move(provider);
    // A folder chosen by the rules before the platform spoke is chosen again.
    if (!setByProgram_) writable_.clear();
}

}  // namespace eng
