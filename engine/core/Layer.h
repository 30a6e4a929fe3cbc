// A full-window node that can take touches and the back key. It registers with the dispatchers
// when it enters the running scene and unregisters when it leaves, so a covered scene's layers get
// no input.
#pragma once

#include "engine/core/KeypadDispatcher.h"
#include "engine/core/Node.h"
#include "engine/core/TouchDispatcher.h"

namespace eng {

enum class TouchMode { OneByOne };

inline constexpr int kLayerTouchPriority = 10;  // after every control (1), so buttons win

class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    Layer();
    ~Layer() override;
    const char* typeName() const override { return "Layer"; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setTouchMode(TouchMode mode) { (void)mode; }  // single touches only
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallows_; }
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override { (void)touch; }
    void onTouchEnded(Touch& touch) override { (void)touch; }
    void onTouchCancelled(Touch& touch) override { (void)touch; }
    void onKeyBack() override {}
    Node* keypadNode() override { return this; }

    void onEnter() override;
    void onExit() override;

private:
    void registerTouch();

    int touchPriority_ = kLayerTouchPriority;
    bool touchEnabled_ = false;
    bool swallows_ = false;
    bool keypadEnabled_ = false;
};

}  // namespace eng
