/*
 * Keeps the clock of timed actions and the one-shot rule of instant ones; once done, step() hands
 * back all of dt.
 */
#include "engine/core/Action.h"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
    done_ = false;
}

void Action::stop() { target_ = nullptr; }

ActionInterval::ActionInterval(float duration) : duration_(std::max(0.0f, duration)) {}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

double ActionInterval::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    bool reached = timeReached(elapsed_, duration_);
    double progress = reached || duration_ <= 0 ? 1.0 : elapsed_ / duration_;
    done_ = reached;
    update(float(progress));
    // With duration 0.5, elapsed 0.25 and dt 0.5, elapsed becomes 0.75, update gets 1 and 0.25 is
    // returned.
    return reached ? std::max(0.0, elapsed_ - duration_) : 0.0;
}

double ActionInstant::step(double dt) {
    if (done_) return dt;
    done_ = true;
    execute();
    return dt;
}

}  // namespace eng
