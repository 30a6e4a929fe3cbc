// The folder kind of content: entries are files under one or more directories, searched in order.
#pragma once

#include <string>
#include <vector>

#include "engine/resources/ContentSource.h"

namespace eng {

// How a folder's files are opened. The engine's own reader uses the system's file calls; on
// Android the SDL backend installs SDL's, which also finds the package's assets by relative name
// (they are no files).
class FileReader {
public:
    virtual ~FileReader() = default;
    // False when `path` cannot be opened as a regular file or read.
    virtual bool read(const std::string& path, std::vector<uint8_t>& bytes, size_t maxBytes) const = 0;
    virtual bool canOpen(const std::string& path) const = 0;
};

class ContentFolder : public ContentSource {
public:
    // Each dir is a prefix with a '/' appended where missing; "" stands for names as they are
    // (relative to the working directory, or on Android the package's assets).
    explicit ContentFolder(std::vector<std::string> dirs);
    const std::vector<std::string>& dirs() const { return dirs_; }
    std::string describe() const override;

    // The reader every folder uses from now on; null restores the engine's own.
    static void setFileReader(const FileReader* reader);

protected:
    bool readEntry(const std::string& name, std::vector<uint8_t>& bytes, size_t maxBytes) const override;
    bool hasEntry(const std::string& name) const override;
    std::string entryFile(const std::string& name) const override;

private:
    std::vector<std::string> dirs_;
};

}  // namespace eng
