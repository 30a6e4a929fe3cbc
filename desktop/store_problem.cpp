/*
 * Finds the reason by looking at the disk, from the outside in: the folder's path, the folder,
 * then the file itself. The first fault found is returned; the last sentence is left for when
 * every check passes.
 */
#include "desktop/store_problem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace desktop {

namespace fs = std::filesystem;

std::string storeProblem(const std::string& path, bool readOnly) {
    if (readOnly) return "it can be read but not written (a read-only file, folder or file system)";
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    // The nearest part of the folder's path that is there: a file in the way is the usual fault.
    struct stat st {};
    // For a-file/deeper/x.sqlite, a-file/deeper fails with ENOTDIR and the next step up finds
    // a-file, which is named. The root is its own parent, so that comparison ends the walk there.
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        if (stat(at.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return at.string() + " is a file, not a folder";
            break;
        }
        if ((errno != ENOENT && errno != ENOTDIR) || at == at.parent_path()) break;
    }
    if (stat(folder.c_str(), &st) != 0)
        return "its folder " + folder.string() + " cannot be made: " + std::strerror(errno);
    if (access(folder.c_str(), W_OK) != 0) return "its folder cannot be written: " + std::string(std::strerror(errno));
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return "it is a folder";
        if (access(path.c_str(), R_OK | W_OK) != 0) return std::strerror(errno);
    }
    return "it could not be opened as a database";
}

}  // namespace desktop
