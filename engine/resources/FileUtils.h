// FileUtils: where content is read from and where the game may write.
// Content names are relative names ("TtLogo2100.png", "se/button16.mp3"); they are looked up in
// the content directories in order. A name that is absolute or has a ".." segment is refused so
// that a content lookup can never reach outside the content directories.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& instance();

    // Searched in the given order; each is used as a prefix with a '/' appended where missing.
    void setContentDirs(std::vector<std::string> dirs);
    const std::vector<std::string>& getContentDirs() const { return contentDirs_; }

    // Full path of the first regular file of that name in the content directories; empty when
    // there is none or the name is refused.
    std::string fullPathForFilename(const std::string& name) const;

    // True for names that may be looked up: non-empty, relative, no "." or ".." leaving the tree.
    static bool isSafeContentName(const std::string& name);

    // The writable directory, ending with '/', created when first asked for. The first that
    // applies: the one a program set (setWritablePath), the app's folder the platform gives
    // (setPlatformWritableDir), $XDG_DATA_HOME/kelpo/, $HOME/.local/share/kelpo/, /tmp/kelpo-UID/.
    std::string getWritablePath();
    // Sets (and creates) the writable directory; false when it cannot be created.
    bool setWritablePath(const std::string& dir);
    // How a backend tells where the platform keeps this app's files (SDL's on Android: the app's
    // internal storage). Asked when the writable directory is first wanted and no program set
    // one; an empty answer leaves the choice to the rules after it.
    using PlatformDirProvider = std::function<std::string()>;
    void setPlatformWritableDir(PlatformDirProvider provider);

    static bool fileExists(const std::string& path);
    // mkdir -p; true when the directory exists afterwards.
    static bool createDirectories(const std::string& dir);

private:
    std::vector<std::string> contentDirs_;
    std::string writable_;
    bool setByProgram_ = false;
    PlatformDirProvider platformDir_;
};

}  // namespace eng
