/*
 * Moves a store out of the way in a fixed order: resolve the link, refuse what is not a store
 * file, accept a missing one, lock, then rename. A refusal returns early with ok still false and
 * error filled.
 */
#include "desktop/new_game.h"

#include "engine/store/StoreFiles.h"
#include "engine/store/StoreLock.h"

namespace desktop {

MovedStore moveStoreAside(const std::string& requested) {
    namespace files = eng::storefiles;
    MovedStore out;
    const std::string path = files::linkTarget(requested);
    if (const std::string why = files::notOurs(requested, path); !why.empty()) {
        out.error = why + "; it is left alone";
        return out;
    }
    // Success with an empty target, before any lock is taken.
    if (files::pathKind(path) == files::PathKind::Missing) {
        out.ok = true;
        return out;
    }
    // The lock before the move: the files of a game another program is playing stay where they are.
    eng::StoreLock lock;
    switch (lock.take(path)) {
        case eng::StoreLock::Result::Taken: break;
        case eng::StoreLock::Result::Held:
            out.error = "the store " + path + " is in use by " + lock.holder() + "; nothing of it moved";
            return out;
        case eng::StoreLock::Result::CannotOpen:
        case eng::StoreLock::Result::Failed:
            out.error = "cannot lock the store " + path + " (" + lock.error() + "); nothing of it moved";
            return out;
    }
    // lock is still in scope here, so it is held across the whole rename.
    out.ok = files::moveStoreAside(path, "saved", out.target, out.error);
    return out;
}

}  // namespace desktop
