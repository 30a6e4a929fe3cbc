/*
 * Keeps one flat list of callbacks in order of registration and runs those whose name matches a
 * post, synchronously in the caller. The removal methods all go through removeIf, which both marks
 * an observer and takes it off the list. The mark matters to a post in progress, which works from
 * its own copy of the matching entries.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace eng {

// Never destroyed: observers may unregister from static destructors.
NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(void* owner, const std::string& name, std::function<void()> fn) {
    // An empty function is dropped here, since calling one in a post would throw.
    if (!fn) return;
    for (const ObserverPtr& o : observers_)
        if (o->owner == owner && o->name == name) return;
    observers_.push_back(std::make_shared<Observer>(Observer{owner, name, std::move(fn)}));
}

void NotificationCenter::removeIf(const std::function<bool(const Observer&)>& match) {
    auto it = std::remove_if(observers_.begin(), observers_.end(), [&](const ObserverPtr& o) {
        if (!match(*o)) return false;
        o->removed = true;
        return true;
    });
    observers_.erase(it, observers_.end());
}

void NotificationCenter::removeObserver(void* owner, const std::string& name) {
    removeIf([&](const Observer& o) { return o.owner == owner && o.name == name; });
}

void NotificationCenter::removeAllObservers(void* owner) {
    removeIf([&](const Observer& o) { return o.owner == owner; });
}

void NotificationCenter::removeEverything() {
    removeIf([](const Observer&) { return true; });
}

// If A, B and C are registered and A removes C and adds D, then B still runs, C is skipped by its
// mark, and D waits for the next post.
void NotificationCenter::postNotification(const std::string& name) {
    std::vector<ObserverPtr> called;
    for (const ObserverPtr& o : observers_)
        if (o->name == name) called.push_back(o);
    // Each observer is kept alive by `called` while it runs, even if it removes itself.
    for (const ObserverPtr& o : called)
        if (!o->removed) o->fn();
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return size_t(std::count_if(observers_.begin(), observers_.end(), [&](const ObserverPtr& o) { return o->name == name; }));
}

}  // namespace eng
