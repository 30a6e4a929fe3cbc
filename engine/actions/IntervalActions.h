// Actions spread over a duration: moves, jumps, scales, turns, fades and delays. Each takes the
// node's value at its start and reaches its end value exactly on the tick it ends.
#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "engine/math/Geometry.h"

namespace eng {

class MoveTo : public ActionInterval {
public:
    MoveTo(float duration, Vec2 position) : ActionInterval(duration), end_(position) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_, end_;
};

class MoveBy : public ActionInterval {
public:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_, delta_;
};

// Moves to `position` in `jumps` arcs of `height` points.
class JumpTo : public ActionInterval {
public:
    JumpTo(float duration, Vec2 position, float height, int jumps)
        : ActionInterval(duration), end_(position), height_(height), jumps_(jumps) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_, end_;
    float height_;
    int jumps_;
};

class ScaleTo : public ActionInterval {
public:
    ScaleTo(float duration, float scale) : ScaleTo(duration, scale, scale) {}
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

// Turns the shorter way round to `degrees` (clockwise positive); the end angle may differ from
// `degrees` by whole turns.
class RotateTo : public ActionInterval {
public:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float start_ = 0, diff_ = 0, end_;
};

class FadeTo : public ActionInterval {
public:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t start_ = 255, end_;
};

class DelayTime : public ActionInterval {
public:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace eng
