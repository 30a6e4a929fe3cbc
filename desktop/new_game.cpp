/*
 * Moves a store to a free, time-stamped name, the database first and its companion files after it.
 * If a companion cannot follow, the database is renamed back and the call fails with the reason.
 */
#include "desktop/new_game.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace desktop {

namespace {

// Uses lstat so that a symbolic link counts as present even when what it points to is gone.
bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

std::string stamp(std::time_t now) {
    std::tm t{};
    localtime_r(&now, &t);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

}  // namespace

MovedStore moveStoreAside(const std::string& path, std::time_t now) {
    MovedStore out;
    if (!exists(path)) {
        out.ok = true;
        return out;
    }
    const std::string base = path + ".saved-" + stamp(now);
    std::string target = base;
    // rename would silently replace a file at the target, so a free name is sought first: the
    // base, then base-1, base-2 and so on.
    for (int n = 1; exists(target) || exists(target + "-wal"); ++n) target = base + "-" + std::to_string(n);
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        out.error = "cannot move " + path + " to " + target + ": " + std::strerror(errno);
        return out;
    }
    // The journal belongs with its database; left behind it would be replayed into the new store.
    for (const char* suffix : kCompanions) {
        const std::string from = path + suffix;
        if (exists(from) && std::rename(from.c_str(), (target + suffix).c_str()) != 0) {
            // Put the database back rather than split it from its journal.
            const int saved = errno;
            for (const char* undo : kCompanions)
                if (exists(target + undo)) std::rename((target + undo).c_str(), (path + undo).c_str());
            std::rename(target.c_str(), path.c_str());
            // Uses the errno kept from the failed move, because the renames just above may have
            // changed it.
            out.error = "cannot move " + from + ": " + std::strerror(saved);
            return out;
        }
    }
    out.ok = true;
    out.target = target;
    return out;
}

}  // namespace desktop
