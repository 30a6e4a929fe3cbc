/*
 * Sends touches straight to the dispatcher and reads from a shared log who was offered each one
 * and who took it. A watcher comes first and never claims, the button comes next, and a layer
 * below claims whatever is left. The log therefore shows whether the button took the touch:
 * "fired" for a tap it claimed, "layer" for one it let through. Scene nodes register as they enter
 * the running scene, and that order matters between handlers of equal priority.
 */
#include <gtest/gtest.h>

#include "engine/core/Layer.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine_fixture.h"

using namespace eng;

namespace {

// The scene layer: takes every touch at the layers' priority.
class ClaimAllLayer : public Layer {
public:
    std::vector<std::string>* log = nullptr;
    bool onTouchBegan(Touch&) override {
        log->push_back("layer");
        // Claims each touch it is offered, so its entry proves that nothing before it did.
        return true;
    }
};

// A handler that goes before controls and layers and only watches.
class Watcher : public TouchDelegate {
public:
    std::vector<std::string>* log = nullptr;
    bool onTouchBegan(Touch&) override {
        log->push_back("watcher");
        // Returning false lets the touch go on to the next handler.
        return false;
    }
};

}  // namespace

class ControlButtonTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        addPng("btn.png", 60, 30);
        addPng("btn_gray.png", 60, 30);
        scene_ = runScene();
        layer_ = new ClaimAllLayer;
        // Set before the layer can be offered a touch, because onTouchBegan writes through the
        // pointer without a check.
        layer_->log = &log_;
        layer_->setTouchEnabled(true);
        scene_->addChild(layer_);
        watcher_.log = &log_;
        // Priority -1 puts the watcher in front of the button and the layer, which is why each
        // expected log starts with it.
        dispatcher().addTargetedDelegate(&watcher_, -1, false);

        // An extra parent between layer and button, so that a test can hide or move the button
        // through its ancestor.
        holder_ = new Node;
        layer_->addChild(holder_);
        auto* background = new Scale9Sprite("btn.png");
        background->setScale(0.5f);
        button_ = new ControlButton(background);
        button_->setBackgroundSpriteForState(new Scale9Sprite("btn_gray.png"), ControlState::Highlighted);
        button_->setPreferredSize({200, 100});  // drawn at half scale: 100 × 50 points
        // Off by default here, so the press does not change the scale and with it the area the
        // tests aim at.
        button_->setZoomOnTouchDown(false);
        button_->setPosition(300, 200);
        button_->setTouchUpInside([this](ControlButton*) { log_.push_back("fired"); });
        holder_->addChild(button_);
    }
    void TearDown() override {
        // The watcher is a fixture member and not a node, so leaving the scene does not unregister
        // it. It has to go before the base class tears down and before the member is destroyed.
        dispatcher().removeDelegate(&watcher_);
        EngineFixture::TearDown();
    }
    TouchDispatcher& dispatcher() { return *Director::instance().getTouchDispatcher(); }
    void tap(Vec2 p) {
        dispatcher().touchBegan(p);
        dispatcher().touchEnded(p);
    }

    Scene* scene_ = nullptr;
    ClaimAllLayer* layer_ = nullptr;
    Node* holder_ = nullptr;
    ControlButton* button_ = nullptr;
    Watcher watcher_;
    std::vector<std::string> log_;
};

