/*
 * Feeds single touches to the touch dispatcher and checks who hears of them, in what order and
 * until when. Recording delegates append name-tagged events to one log owned by the fixture, and
 * most tests compare that whole log, so a missing, surplus or misplaced event fails alike. Hooks
 * in the recorders let a test change the registrations in the middle of a dispatch. The last test
 * replaces the recorder under study with a real layer, to tie registration to entering and leaving
 * the scene.
 */
#include "core_fixture.h"
#include "engine/core/TouchDispatcher.h"

namespace {

using namespace eng;
using coretest::CoreTest;

// A delegate that logs every event it gets under its name.
class Recorder : public TouchDelegate {
public:
    Recorder(std::vector<std::string>* log, std::string name, bool claims)
        : log_(log), name_(std::move(name)), claims_(claims) {}
    // The hook runs before the answer is returned, so whatever it removes is removed while the
    // dispatcher is still going through its offer.
    bool onTouchBegan(Touch&) override {
        log_->push_back(name_ + ":began");
        if (onBegan) onBegan();
        return claims_;
    }
    void onTouchMoved(Touch&) override { log_->push_back(name_ + ":moved"); }
    // The touch is copied before the hook runs, so a test can read its locations after the
    // dispatch is over.
    void onTouchEnded(Touch& t) override {
        log_->push_back(name_ + ":ended");
        last = t;
        if (onEnded) onEnded();
    }
    void onTouchCancelled(Touch&) override { log_->push_back(name_ + ":cancelled"); }

    std::function<void()> onBegan, onEnded;
    Touch last;

private:
    // Not owned: the log has to outlive the recorder, which the fixture's member does for
    // recorders local to a test.
    std::vector<std::string>* log_;
    std::string name_;
    bool claims_;
};

class TouchDispatch : public CoreTest {
protected:
    TouchDispatcher& dispatcher() { return *director().getTouchDispatcher(); }
    // One whole touch at three different points, so that start, previous and current location
    // cannot be mistaken for one another.
    void touch() {
        dispatcher().touchBegan({10, 20});
        dispatcher().touchMoved({15, 25});
        dispatcher().touchEnded({30, 40});
    }
    std::vector<std::string> log;
};

struct OfferCase {
    const char* name;
    bool buttonClaims, buttonSwallows, layerClaims, earlyClaims;
    std::vector<std::string> expected;
};

// The game's arrangement: a control at 1, a layer at 10, a control at -1 that goes before both.
TEST_F(TouchDispatch, OffersInAscendingPriorityAndOnlyClaimersFollowTheTouch) {
    // In the second row the layer would claim, but the swallowing button at 1 ends the offer
    // before 10. In the fourth the button swallows without claiming, and the layer is still
    // offered the touch: swallowing counts only together with a claim.
    const OfferCase cases[] = {
        {"nobody claims", false, false, false, false, {"early:began", "button:began", "layer:began"}},
        {"swallowing button claims", true, true, true, false,
         {"early:began", "button:began", "button:moved", "button:ended"}},
        {"button claims without swallowing: the layer is offered too", true, false, true, false,
         {"early:began", "button:began", "layer:began", "button:moved", "layer:moved", "button:ended",
          "layer:ended"}},
        {"disabled button does not claim", false, true, true, false,
         {"early:began", "button:began", "layer:began", "layer:moved", "layer:ended"}},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Built anew for each row; their destruction at the end of the pass unregisters them, so
        // no row hears the delegates of the row before.
        Recorder layer(&log, "layer", c.layerClaims), button(&log, "button", c.buttonClaims),
            early(&log, "early", c.earlyClaims);
        dispatcher().addTargetedDelegate(&layer, 10, false);
        dispatcher().addTargetedDelegate(&button, 1, c.buttonSwallows);
        dispatcher().addTargetedDelegate(&early, -1, false);
        touch();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TouchDispatch, AmongEqualPrioritiesTheLaterRegisteredGoesFirst) {
    // None of them claims, so their swallow flags stop nothing and all three are offered the
    // touch.
    Recorder first(&log, "first", false), second(&log, "second", false), third(&log, "third", false);
    dispatcher().addTargetedDelegate(&first, 1, true);
    dispatcher().addTargetedDelegate(&second, 1, true);
    dispatcher().addTargetedDelegate(&third, 1, true);
    dispatcher().touchBegan({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"third:began", "second:began", "first:began"}));
}

TEST_F(TouchDispatch, TouchCarriesItsLocations) {
    Recorder r(&log, "r", true);
    dispatcher().addTargetedDelegate(&r, 1, true);
    touch();
    // After (10, 20), (15, 25) and (30, 40), the previous location is that of the move and the
    // start is still that of the first contact.
    EXPECT_EQ(r.last.location, Vec2(30, 40));
    EXPECT_EQ(r.last.previousLocation, Vec2(15, 25));
    EXPECT_EQ(r.last.startLocation, Vec2(10, 20));
}

TEST_F(TouchDispatch, DelegatesRemovedDuringDispatchGetNothingMore) {
    Recorder a(&log, "a", true), b(&log, "b", true), c(&log, "c", true);
    dispatcher().addTargetedDelegate(&c, 3, false);
    dispatcher().addTargetedDelegate(&b, 2, false);
    dispatcher().addTargetedDelegate(&a, 1, false);
    // With a at 1, b at 2 and c at 3, a is offered first and removes b before its turn, so b logs
    // nothing.
    a.onBegan = [&] { dispatcher().removeDelegate(&b); };
    // Here a removes c before c hears of the end, then itself while its own handler is still
    // running.
    a.onEnded = [&] { dispatcher().removeDelegate(&c); dispatcher().removeDelegate(&a); };
    touch();
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "c:began", "a:moved", "c:moved", "a:ended"}));
    EXPECT_FALSE(dispatcher().isRegistered(&a));
}

