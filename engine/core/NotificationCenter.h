// Named notifications between scenes. postNotification calls every observer of the name at once,
// in order of registration. Observers are keyed by (owner, name): registering the same pair again
// keeps the first. An owner removes its observers in its destructor.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class NotificationCenter {
public:
    static NotificationCenter& instance();

    void addObserver(void* owner, const std::string& name, std::function<void()> fn);
    void removeObserver(void* owner, const std::string& name);
    void removeAllObservers(void* owner);
    void removeEverything();  // tests
    // Observers added while a post runs are called from the next post on; those removed while it
    // runs are not called any more.
    void postNotification(const std::string& name);
    size_t observerCount(const std::string& name) const;

private:
    struct Observer {
        void* owner;
        std::string name;
        std::function<void()> fn;
        bool removed = false;
    };
    using ObserverPtr = std::shared_ptr<Observer>;

    void removeIf(const std::function<bool(const Observer&)>& match);

    std::vector<ObserverPtr> observers_;
};

}  // namespace eng
