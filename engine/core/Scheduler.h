// Per-frame updates and keyed timers of nodes (step 3 of the tick). Nodes that are not running
// stand still. Updates run first, in order of scheduling; then timers, per node in the order the
// node first got a timer.
//
// A timer with interval 0 runs every tick with that tick's dt. Otherwise it accumulates dt and
// fires once its time reaches the interval (within 1e-9), then subtracts the interval: at most
// once per tick. A once-timer fires in the first tick its delay has accumulated, then is gone.
// Anything may be scheduled or unscheduled inside a call-back; what is scheduled during step 3
// starts counting in the next tick.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    using TimerFn = std::function<void(float dt)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // Scheduling a key again replaces the timer.
    void schedule(Node* target, const std::string& key, TimerFn fn, double interval);
    void scheduleOnce(Node* target, const std::string& key, TimerFn fn, double delay);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);  // its timers and its update
    bool isScheduled(const Node* target, const std::string& key) const;

    void update(double dt);
    void removeAll();

private:
    struct Timer {
        std::string key;
        TimerFn fn;
        double interval;
        double elapsed = 0;
        bool once;
        bool dead = false;
        long long bornPass;
    };
    using TimerPtr = std::shared_ptr<Timer>;
    struct Timers {
        Node* target;
        std::vector<TimerPtr> timers;
    };
    struct UpdateEntry {
        Node* target;
        long long bornPass;
    };

    void add(Node* target, const std::string& key, TimerFn fn, double interval, bool once);
    Timers* find(const Node* target) const;
    void compact();

    std::vector<UpdateEntry> updates_;  // target null where removed during a step
    std::vector<std::unique_ptr<Timers>> timers_;
    std::unordered_map<const Node*, Timers*> index_;
    long long pass_ = 0;
    bool updating_ = false;
};

}  // namespace eng
