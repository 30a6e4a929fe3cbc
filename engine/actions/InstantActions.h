// Actions that happen at once: call-backs, placing, showing and hiding.
#pragma once

#include <functional>

#include "engine/core/Action.h"
#include "engine/math/Geometry.h"

namespace eng {

class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

protected:
    void execute() override;

private:
    std::function<void()> fn_;
};

// The call-back gets the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}

protected:
    void execute() override;

private:
    std::function<void(Node*)> fn_;
};

// The call-back gets the node and the data given here.
class CallFuncND : public ActionInstant {
public:
    CallFuncND(std::function<void(Node*, void*)> fn, void* data) : fn_(std::move(fn)), data_(data) {}

protected:
    void execute() override;

private:
    std::function<void(Node*, void*)> fn_;
    void* data_;
};

class Place : public ActionInstant {
public:
    explicit Place(Vec2 position) : position_(position) {}

protected:
    void execute() override;

private:
    Vec2 position_;
};

class Show : public ActionInstant {
protected:
    void execute() override;
};

class Hide : public ActionInstant {
protected:
    void execute() override;
};

}  // namespace eng
