/*
 * Runs inner actions by handing time through them: step() gives the current inner action the time
 * left and gets back what it did not use. A finished inner action is stopped, the next one (or the
 * same one again) is started on the same target, and the loop goes on with the remainder. The
 * result of step() is the time left for an enclosing action, 0 while there is still something to
 * run.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {

float totalDuration(const std::vector<Action*>& actions) {
    double sum = 0;
    for (const Action* a : actions) sum += a->getDuration();
    return float(sum);
}

// Takes its own copy because the constructor needs the list twice: first for the total duration,
// where a null would be dereferenced, then to fill actions_.
std::vector<Action*> withoutNulls(std::vector<Action*> actions) {
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    return actions;
}

}  // namespace

// -- Sequence ------------------------------------------------------------------------------------

Sequence::Sequence(std::vector<Action*> actions)
    : ActionInterval(totalDuration(withoutNulls(actions))), actions_(withoutNulls(std::move(actions))) {}

Sequence::~Sequence() {
    for (Action* a : actions_) delete a;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    if (!actions_.empty()) actions_[0]->startWithTarget(target);
}

void Sequence::stop() {
    // current_ equals the size once the last action has finished, so the range check must come
    // before the indexing.
    if (current_ < actions_.size() && actions_[current_]->getTarget()) actions_[current_]->stop();
    ActionInterval::stop();
}

double Sequence::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    double left = dt;
    while (current_ < actions_.size()) {
        Action* a = actions_[current_];
        // If the inner action uses 0.25 of a dt of 1, left becomes 0.75 and the next action gets
        // that in this same call.
        left = a->step(left);
        if (!target_) return 0;  // stopped from inside a call-back
        if (!a->isDone()) return 0;
        a->stop();
        if (++current_ < actions_.size()) actions_[current_]->startWithTarget(target_);
    }
    done_ = true;
    return left;
}

// -- Repeat --------------------------------------------------------------------------------------

Repeat::Repeat(Action* action, int times)
    : ActionInterval(action ? action->getDuration() * float(std::max(0, times)) : 0),
      inner_(action),
      times_(action ? std::max(0, times) : 0) {}

Repeat::~Repeat() { delete inner_; }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (inner_ && inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

double Repeat::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    double left = dt;
    // A null action has set times_ to 0, so inner_ is not dereferenced here and the whole dt is
    // handed back.
    while (count_ < times_) {
        left = inner_->step(left);
        // Has to come before the restart below, which would otherwise start the inner action on a
        // null target.
        if (!target_) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        if (++count_ < times_) inner_->startWithTarget(target_);
    }
    done_ = true;
    return left;
}

// -- RepeatForever -------------------------------------------------------------------------------

RepeatForever::~RepeatForever() { delete inner_; }

float RepeatForever::getDuration() const { return std::numeric_limits<float>::infinity(); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_ && inner_->getTarget()) inner_->stop();
    Action::stop();
}

double RepeatForever::step(double dt) {
    if (!inner_) return 0;
    double left = dt;
    while (true) {
        double before = left;
        left = inner_->step(left);
        if (!target_) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        inner_->startWithTarget(target_);
        // The restart comes before this check, so the inner action is ready for the next tick.
        // With a dt of 1 and an inner action of 0.25, left falls to 0.75, 0.5 and so on, and the
        // loop continues.
        if (left >= before) return 0;  // took no time: once per tick, never a busy loop
    }
}

}  // namespace eng
