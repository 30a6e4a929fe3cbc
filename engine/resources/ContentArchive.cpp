#include "engine/resources/ContentArchive.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/resources/ZipLibrary.h"

namespace eng {
namespace {
constexpr const char* kTag = "ContentArchive";
// Far above any picture, sound or font the game has; an entry stating more is damaged or hostile,
// and reading it would first allocate what it states.
constexpr zip_uint64_t kMaxEntryBytes = 256ull << 20;

std::string zipMessage(const ZipLibrary& z, int code) {
    zip_error_t error;
    z.errorInitWithCode(&error, code);
    std::string text = z.errorStrerror(&error);
    z.errorFini(&error);
    return text;
}
}  // namespace

std::unique_ptr<ContentArchive> ContentArchive::open(const std::string& path, std::string& error) {
    std::string why;
    const ZipLibrary* z = zipLibrary(why);
    if (z == nullptr) {
        error = "cannot read the content archive " + path + ": " + why;
        return nullptr;
    }
    int code = 0;
    zip_t* archive = z->open(path.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        error = "cannot read the content archive " + path + ": " + zipMessage(*z, code);
        return nullptr;
    }
    return std::unique_ptr<ContentArchive>(new ContentArchive(path, archive, *z));
}

ContentArchive::~ContentArchive() { zip_.discard(archive_); }

std::string ContentArchive::describe() const { return "the archive " + path_; }

long long ContentArchive::indexOf(const std::string& name) const {
    if (name.back() == '/') return -1;  // a folder entry is no content
    return zip_.nameLocate(archive_, name.c_str(), 0);
}

bool ContentArchive::hasEntry(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return indexOf(name) >= 0;
}

bool ContentArchive::readEntry(const std::string& name, std::vector<uint8_t>& bytes, size_t maxBytes) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const long long index = indexOf(name);
    if (index < 0) return false;
    zip_stat_t st;
    zip_.statInit(&st);
    if (zip_.statIndex(archive_, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
    if (st.size > kMaxEntryBytes) {
        logWarn(kTag, "%s in %s states %llu bytes, more than an entry may hold: not read", name.c_str(), path_.c_str(),
                (unsigned long long)st.size);
        return false;
    }
    zip_file_t* file = zip_.fopenIndex(archive_, zip_uint64_t(index), 0);
    if (file == nullptr) {
        logWarn(kTag, "cannot open %s in %s: %s", name.c_str(), path_.c_str(), zip_.strerror(archive_));
        return false;
    }
    // Reading on to the end of the data is where libzip checks the CRC.
    const zip_uint64_t wanted = std::min<zip_uint64_t>(st.size, maxBytes);
    bytes.resize(size_t(wanted));
    zip_int64_t got = wanted == 0 ? 0 : zip_.fread(file, bytes.data(), wanted);
    bool good = got == zip_int64_t(wanted);
    if (good && wanted == st.size) {
        uint8_t extra;
        good = zip_.fread(file, &extra, 1) == 0;  // the end of the data, where libzip checks its CRC
    }
    if (!good) logWarn(kTag, "cannot read %s in %s: %s", name.c_str(), path_.c_str(), zip_.fileStrerror(file));
    zip_.fclose(file);
    if (!good) bytes.clear();
    return good;
}

}  // namespace eng
