// The archive kind of content: every entry inside one zip file, read with libzip (loaded at the
// first archive, engine/resources/ZipLibrary.h). This is how an app package holds its assets, and
// a run given one reads no content file beside it.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/resources/ContentSource.h"

struct zip;

namespace eng {

struct ZipLibrary;

class ContentArchive : public ContentSource {
public:
    // Null, with `error` naming the file and the reason, when it cannot be read as a zip archive.
    static std::unique_ptr<ContentArchive> open(const std::string& path, std::string& error);
    ~ContentArchive() override;
    ContentArchive(const ContentArchive&) = delete;
    ContentArchive& operator=(const ContentArchive&) = delete;

    const std::string& path() const { return path_; }
    std::string describe() const override;

protected:
    bool readEntry(const std::string& name, std::vector<uint8_t>& bytes, size_t maxBytes) const override;
    bool hasEntry(const std::string& name) const override;

private:
    ContentArchive(std::string path, struct zip* archive, const ZipLibrary& zip)
        : path_(std::move(path)), archive_(archive), zip_(zip) {}
    long long indexOf(const std::string& name) const;  // -1: no such file entry

    std::string path_;
    struct zip* archive_;
    const ZipLibrary& zip_;  // loaded at the first archive (ZipLibrary.h)
    mutable std::mutex mutex_;  // libzip's handle is not for two threads at once
};

}  // namespace eng
