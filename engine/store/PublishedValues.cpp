#include "engine/store/PublishedValues.h"

namespace eng {

void PublishedValues::publishAll(Values all) {
    std::lock_guard<std::mutex> lock(mutex_);  // made outside the lock: readers wait only for the swap
    values_.swap(all);
}

bool PublishedValues::read(const std::string& key, StoreType type, double& value) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end() || it->second.type != type) return false;
    value = it->second.value;
    return true;
}

}  // namespace eng