TEST_F(TouchDispatch, DestroyedDelegateIsUnregistered) {
    {
        // The recorder dies while it holds a claimed touch; the move and end that follow must not
        // reach the dead object.
        Recorder gone(&log, "gone", true);
        dispatcher().addTargetedDelegate(&gone, 1, true);
        dispatcher().touchBegan({0, 0});
    }
    dispatcher().touchMoved({1, 1});
    dispatcher().touchEnded({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"gone:began"}));
}

TEST_F(TouchDispatch, NewTouchWhileOneIsDownCancelsTheOldOne) {
    Recorder r(&log, "r", true);
    dispatcher().addTargetedDelegate(&r, 1, true);
    dispatcher().touchBegan({0, 0});
    dispatcher().touchBegan({5, 5});
    dispatcher().touchCancelled();
    dispatcher().touchEnded({5, 5});  // no touch down any more: dropped
    EXPECT_EQ(log, (std::vector<std::string>{"r:began", "r:cancelled", "r:began", "r:cancelled"}));
}

TEST_F(TouchDispatch, ChangingThePriorityReordersTheOffer) {
    Recorder a(&log, "a", false), b(&log, "b", false);
    dispatcher().addTargetedDelegate(&a, 1, false);
    dispatcher().addTargetedDelegate(&b, 5, false);
    dispatcher().setPriority(&b, 0);
    dispatcher().touchBegan({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"b:began", "a:began"}));
}

// Layers take part only while they are in the running scene.
TEST_F(TouchDispatch, LayerRegistersOnEnterWithItsPriorityAndLeavesOnExit) {
    struct ClaimingLayer : Layer {
        int began = 0;
        bool onTouchBegan(Touch&) override { return ++began, true; }
    };
    auto* layer = new ClaimingLayer;
    layer->setTouchEnabled(true);
    // Enabling touches is not enough by itself: registration waits until the layer enters the
    // running scene.
    EXPECT_FALSE(dispatcher().isRegistered(layer));
    scene_->addChild(layer);
    EXPECT_TRUE(dispatcher().isRegistered(layer));

    Recorder button(&log, "button", false);
    dispatcher().addTargetedDelegate(&button, 1, true);
    touch();
    EXPECT_EQ(log.front(), "button:began");  // a control goes before the layer's default 10
    EXPECT_EQ(layer->began, 1);

    // Switching touches off inside the scene takes effect at once, so a second full touch leaves
    // the count at 1.
    layer->setTouchEnabled(false);
    touch();
    EXPECT_EQ(layer->began, 1);
    // Enabled again first, so that the exit and not the switch is what unregisters the layer.
    layer->setTouchEnabled(true);
    layer->removeFromParent();
    EXPECT_FALSE(dispatcher().isRegistered(layer));
    tick();
}

}  // namespace
