// UserDefault: watching the files under the running game. When they are looked at
// (filesCheckDue), whether the store was moved, deleted or replaced (fileWasMoved) and whether it
// or its journal was cut short or overwritten (damageSeen), against the sizes of the last look
// (noteFileSize). What flush() and close() do about it stays in UserDefault.cpp.
#include <errno.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/store/StoreFiles.h"
#include "engine/store/UserDefault.h"

namespace eng {

bool UserDefault::fileWasMoved() const {
    if (!lock_.held()) return false;
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) return errno == ENOENT;
    return !lock_.covers(path_);
}

// The file is looked at through the lock's descriptor (opening it again and closing it would drop
// SQLite's locks on it), its journal by name. Neither ever gets smaller under SQLite, except the
// journal through checkpoint(), after which its size is taken again.
std::string UserDefault::damageSeen() const {
    if (!lock_.held()) return "";
    std::int64_t bytes = 0;
    if (std::string why = storefiles::damageSeen(lock_.descriptor(), fileBytes_, bytes); !why.empty()) return why;
    struct stat st {};
    const std::string journal = path_ + "-wal";
    if (::stat(journal.c_str(), &st) != 0) {
        if (walBytes_ > 0 && errno == ENOENT) return "its -wal journal is gone";
    } else if (st.st_size < walBytes_) {
        return "its -wal journal was cut from " + std::to_string(walBytes_) + " to " + std::to_string(st.st_size) +
               " bytes";
    }
    return "";
}

// After a commit or a checkpoint: the sizes the next look compares with.
void UserDefault::noteFileSize() {
    struct stat st {};
    if (lock_.held() && ::fstat(lock_.descriptor(), &st) == 0) fileBytes_ = st.st_size;
    walBytes_ = ::stat((path_ + "-wal").c_str(), &st) == 0 ? st.st_size : 0;
}

// Looking at the files costs more system calls than the flush's own commit, so it is done at the
// moments a change from outside is likely and would cost the most: the first flush after an open
// and after a checkpoint (the game went to the background, where a player's files may be moved,
// restored or damaged by another program), and otherwise at most once a second. A change between
// two looks finds the run writing through its open file for at most that second: the data goes to
// the file as it was opened (moved with it, never lost or mixed into another), and the next look
// goes on in a new store with every value of the run, as it would have at once.
bool UserDefault::filesCheckDue() {
    constexpr auto kInterval = std::chrono::seconds(1);
    const auto now = std::chrono::steady_clock::now();
    if (!filesCheckDue_ && now - filesCheckedAt_ < kInterval) return false;
    filesCheckDue_ = false;
    filesCheckedAt_ = now;
    return true;
}

}  // namespace eng
