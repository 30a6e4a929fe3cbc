/*
 * Opens game content by name as an SDL_RWops, whether it is a plain file or an entry inside an
 * archive. A name with a path of its own goes straight to SDL; any other is read whole into shared
 * memory and served through a small set of read-only callbacks. Readers of the same entry share
 * its bytes but each has its own position. It also gives ContentFolder a file reader built on SDL.
 */
#include "engine/backends/sdl/SdlContent.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/resources/ContentFolder.h"
#include "engine/resources/FileUtils.h"

namespace eng::sdl {
namespace {

using SharedBytes = std::shared_ptr<const std::vector<uint8_t>>;

// An archive entry stays in memory while a RWops holds it: a font opened at ten sizes is
// inflated once and kept once.
SharedBytes sharedEntry(const ContentSource& content, const std::string& name) {
    static std::mutex mutex;
    // Weak pointers let the map find bytes still in use without keeping them alive. The source's
    // description is part of the key, so equal names in two sources stay apart.
    static std::map<std::pair<std::string, std::string>, std::weak_ptr<const std::vector<uint8_t>>> open;
    std::lock_guard<std::mutex> lock(mutex);
    std::erase_if(open, [](const auto& entry) { return entry.second.expired(); });
    const auto key = std::make_pair(content.describe(), name);
    // Looking up with [] adds an empty slot on a miss; a failed read removes it again below.
    if (SharedBytes kept = open[key].lock()) return kept;
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    if (!content.read(name, *bytes)) {
        open.erase(key);
        return nullptr;
    }
    open[key] = bytes;
    return bytes;
}

// A read-only RWops over shared bytes, which it lets go when closed.
struct MemoryEntry {
    SharedBytes bytes;
    Sint64 at = 0;
};

MemoryEntry* entryOf(SDL_RWops* rw) { return static_cast<MemoryEntry*>(rw->hidden.unknown.data1); }

Sint64 entrySize(SDL_RWops* rw) { return Sint64(entryOf(rw)->bytes->size()); }

Sint64 entrySeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryEntry* e = entryOf(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? e->at : Sint64(e->bytes->size());
    const Sint64 to = base + offset;
    if (to < 0) return SDL_SetError("seek before the start of a content entry");
    // Seeking past the end stops at the end: in 100 bytes, 20 on from 90 gives 100. This keeps the
    // position within 0..size, which entryRead() relies on for its unsigned subtraction.
    e->at = std::min(to, Sint64(e->bytes->size()));
    return e->at;
}

size_t entryRead(SDL_RWops* rw, void* out, size_t size, size_t count) {
    MemoryEntry* e = entryOf(rw);
    if (size == 0) return 0;
    const size_t left = e->bytes->size() - size_t(e->at);
    // Only whole items are read: with 10 bytes left, 5 items of 4 bytes give 2 items, and 2 bytes
    // remain unread.
    const size_t whole = std::min(count, left / size);
    SDL_memcpy(out, e->bytes->data() + e->at, whole * size);
    e->at += Sint64(whole * size);
    return whole;
}

size_t entryWrite(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("content is read-only");
    return 0;
}

int entryClose(SDL_RWops* rw) {
    // Drops this reader's share; the bytes go with the last one.
    delete entryOf(rw);
    SDL_FreeRW(rw);
    return 0;
}

SDL_RWops* rwOver(SharedBytes bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return nullptr;
    rw->size = entrySize;
    rw->seek = entrySeek;
    rw->read = entryRead;
    rw->write = entryWrite;
    rw->close = entryClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = new MemoryEntry{std::move(bytes)};
    return rw;
}

class SdlFileReader : public FileReader {
public:
    bool read(const std::string& path, std::vector<uint8_t>& bytes, size_t maxBytes) const override {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (rw == nullptr) return false;
        uint8_t chunk[64 * 1024];
        // The limit covers what `bytes` already held, since data is appended: from empty, a limit
        // of 100000 reads at most 65536 and then 34464.
        while (bytes.size() < maxBytes) {
            const size_t got = SDL_RWread(rw, chunk, 1, std::min(sizeof chunk, maxBytes - bytes.size()));
            if (got == 0) break;
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
        SDL_RWclose(rw);
        return true;
    }
    bool canOpen(const std::string& path) const override {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (rw != nullptr) SDL_RWclose(rw);
        return rw != nullptr;
    }
};

}  // namespace

SDL_RWops* openContent(const std::string& name) {
    const std::shared_ptr<const ContentSource> content = FileUtils::instance().contentSource();
    if (const std::string path = content->filePath(name); !path.empty()) return SDL_RWFromFile(path.c_str(), "rb");
    if (!ContentSource::isSafeName(name)) return nullptr;  // filePath has logged the refusal
    SharedBytes bytes = sharedEntry(*content, name);
    return bytes ? rwOver(std::move(bytes)) : nullptr;
}

void useSdlFileReader() {
    // Static because ContentFolder is given only a pointer, so the reader has to outlive this
    // call.
    static const SdlFileReader reader;
    ContentFolder::setFileReader(&reader);
}

}  // namespace eng::sdl
