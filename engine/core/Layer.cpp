/*
 * Keeps a layer's touch and back-key registrations in step with its settings and with whether it
 * is running. The setters store their value at once but go to the dispatchers only while the layer
 * runs; onEnter then registers from the stored flags. onExit and the destructor unregister without
 * looking at the flags.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace eng {

namespace {
TouchDispatcher& touches() { return *Director::instance().getTouchDispatcher(); }
KeypadDispatcher& keypad() { return *Director::instance().getKeypadDispatcher(); }
}  // namespace

Layer::Layer() { setContentSize(Director::instance().getWinSize()); }

Layer::~Layer() {
    touches().removeDelegate(this);
    keypad().removeDelegate(this);
}

void Layer::registerTouch() { touches().addTargetedDelegate(this, touchPriority_, swallows_); }

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) registerTouch();
    else touches().removeDelegate(this);
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (touchEnabled_ && isRunning()) touches().setPriority(this, priority);
}

void Layer::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    // Registers again because the swallow flag reaches the dispatcher only as an argument of the
    // registration.
    if (touchEnabled_ && isRunning()) registerTouch();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) keypad().addDelegate(this);
    else keypad().removeDelegate(this);
}

bool Layer::onTouchBegan(Touch& touch) {
    (void)touch;
    return false;
}

void Layer::onEnter() {
    Node::onEnter();
    if (touchEnabled_) registerTouch();
    if (keypadEnabled_) keypad().addDelegate(this);
}

void Layer::onExit() {
    // Input is cut before the base marks the layer and its children as not running.
    touches().removeDelegate(this);
    keypad().removeDelegate(this);
    Node::onExit();
}

}  // namespace eng
