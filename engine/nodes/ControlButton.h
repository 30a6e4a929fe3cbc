// ControlButton: a push button with a nine-slice background per state and an optional title.
//
// It takes touches itself (priority 1 unless set, swallowing) while it is part of the running
// scene. It claims a touch only when it has a touch-up-inside handler, it is enabled, it and every
// ancestor are visible (opacity 0 does not count as invisible) and the finger is inside it: a
// button with nothing to do (a full-screen background or dimmer) must not swallow the touches of
// the layer and the buttons under it. It is highlighted while the claimed finger stays inside,
// and a release inside calls the handler.
//
// Size: each background is stretched to the preferred size (its own picture size when none is
// set); the button is as large as its normal background as drawn, scale included.
#pragma once

#include <functional>

#include "engine/core/Node.h"
#include "engine/core/TouchDispatcher.h"

namespace eng {

class Label;
class Scale9Sprite;

enum class ControlState { Normal, Highlighted, Disabled };

inline constexpr int kControlTouchPriority = 1;

class ControlButton : public Node, public TouchDelegate {
public:
    using Handler = std::function<void(ControlButton* sender)>;

    // The button takes the nodes as children; either may be null.
    explicit ControlButton(Scale9Sprite* background);
    ControlButton(Label* title, Scale9Sprite* background);
    ~ControlButton() override;

    const char* typeName() const override { return "ControlButton"; }

    // Replaces the background of that state; a state without one shows the normal background.
    void setBackgroundSpriteForState(Scale9Sprite* background, ControlState state);
    Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;
    Label* getTitleLabel() const { return title_; }

    void setPreferredSize(Size size);
    Size getPreferredSize() const { return preferred_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return priority_; }
    void setEnabled(bool enabled);
    bool isEnabled() const override { return enabled_; }
    bool isHighlighted() const { return highlighted_; }
    ControlState getState() const;

    void setTouchUpInside(Handler handler) { touchUpInside_ = std::move(handler); }

    // The button's opacity is that of its parts.
    void setOpacity(uint8_t opacity) override;

    // True when the touch lies inside the button's content box.
    bool isTouchInside(const Touch& touch) const;
    // Has a handler, is enabled, visible along the whole parent chain and running.
    bool canClaim() const;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

    void onEnter() override;
    void onExit() override;

private:
    void layout();
    void setHighlighted(bool on);
    void showState();
    void unregister();

    Scale9Sprite* backgrounds_[3] = {nullptr, nullptr, nullptr};
    Label* title_ = nullptr;
    Size preferred_;
    Handler touchUpInside_;
    int priority_ = kControlTouchPriority;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool zoomOnTouchDown_ = true;
    bool registered_ = false;
    float restScaleX_ = 1, restScaleY_ = 1;  // the scale before the press zoom
};

}  // namespace eng
