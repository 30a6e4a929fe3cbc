// Targeted single-touch dispatch.
//
// A touch's began is offered to the registered delegates in ascending priority; among equal
// priorities the later registered goes first. A delegate that returns true claims the touch and
// gets its moves and its end or cancel; a claiming delegate that swallows ends the offer.
// Delegates may be added or removed inside any handler: a removed delegate gets nothing more, an
// added one takes part from the next touch on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Touch.h"

namespace eng {

class TouchDelegate {
public:
    virtual ~TouchDelegate();
    virtual bool onTouchBegan(Touch& touch) = 0;
    virtual void onTouchMoved(Touch& touch) { (void)touch; }
    virtual void onTouchEnded(Touch& touch) { (void)touch; }
    virtual void onTouchCancelled(Touch& touch) { (void)touch; }
};

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Registering a delegate again updates its priority and swallow flag.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(TouchDelegate* delegate, int priority);
    bool isRegistered(const TouchDelegate* delegate) const;

    // While off (the director turns it off during a transition) every event is dropped.
    void setDispatchEvents(bool on) { dispatching_ = on; }
    bool isDispatchingEvents() const { return dispatching_; }

    // Fed by the backends and the driver, in window points. A began while a touch is down
    // cancels the old touch first.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();

    bool isTouchDown() const { return down_; }

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        uint64_t order;
        bool removed = false;
    };
    using HandlerPtr = std::shared_ptr<Handler>;

    void sortHandlers();
    void finishTouch(bool cancelled);

    std::vector<HandlerPtr> handlers_;  // in offer order
    std::vector<HandlerPtr> claimers_;  // of the current touch, in the order they claimed
    uint64_t nextOrder_ = 0;
    Touch touch_;
    bool down_ = false;
    bool dispatching_ = true;
};

}  // namespace eng
