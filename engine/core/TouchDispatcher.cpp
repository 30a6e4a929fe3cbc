/*
 * Routes one touch at a time to the registered delegates. touchBegan offers it along handlers_ and
 * collects those that accept in claimers_; moves and the end or cancel go to these alone. Both
 * lists share the same Handler objects, so the removed flag set in one place is seen by every loop
 * that runs over a copy.
 */
#include "engine/core/TouchDispatcher.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace eng {

// A delegate destroyed while registered must never be called again.
TouchDelegate::~TouchDelegate() { Director::instance().getTouchDispatcher()->removeDelegate(this); }

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

// Ascending priority, then descending order: handlers with (priority, order) of (1, 0), (0, 1),
// (1, 2) end up as (0, 1), (1, 2), (1, 0).
void TouchDispatcher::sortHandlers() {
    std::stable_sort(handlers_.begin(), handlers_.end(), [](const HandlerPtr& a, const HandlerPtr& b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->order > b->order;  // the later registered first
    });
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate) return;
    for (HandlerPtr& h : handlers_)
        if (h->delegate == delegate) {
            // A second registration keeps the old order value, so the delegate does not move ahead
            // of its equals.
            h->priority = priority;
            h->swallows = swallows;
            return sortHandlers();
        }
    handlers_.push_back(std::make_shared<Handler>(Handler{delegate, priority, swallows, nextOrder_++}));
    sortHandlers();
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    auto match = [&](const HandlerPtr& h) {
        if (h->delegate != delegate) return false;
        h->removed = true;  // a dispatch holding it skips it from now on
        return true;
    };
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), match), handlers_.end());
    claimers_.erase(std::remove_if(claimers_.begin(), claimers_.end(), match), claimers_.end());
}

void TouchDispatcher::removeAllDelegates() {
    // Marked before the lists are emptied, as a running dispatch may hold copies. The delegates
    // get no cancel, and later moves and ends are dropped because down_ is false.
    for (HandlerPtr& h : handlers_) h->removed = true;
    handlers_.clear();
    claimers_.clear();
    down_ = false;
}

void TouchDispatcher::setPriority(TouchDelegate* delegate, int priority) {
    for (HandlerPtr& h : handlers_)
        if (h->delegate == delegate) h->priority = priority;
    sortHandlers();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const HandlerPtr& h) { return h->delegate == delegate; });
}

void TouchDispatcher::touchBegan(Vec2 location) {
    if (!dispatching_) return;
    // Runs before touch_ is overwritten, so the old claimers get their cancel with the old touch's
    // locations.
    if (down_) finishTouch(true);
    touch_ = Touch{0, location, location, location};
    down_ = true;
    claimers_.clear();
    // A copy: handlers may add or remove delegates while the touch is offered.
    std::vector<HandlerPtr> offer = handlers_;
    for (const HandlerPtr& h : offer) {
        if (!down_ || !dispatching_) return;  // a handler cancelled it (a scene was pushed)
        if (h->removed) continue;
        if (!h->delegate->onTouchBegan(touch_)) continue;
        if (h->removed) continue;  // removed itself while claiming
        claimers_.push_back(h);
        if (h->swallows) break;
    }
}

void TouchDispatcher::touchMoved(Vec2 location) {
    if (!dispatching_ || !down_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    // Iterated as a copy because removeDelegate erases from claimers_ while a handler runs.
    std::vector<HandlerPtr> claimers = claimers_;
    for (const HandlerPtr& h : claimers)
        if (!h->removed) h->delegate->onTouchMoved(touch_);
}

void TouchDispatcher::touchEnded(Vec2 location) {
    if (!dispatching_ || !down_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    finishTouch(false);
}

void TouchDispatcher::touchCancelled() {
    if (!dispatching_ || !down_) return;
    finishTouch(true);
}

void TouchDispatcher::finishTouch(bool cancelled) {
    std::vector<HandlerPtr> claimers;
    // Swapped out, and down_ cleared, before the first call: a handler that feeds another end or
    // cancel finds no touch down, and nobody is told twice.
    claimers.swap(claimers_);
    down_ = false;
    for (const HandlerPtr& h : claimers) {
        if (h->removed) continue;
        if (cancelled) h->delegate->onTouchCancelled(touch_);
        else h->delegate->onTouchEnded(touch_);
    }
}

}  // namespace eng
