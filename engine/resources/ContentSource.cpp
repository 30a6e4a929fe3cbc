/*
 * Each public lookup checks the name first and calls the virtual hook only when it passed, so a
 * refused name ends as false or an empty path.
 */
#include "engine/resources/ContentSource.h"

#include "engine/platform/Log.h"

namespace eng {

bool ContentSource::isSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    // Whole segments are compared: in "a/../b" the one from 2 to 4 is ".." and refuses the name,
    // while "a..b" is a single segment and passes.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool ContentSource::allowed(const std::string& name) const {
    if (isSafeName(name)) return true;
    logError("Content", "refused content name \"%s\": names must be relative and stay inside the content",
             name.c_str());
    return false;
}

bool ContentSource::read(const std::string& name, std::vector<uint8_t>& bytes, size_t maxBytes) const {
    bytes.clear();
    return allowed(name) && readEntry(name, bytes, maxBytes);
}

bool ContentSource::contains(const std::string& name) const { return allowed(name) && hasEntry(name); }

std::string ContentSource::filePath(const std::string& name) const { return allowed(name) ? entryFile(name) : std::string(); }

}  // namespace eng
