/*
 * Runs per-frame updates and keyed timers for nodes, skipping targets that are not running. A step
 * calls the frame updates first, then the timers, grouped by target; index_ finds a target's group
 * by its pointer. Callbacks may schedule and unschedule during a step, so removal only marks
 * entries and compact() erases them once no step is running. Targets are raw pointers:
 * unscheduleAll must run before a node is freed, and Node's destructor sees to that.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/math/TickTime.h"

namespace eng {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// -- Frame updates -------------------------------------------------------------------------------

void Scheduler::scheduleUpdate(Node* target) {
    if (!target || isUpdateScheduled(target)) return;
    // An entry added during pass 7 is stamped 7 and first runs in pass 8. Outside a step the stamp
    // is -1, so the next pass takes it. Timers are stamped the same way.
    updates_.push_back({target, updating_ ? pass_ : -1});
}

void Scheduler::unscheduleUpdate(Node* target) {
    bool found = false;
    for (UpdateEntry& u : updates_)
        if (u.target == target) {
            u.target = nullptr;  // compacted after the step
            found = true;
        }
    if (found) compact();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return std::any_of(updates_.begin(), updates_.end(), [&](const UpdateEntry& u) { return u.target == target; });
}

// -- Timers --------------------------------------------------------------------------------------

Scheduler::Timers* Scheduler::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void Scheduler::add(Node* target, const std::string& key, TimerFn fn, double interval, bool once) {
    if (!target || !fn) return;
    unschedule(target, key);
    // Looked up after the unschedule, which may have dropped the whole group if this key was its
    // last timer.
    Timers* timers = find(target);
    if (!timers) {
        // Groups are held by pointer, so the addresses kept in index_ stay valid when timers_
        // grows.
        timers_.push_back(std::make_unique<Timers>(Timers{target, {}}));
        timers = timers_.back().get();
        index_[target] = timers;
    }
    auto timer = std::make_shared<Timer>(
        Timer{key, std::move(fn), std::max(0.0, interval), 0, once, false, updating_ ? pass_ : -1});
    timers->timers.push_back(std::move(timer));
}

void Scheduler::schedule(Node* target, const std::string& key, TimerFn fn, double interval) {
    add(target, key, std::move(fn), interval, false);
}

void Scheduler::scheduleOnce(Node* target, const std::string& key, TimerFn fn, double delay) {
    add(target, key, std::move(fn), delay, true);
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    Timers* timers = find(target);
    if (!timers) return;
    bool found = false;
    for (TimerPtr& t : timers->timers)
        if (!t->dead && t->key == key) found = t->dead = true;
    if (found) compact();
}

void Scheduler::unscheduleAll(Node* target) {
    unscheduleUpdate(target);
    Timers* timers = find(target);
    if (!timers) return;
    for (TimerPtr& t : timers->timers) t->dead = true;
    // The target may be destroyed before the step ends: forget it now.
    index_.erase(target);
    // A null target makes a running step leave this group, and a new node at the same address gets
    // a group of its own.
    timers->target = nullptr;
    compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    const Timers* timers = find(target);
    return timers && std::any_of(timers->timers.begin(), timers->timers.end(),
                                 [&](const TimerPtr& t) { return !t->dead && t->key == key; });
}

// -- The step ------------------------------------------------------------------------------------

void Scheduler::update(double dt) {
    ++pass_;
    updating_ = true;
    // By index throughout: call-backs append (skipped this pass) and remove (marked) freely.
    for (size_t i = 0; i < updates_.size(); ++i) {
        // A copy, because the callback may append to updates_ and move its storage.
        UpdateEntry u = updates_[i];
        if (!u.target || u.bornPass == pass_ || !u.target->isRunning()) continue;
        u.target->update(float(dt));
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timers* timers = timers_[i].get();
        for (size_t j = 0; j < timers->timers.size(); ++j) {
            // Checked before each timer, since the previous callback may have unscheduled the
            // target or taken it out of the running scene.
            if (!timers->target || !timers->target->isRunning()) break;
            TimerPtr timer = timers->timers[j];  // kept alive while its call-back runs
            if (timer->dead || timer->bornPass == pass_) continue;
            timer->elapsed += dt;
            if (timer->interval == 0 && !timer->once) {
                timer->fn(float(dt));
                continue;
            }
            if (!timeReached(timer->elapsed, timer->interval)) continue;
            double elapsed = timer->elapsed;
            // With interval 1 and elapsed 1.2, the callback gets 1.2 and 0.2 carries over, so late
            // ticks don't add up to drift. A timer fires at most once per step, however large dt
            // is.
            timer->elapsed = std::max(0.0, timer->elapsed - timer->interval);
            // Marked before the call, so the callback can schedule the same key again and the new
            // timer survives.
            if (timer->once) timer->dead = true;
            timer->fn(float(elapsed));
        }
    }
    updating_ = false;
    compact();
}

void Scheduler::compact() {
    if (updating_) return;
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& u) { return !u.target; }),
                   updates_.end());
    for (auto& timers : timers_) {
        auto& list = timers->timers;
        list.erase(std::remove_if(list.begin(), list.end(), [](const TimerPtr& t) { return t->dead; }), list.end());
        // A group whose last timer is gone leaves the index here, and the null target lets the
        // erase below free it.
        if (list.empty() && timers->target) {
            index_.erase(timers->target);
            timers->target = nullptr;
        }
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const std::unique_ptr<Timers>& t) { return !t->target; }),
                  timers_.end());
}

void Scheduler::removeAll() {
    updates_.clear();
    timers_.clear();
    index_.clear();
}

}  // namespace eng
