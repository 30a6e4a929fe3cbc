/*
 * Holds the current content source and works out the writable directory. Changing the content
 * swaps a shared pointer, so whoever still holds the earlier source keeps it alive. The writable
 * directory is chosen at the first request and remembered, and a new platform provider makes the
 * next request choose again unless the program had set one itself.
 */
#include "engine/resources/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/platform/Log.h"
#include "engine/resources/ContentArchive.h"
#include "engine/resources/ContentFolder.h"

namespace eng {
namespace {

const char* kTag = "FileUtils";

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string defaultWritableDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute value counts; a relative one would make the place depend on the working
    // directory.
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

// On Android the content is the package's assets, found by their names as they are.
#ifdef __ANDROID__
FileUtils::FileUtils() : content_(std::make_shared<ContentFolder>(std::vector<std::string>{""})) {}
#else
FileUtils::FileUtils() : content_(std::make_shared<ContentFolder>(std::vector<std::string>{})) {}
#endif

void FileUtils::setContentDirs(std::vector<std::string> dirs) {
    // An empty prefix would look names up in the working directory itself.
    std::erase_if(dirs, [](const std::string& dir) { return dir.empty(); });
    content_ = std::make_shared<ContentFolder>(std::move(dirs));
}

bool FileUtils::setContentArchive(const std::string& path, std::string& error) {
    std::unique_ptr<ContentArchive> archive = ContentArchive::open(path, error);
    if (!archive) return false;
    content_ = std::move(archive);
    return true;
}

void FileUtils::setContent(std::shared_ptr<const ContentSource> source) {
    // content() dereferences content_ without a check, so null becomes a folder without
    // directories, in which nothing is found.
    content_ = source ? std::move(source) : std::make_shared<ContentFolder>(std::vector<std::string>{});
}

bool FileUtils::createDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 steps over a leading slash: "/a/b/" tries "/a", then "/a/b", then
        // the whole string, where npos ends the loop.
        pos = dir.find('/', pos + 1);
        partial = dir.substr(0, pos);
        if (partial.empty()) continue;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) break;
    }
    struct stat st;
    // mkdir also gives EEXIST for a plain file of that name, so stat decides whether a directory
    // is there.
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
    // Taken over only once the directory exists; after a failure the earlier path stays in use.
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
