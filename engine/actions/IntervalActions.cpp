/*
 * Each action reads the node's current value in startWithTarget() and sets a new one in update(t),
 * where t is the share of the duration that has passed. Values are computed from the start value
 * and t, not added up tick by tick, so the length of the ticks does not change the path.
 */
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/core/Node.h"

namespace eng {

namespace {
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // Sets end_ itself at the end, because a + (b - a) can differ from b by a rounding error.
    if (target_) target_->setPosition(t >= 1 ? end_ : lerp(start_, end_, t));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    if (!target_) return;
    if (t >= 1) return target_->setPosition(end_);
    // Each jump is a parabola over its share of the time, peaking at `height`.
    float frac = std::fmod(t * float(jumps_), 1.0f);
    // With two jumps, t = 0.25 gives frac 0.5 and a lift of exactly height_; at t = 0.5 frac is 0
    // and the node is back on the straight line.
    float lift = height_ * 4 * frac * (1 - frac);
    Vec2 p = lerp(start_, end_, t);
    target_->setPosition(p.x, p.y + lift);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // From 350 to 10 the difference is -340, which becomes +20, so the node ends at 370. A half
    // turn of exactly 180 keeps its sign.
    float diff = std::fmod(end_ - start_, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    diff_ = diff;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // Blended as floats and rounded to nearest: halfway from 255 to 0 is 127.5, which becomes 128.
    if (target_) target_->setOpacity(uint8_t(std::lround(lerp(float(start_), float(end_), t))));
}

}  // namespace eng
