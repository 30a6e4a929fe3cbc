// ContentSource: where the game's pictures, sounds, fonts and data come from, by relative name
// ("TtLogo2100.png", "se/button16.mp3"). Two kinds: a folder (ContentFolder.h: the content dirs
// on a desktop, the package's assets on Android) and one zip archive (ContentArchive.h).
// Whether an entry exists is whether it can be opened: there is no separate lookup. A name that
// is absolute or has a ".." segment is refused (and logged) before any kind sees it, so no
// lookup can reach outside the content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace eng {

class ContentSource {
public:
    static constexpr size_t kWhole = std::numeric_limits<size_t>::max();

    virtual ~ContentSource() = default;

    // The entry's bytes, or its first `maxBytes`; false when it cannot be opened or read.
    bool read(const std::string& name, std::vector<uint8_t>& bytes, size_t maxBytes = kWhole) const;
    // True when the entry can be opened.
    bool contains(const std::string& name) const;
    // A file the entry can be streamed from by name (a folder's; on Android a relative name SDL
    // finds among the assets); empty for an entry inside an archive or one that is not there.
    std::string filePath(const std::string& name) const;
    // What the source is, for messages: "the folder DIR", "the archive FILE".
    virtual std::string describe() const = 0;

    // True for names that may be looked up: non-empty, relative, no ".." segment, no NUL.
    static bool isSafeName(const std::string& name);

protected:
    virtual bool readEntry(const std::string& name, std::vector<uint8_t>& bytes, size_t maxBytes) const = 0;
    virtual bool hasEntry(const std::string& name) const = 0;
    virtual std::string entryFile(const std::string&) const { return {}; }

private:
    bool allowed(const std::string& name) const;
};

}  // namespace eng
