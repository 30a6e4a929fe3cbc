#include "engine/store/PublishedValues.h"

namespace eng {

void PublishedValues::publishAll(const Values& all) {
    Values copy = all;  // copied outside the lock: readers wait only for the swap
    std::lock_guard<std::mutex> lock(mutex_);
    values_.swap(copy);
}

void PublishedValues::publish(const Values& all, const std::set<std::string>& changed) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& key : changed) {
        if (auto it = all.find(key); it != all.end()) values_.insert_or_assign(key, it->second);
    }
}

bool PublishedValues::read(const std::string& key, StoreType type, double& value) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end() || it->second.type != type) return false;
    value = it->second.value;
    return true;
}

}  // namespace eng
