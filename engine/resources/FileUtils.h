// FileUtils: where content is read from (one ContentSource: a folder or an archive) and where the
// game may write.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/ContentSource.h"

namespace eng {

class FileUtils {
public:
    static FileUtils& instance();
    // A FileUtils of its own (tests of the rules); the game and the backends use instance().
    FileUtils();

    // The content is these folders, searched in the given order (empty names are dropped).
    void setContentDirs(std::vector<std::string> dirs);
    // The content is the zip archive at `path`; false (the content unchanged, `error` naming the
    // file and the reason) when it cannot be read as one.
    bool setContentArchive(const std::string& path, std::string& error);
    // Any source; null is no content at all. What contentSource() gives can be set back.
    void setContent(std::shared_ptr<const ContentSource> source);
    std::shared_ptr<const ContentSource> contentSource() const { return content_; }
    const ContentSource& content() const { return *content_; }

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

    // mkdir -p; true when the directory exists afterwards.
    static bool createDirectories(const std::string& dir);

private:
    std::shared_ptr<const ContentSource> content_;
    std::string writable_;
    bool setByProgram_ = false;
    PlatformDirProvider platformDir_;
};

}  // namespace eng
