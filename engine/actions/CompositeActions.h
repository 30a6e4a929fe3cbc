// Actions made of actions. Each owns its inner actions. Time one inner action does not need flows
// into the next in the same tick, so a delay followed by a call-back fires in the tick the delay
// ends.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/Action.h"

namespace eng {

// One after the other. Null entries are dropped.
class Sequence : public ActionInterval {
public:
    explicit Sequence(std::vector<Action*> actions);
    Sequence(std::initializer_list<Action*> actions) : Sequence(std::vector<Action*>(actions)) {}
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;

private:
    std::vector<Action*> actions_;
    std::size_t current_ = 0;
};

// The inner action `times` times in a row.
class Repeat : public ActionInterval {
public:
    Repeat(Action* action, int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;

private:
    Action* inner_;
    int times_;
    int count_ = 0;
};

// The inner action again and again; never done. An inner action that takes no time runs once
// per tick.
class RepeatForever : public Action {
public:
    explicit RepeatForever(Action* action) : inner_(action) {}
    ~RepeatForever() override;

    float getDuration() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;

private:
    Action* inner_;
};

}  // namespace eng
