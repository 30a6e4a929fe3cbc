// FileUtils: where content is read from (one ContentSource: a folder or an archive) and where the
// game may write.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/ContentSource.h"

namespace eng {

class FileUtils {
public:
    static FileUtils& instance();

    // The content is these folders, searched in the given order (empty names are dropped).
    void setContentDirs(std::vector<std::string> dirs);
    // The content is the zip archive at `path`; false (the content unchanged, `error` naming the
    // file and the reason) when it cannot be read as one.
    bool setContentArchive(const std::string& path, std::string& error);
    // Any source; null is no content at all. What contentSource() gives can be set back.
    void setContent(std::shared_ptr<const ContentSource> source);
    std::shared_ptr<const ContentSource> contentSource() const { return content_; }
    const ContentSource& content() const { return *content_; }

    // The writable directory, ending with '/', created when first asked for. Default:
    // $XDG_DATA_HOME/kelpo/, else $HOME/.local/share/kelpo/.
    std::string getWritablePath();
    // Sets (and creates) the writable directory; false when it cannot be created.
    bool setWritablePath(const std::string& dir);

    // mkdir -p; true when the directory exists afterwards.
    static bool createDirectories(const std::string& dir);

private:
    FileUtils();
    std::shared_ptr<const ContentSource> content_;
    std::string writable_;
};

}  // namespace eng
