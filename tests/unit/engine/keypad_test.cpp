/*
 * Checks who hears the back key: layers put into scenes count the presses that reach them while
 * the tests push and pop scenes and switch the keypad on or off. A press goes straight to the
 * director's dispatcher, without a tick, so each count can be read right after it. Where a popped
 * scene's layers are still looked at, the tick comes last.
 */
#include "core_fixture.h"

namespace {

using namespace eng;
using coretest::CoreTest;

class BackLayer : public Layer {
public:
    explicit BackLayer(bool keypad = true) { setKeypadEnabled(keypad); }
    void onKeyBack() override {
        // Counted before the callback runs, since the callback may take this layer's scene away.
        ++backs;
        if (onBack) onBack();
    }
    int backs = 0;
    std::function<void()> onBack;
};

class Keypad : public CoreTest {
protected:
    void back() { director().getKeypadDispatcher()->dispatchBack(); }
};

TEST_F(Keypad, BackReachesOnlyKeypadLayersOfTheRunningScene) {
    auto* bottom = new BackLayer;
    scene_->addChild(bottom);
    auto* top = new Scene;
    auto* topLayer = new BackLayer;
    auto* deaf = new BackLayer(false);
    top->addChild(topLayer);
    top->addChild(deaf);
    // With a duration of 0 there is no transition, so the new scene hears the very next press.
    director().pushScene(top, 0);

    back();
    EXPECT_EQ(topLayer->backs, 1);
    EXPECT_EQ(deaf->backs, 0);
    EXPECT_EQ(bottom->backs, 0);

    director().popScene();
    back();
    EXPECT_EQ(bottom->backs, 1);
    EXPECT_EQ(topLayer->backs, 1);
    tick();
}

TEST_F(Keypad, NoBackDuringATransition) {
    auto* bottom = new BackLayer;
    scene_->addChild(bottom);
    auto* top = new Scene;
    auto* topLayer = new BackLayer;
    top->addChild(topLayer);
    // The default duration starts a transition, and without a tick it is still under way at the
    // press.
    director().pushScene(top);
    back();
    EXPECT_EQ(bottom->backs + topLayer->backs, 0);
}

TEST_F(Keypad, HandlerThatPopsItsSceneStopsTheKeyThere) {
    auto* bottom = new BackLayer;
    scene_->addChild(bottom);
    auto* top = new Scene;
    auto* first = new BackLayer;
    auto* second = new BackLayer;
    top->addChild(first);
    top->addChild(second);
    director().pushScene(top, 0);
    // Popping from inside the handler changes the set of listening layers while the dispatcher is
    // still going through it.
    first->onBack = [&] { director().popScene(); };
    back();
    EXPECT_EQ(first->backs, 1);
    EXPECT_EQ(second->backs, 0);  // left the running scene with its scene
    EXPECT_EQ(bottom->backs, 0);  // registered during the dispatch: from the next key on
    tick();
}

TEST_F(Keypad, EnablingWhileRunningRegistersAtOnce) {
    auto* layer = new BackLayer(false);
    scene_->addChild(layer);
    back();
    layer->setKeypadEnabled(true);
    back();
    layer->setKeypadEnabled(false);
    back();
    // Of three presses, just the middle one falls while the keypad is enabled.
    EXPECT_EQ(layer->backs, 1);
}

}  // namespace
