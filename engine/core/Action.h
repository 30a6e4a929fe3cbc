// Action: the base every action implements, and its two kinds (spread over time, at once). It is
// part of the core with the ActionManager that runs it for the nodes; the actions themselves
// (moves, fades, sequences, ...) are built on it in engine/actions.
//
// Time is kept in double precision. An action advances only in the action step of a tick (step 2
// of Director::mainLoop) by that tick's full dt; `step` returns the part of dt the action did not
// need once it is done, so that composites hand the overshoot to what follows in the same tick.
#pragma once

#include "engine/math/TickTime.h"

namespace eng {

class Node;

class Action {
public:
    Action() = default;
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // The node the action runs on; null once it has stopped.
    Node* getTarget() const { return target_; }

    // Called when the action begins on `target` (and again each time a Repeat restarts it).
    virtual void startWithTarget(Node* target);
    // Called once when the action finishes or is stopped; it must not touch the target afterwards.
    virtual void stop();
    virtual bool isDone() const { return done_; }
    // Advances by dt seconds. Returns the time left over once the action is done, 0 while running.
    virtual double step(double dt) = 0;
    // Seconds the action takes: 0 for instant actions, infinite for RepeatForever.
    virtual float getDuration() const { return 0; }

protected:
    Node* target_ = nullptr;
    bool done_ = false;

private:
    int tag_ = -1;
    friend class ActionManager;
    long long bornPass_ = -1;  // the action pass it was added during, or -1
};

// An action spread over `duration` seconds. Subclasses implement update(progress) with progress
// running from 0 to exactly 1 on the tick it ends.
class ActionInterval : public Action {
public:
    explicit ActionInterval(float duration);

    float getDuration() const override { return float(duration_); }
    double getElapsed() const { return elapsed_; }

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    virtual void update(float progress) { (void)progress; }

protected:
    double duration_;
    double elapsed_ = 0;
};

// An action that happens at once, in the first step it gets; it uses none of that step's time.
class ActionInstant : public Action {
public:
    double step(double dt) override;

protected:
    virtual void execute() = 0;
};

}  // namespace eng