// Changes one condition at a time. A button that cannot act must leave the touch to the layer
// below instead of swallowing it.
TEST_F(ControlButtonTest, ClaimsOnlyWithAHandlerWhenEnabledVisibleAndUnderTheFinger) {
    struct Case {
        const char* name;
        bool handler, enabled, visible, parentVisible;
        uint8_t opacity;
        Vec2 at;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> claimed{"watcher", "fired"}, passed{"watcher", "layer"};
    // Around (300, 200) the half-scale background covers x from 250 to 350 and y from 175 to 225.
    // So (349, 224) is just inside and (355, 200) just outside, though it would be well inside the
    // unscaled 200 × 100. Opacity does not count: an invisible but enabled button still claims.
    const Case cases[] = {
        {"inside", true, true, true, true, 255, {300, 200}, claimed},
        {"near the scaled edge", true, true, true, true, 255, {349, 224}, claimed},
        {"outside the scaled box", true, true, true, true, 255, {355, 200}, passed},
        {"no handler", false, true, true, true, 255, {300, 200}, passed},
        {"disabled", true, false, true, true, 255, {300, 200}, passed},
        {"hidden", true, true, false, true, 255, {300, 200}, passed},
        {"parent hidden", true, true, true, false, 255, {300, 200}, passed},
        {"transparent still claims", true, true, true, true, 0, {300, 200}, claimed},
    };
    for (const auto& c : cases) {
        // Each row sets all the properties again, so nothing is carried over from the row before.
        if (c.handler)
            button_->setTouchUpInside([this](ControlButton*) { log_.push_back("fired"); });
        else
            button_->setTouchUpInside(nullptr);
        button_->setEnabled(c.enabled);
        button_->setVisible(c.visible);
        holder_->setVisible(c.parentVisible);
        button_->setOpacity(c.opacity);
        log_.clear();
        tap(c.at);
        EXPECT_EQ(log_, c.expected) << c.name;
    }
}

// Full-screen buttons without an action, as backgrounds and dimmers are built: one registered
// before the scene's buttons and one after them, both at the controls' priority.
TEST_F(ControlButtonTest, ActionlessFullScreenButtonsPassTouchesToTheButtonsAndLayerUnderThem) {
    addPng("bg.png", 640, 1136);
    auto fullScreen = [] {
        auto* cover = new ControlButton(new Scale9Sprite("bg.png"));
        cover->setAnchorPoint({0, 0});
        cover->setZoomOnTouchDown(false);
        return cover;
    };
    auto* background = fullScreen();
    // The false keeps the holder and its button intact, so that they can be added again and
    // register after the background.
    layer_->removeChild(holder_, false);
    layer_->addChild(background, 0);  // registered first: offered after the button
    layer_->addChild(holder_, 1);
    auto* dimmer = fullScreen();
    layer_->addChild(dimmer, 70000);  // registered last: offered before the button
    // Without these two checks the test could pass for the wrong reason: covers that never
    // registered would let touches through as well.
    ASSERT_TRUE(dispatcher().isRegistered(background));
    ASSERT_TRUE(dispatcher().isRegistered(dimmer));

    tap({300, 200});  // on the button
    EXPECT_EQ(log_, (std::vector<std::string>{"watcher", "fired"}));
    log_.clear();
    tap({100, 900});  // on the bare background
    EXPECT_EQ(log_, (std::vector<std::string>{"watcher", "layer"}));
    // Passing a touch on must leave no trace in the button's looks.
    EXPECT_FALSE(dimmer->isHighlighted());
    EXPECT_FALSE(background->isHighlighted());

    // Given an action, the dimmer is a button like any other and goes first.
    dimmer->setTouchUpInside([this](ControlButton*) { log_.push_back("dimmer"); });
    log_.clear();
    tap({300, 200});
    // The dimmer claims the touch, so the button under it is not offered it and "fired" is
    // missing.
    EXPECT_EQ(log_, (std::vector<std::string>{"watcher", "dimmer"}));
}

TEST_F(ControlButtonTest, HighlightedWhileTheFingerIsInsideAndFiresOnReleaseInside) {
    auto* normal = button_->getBackgroundSpriteForState(ControlState::Normal);
    auto* pressed = button_->getBackgroundSpriteForState(ControlState::Highlighted);
    dispatcher().touchBegan({300, 200});
    EXPECT_TRUE(button_->isHighlighted());
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    // x = 500 is far beyond the right edge at 350. The button keeps following the finger after its
    // claim, which is how it can light up again when the finger comes back.
    dispatcher().touchMoved({500, 200});
    EXPECT_FALSE(button_->isHighlighted());
    EXPECT_TRUE(normal->isVisible());
    dispatcher().touchEnded({500, 200});
    EXPECT_EQ(log_, (std::vector<std::string>{"watcher"}));  // released outside: nothing

    log_.clear();
    dispatcher().touchBegan({300, 200});
    dispatcher().touchMoved({500, 200});
    dispatcher().touchMoved({310, 190});
    EXPECT_TRUE(button_->isHighlighted());
    dispatcher().touchEnded({310, 190});
    // Only the place of the release decides; having been outside in between does not cancel the
    // press.
    EXPECT_EQ(log_, (std::vector<std::string>{"watcher", "fired"}));
    EXPECT_FALSE(button_->isHighlighted());
}

// Being enabled is checked at the release too, not just when the press begins, so a handler that
// disables buttons in mid-press is obeyed.
TEST_F(ControlButtonTest, DisabledDuringThePressDoesNotFire) {
    dispatcher().touchBegan({300, 200});
    button_->setEnabled(false);
    dispatcher().touchEnded({300, 200});
    EXPECT_EQ(log_, (std::vector<std::string>{"watcher"}));
    EXPECT_EQ(button_->getState(), ControlState::Disabled);
}

TEST_F(ControlButtonTest, LeavingTheSceneUnregisters) {
    button_->removeFromParent(true);
    tick();
    tap({300, 200});
    // The touch falls through to the layer, so the dispatcher no longer holds the removed button.
    EXPECT_EQ(log_, (std::vector<std::string>{"watcher", "layer"}));
}

TEST_F(ControlButtonTest, ZoomOnPressGrowsAndRestoresTheScale) {
    button_->setZoomOnTouchDown(true);
    // A scale other than 1 shows that the button returns to its own earlier value and not to a
    // fixed one.
    button_->setScale(0.8f);
    dispatcher().touchBegan({300, 200});
    EXPECT_GT(button_->getScale(), 0.8f);
    // A cancelled touch must undo the zoom and highlight just as a release does, or the button
    // would stay enlarged.
    dispatcher().touchCancelled();
    EXPECT_FLOAT_EQ(button_->getScale(), 0.8f);
    EXPECT_FALSE(button_->isHighlighted());
}

TEST_F(ControlButtonTest, OpacityIsThatOfItsParts) {
    button_->setOpacity(0);
    EXPECT_EQ(button_->getBackgroundSpriteForState(ControlState::Normal)->getOpacity(), 0);
    renderer_.resetCounters();
    tick();
    // Parts with opacity 0 are skipped altogether instead of being drawn transparently.
    EXPECT_EQ(renderer_.drawCalls(), 0);
    button_->setOpacity(255);
    renderer_.resetCounters();
    tick();
    EXPECT_EQ(renderer_.drawCalls(), 1);  // only the state's background
}

TEST_F(ControlButtonTest, TitleOnlyButtonIsAsLargeAsItsTitle) {
    // With no background given, the title is the only thing that can set the size, and with it the
    // area that takes touches.
    auto* label = new Label("OK", "ArialRoundedMTBold", 20);
    auto* titled = new ControlButton(label, nullptr);
    layer_->addChild(titled);
    EXPECT_EQ(titled->getContentSize(), label->getContentSize());
    EXPECT_EQ(titled->getTouchPriority(), kControlTouchPriority);
}
