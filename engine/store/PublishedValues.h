// PublishedValues: the store's values as the last flush left them, for threads other than the
// engine's (the host reads keys at any time, from any thread). The store publishes each flush's
// changes under one lock, so a reader never races the engine's writes and sees whole groups of
// writes: the game flushes at the end of each operation, never in the middle of one.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/store/StoredValue.h"

namespace eng {

struct TypedValue {
    StoreType type;
    double value;
};

class PublishedValues {
public:
    using Values = std::map<std::string, TypedValue>;

    // Everything at once (a store opened or closed).
    void publishAll(Values all);
    // One flush's changes under one lock: `at(i)` for i < count gives (key, value).
    template <class At>
    void publish(std::size_t count, const At& at) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (std::size_t i = 0; i < count; ++i) {
            const auto [key, value] = at(i);
            if (auto it = values_.find(key); it != values_.end()) it->second = value;
            else values_.emplace(key, value);
        }
    }
    // Any thread: false when the key is absent or holds another type.
    bool read(const std::string& key, StoreType type, double& value) const;

private:
    mutable std::mutex mutex_;
    Values values_;
};

}  // namespace eng
