/*
 * Combines touch handling with the layout of a background per state and a title. While entered,
 * the button is registered with the touch dispatcher: onTouchBegan claims and highlights, moves
 * switch the highlight, and onTouchEnded runs the handler. Changes of size or background go
 * through layout, changes of enabled or highlighted through showState, which layout also calls.
 * Highlighting may scale the node, so the scale at rest is kept and put back.
 */
#include "engine/nodes/ControlButton.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace eng {

namespace {
constexpr float kPressZoom = 1.1f;
constexpr int kTitleZ = 1;
}  // namespace

ControlButton::ControlButton(Scale9Sprite* background) : ControlButton(nullptr, background) {}

ControlButton::ControlButton(Label* title, Scale9Sprite* background) {
    setAnchorPoint({0.5f, 0.5f});
    title_ = title;
    if (title_ != nullptr) addChild(title_, kTitleZ);
    setBackgroundSpriteForState(background, ControlState::Normal);
}

ControlButton::~ControlButton() { unregister(); }

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    return backgrounds_[int(state)];
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* background, ControlState state) {
    Scale9Sprite*& slot = backgrounds_[int(state)];
    if (slot == background) return;
    Scale9Sprite* old = slot;
    slot = background;
    // One sprite may serve several states, so the old one is removed only when no slot holds it
    // any more. The slot is overwritten first so that it does not count.
    bool oldStillUsed = std::find(std::begin(backgrounds_), std::end(backgrounds_), old) != std::end(backgrounds_);
    if (old != nullptr && !oldStillUsed) removeChild(old, true);
    if (background != nullptr && background->getParent() != this) addChild(background);
    layout();
}

void ControlButton::setPreferredSize(Size size) {
    preferred_ = size;
    layout();
}

void ControlButton::layout() {
    for (Scale9Sprite* bg : backgrounds_)
        if (bg != nullptr && preferred_.width > 0 && preferred_.height > 0) bg->setPreferredSize(preferred_);
    Size size;
    if (Scale9Sprite* bg = backgrounds_[int(ControlState::Normal)]) {
        Size s = bg->getContentSize();
        size = {s.width * bg->getScaleX(), s.height * bg->getScaleY()};
    } else if (preferred_.width > 0 && preferred_.height > 0) {
        size = preferred_;
    }
    if (title_ != nullptr) {
        Size t = title_->getContentSize();
        // A normal background of 100 x 40 at scale 1.5 counts as 150 x 60; an unscaled title of
        // 170 x 30 then widens the button to 170 x 60.
        size = {std::max(size.width, t.width * title_->getScaleX()), std::max(size.height, t.height * title_->getScaleY())};
    }
    setContentSize(size);
    Vec2 centre{size.width / 2, size.height / 2};
    for (Scale9Sprite* bg : backgrounds_)
        if (bg != nullptr) bg->setPosition(centre);
    if (title_ != nullptr) title_->setPosition(centre);
    showState();
}

ControlState ControlButton::getState() const {
    if (!enabled_) return ControlState::Disabled;
    return highlighted_ ? ControlState::Highlighted : ControlState::Normal;
}

void ControlButton::showState() {
    Scale9Sprite* shown = backgrounds_[int(getState())];
    if (shown == nullptr) shown = backgrounds_[int(ControlState::Normal)];
    for (Scale9Sprite* bg : backgrounds_)
        if (bg != nullptr) bg->setVisible(bg == shown);
}

void ControlButton::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Scale9Sprite* bg : backgrounds_)
        if (bg != nullptr) bg->setOpacity(opacity);
    if (title_ != nullptr) title_->setOpacity(opacity);
}

void ControlButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled_) setHighlighted(false);
    // Needed although setHighlighted calls showState too: that one returns early when the button
    // was not highlighted.
    showState();
}

void ControlButton::setHighlighted(bool on) {
    // Moves repeat the same value. Without this return a second call with true would store the
    // zoomed scale as the one at rest, and 1.1 would grow to 1.21.
    if (on == highlighted_) return;
    highlighted_ = on;
    if (zoomOnTouchDown_) {
        if (on) {
            restScaleX_ = getScaleX();
            restScaleY_ = getScaleY();
            setScale(restScaleX_ * kPressZoom, restScaleY_ * kPressZoom);
        } else {
            setScale(restScaleX_, restScaleY_);
        }
    }
    showState();
}

void ControlButton::setTouchPriority(int priority) {
    priority_ = priority;
    // While unregistered the value is just stored; onEnter passes it on.
    if (registered_) Director::instance().getTouchDispatcher()->setPriority(this, priority_);
}

bool ControlButton::isTouchInside(const Touch& touch) const {
    Vec2 local = convertToNodeSpace(touch.location);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

bool ControlButton::canClaim() const {
    if (!touchUpInside_ || !enabled_ || !isRunning()) return false;
    for (const Node* n = this; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool ControlButton::onTouchBegan(Touch& touch) {
    if (!canClaim() || !isTouchInside(touch)) return false;
    setHighlighted(true);
    return true;
}

void ControlButton::onTouchMoved(Touch& touch) { setHighlighted(enabled_ && isTouchInside(touch)); }

void ControlButton::onTouchEnded(Touch& touch) {
    // Tested before the highlight goes, since that can change the button's scale.
    bool inside = isTouchInside(touch);
    setHighlighted(false);
    if (!inside || !enabled_ || !touchUpInside_) return;
    Handler handler = touchUpInside_;  // the handler may replace itself or remove the button
    // The last statement, so no member is read after a handler that may have destroyed the button.
    handler(this);
}

void ControlButton::onTouchCancelled(Touch&) { setHighlighted(false); }

void ControlButton::onEnter() {
    Node::onEnter();
    layout();  // the backgrounds may have been scaled since they were handed over
    if (TouchDispatcher* dispatcher = Director::instance().getTouchDispatcher()) {
        // Entering again after an exit registers with a new, higher order, which puts the button
        // ahead of equals registered earlier.
        dispatcher->addTargetedDelegate(this, priority_, true);
        registered_ = true;
    }
}

void ControlButton::onExit() {
    // Takes the button out of the claimers too, so no end or cancel follows for a held touch;
    // highlight and zoom must therefore be undone here.
    unregister();
    setHighlighted(false);
    Node::onExit();
}

void ControlButton::unregister() {
    // The destructor may call this after onExit has done so; the flag turns the second call into a
    // no-op.
    if (!registered_) return;
    registered_ = false;
    if (TouchDispatcher* dispatcher = Director::instance().getTouchDispatcher()) dispatcher->removeDelegate(this);
}

}  // namespace eng
