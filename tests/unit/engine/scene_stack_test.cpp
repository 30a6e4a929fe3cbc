/*
 * Drives the Director through scene changes and single ticks, and checks which scene runs, who
 * gets input, what is drawn and when nodes are freed. makeScreen builds a scene whose layer counts
 * events and whose moving node serves as a stopwatch, since its position shows how long its scene
 * has run. A push goes through a fade that holds back input unless its duration is 0, and a popped
 * scene is freed in the following tick, not inside popScene. Tests that install their own renderer
 * take it off the Director again before it goes out of scope.
 */
#include <thread>

#include "core_fixture.h"
#include "engine/backends/null/NullRenderer.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/core/TransitionFade.h"
#include "engine/platform/FreedMemory.h"

namespace {

using namespace eng;
using coretest::CoreTest;
using coretest::Probe;

// A layer that counts what reaches it.
class CountingLayer : public Layer {
public:
    CountingLayer() {
        // Touches and the back key reach only layers that have asked for them; without these two
        // calls the counters would stay at 0 for the wrong reason.
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    bool onTouchBegan(Touch&) override {
        ++touches;
        // Returning true claims the touch for this layer.
        return true;
    }
    void onKeyBack() override { ++backs; }
    void onEnter() override {
        // The base call keeps the layer's own work on entering, which this override would
        // otherwise replace. onExit does the same, but counts first.
        Layer::onEnter();
        ++enters;
    }
    void onExit() override {
        ++exits;
        Layer::onExit();
    }
    int touches = 0, backs = 0, enters = 0, exits = 0;
};

// Plain pointers into one tree: the scene owns the layer and the layer owns the mover, so all
// three dangle once the scene is freed.
struct Screen {
    Scene* scene;
    CountingLayer* layer;
    Node* mover;  // moves 60 points a second while its scene runs
};

class SceneStack : public CoreTest {
protected:
    // The flag goes to the Probe, which sets it when it is destroyed; as the mover sits at the
    // bottom of the tree, that shows the whole scene was freed.
    Screen makeScreen(bool* destroyed = nullptr) {
        auto* scene = new Scene;
        auto* layer = new CountingLayer;
        scene->addChild(layer);
        auto* mover = new Probe(destroyed);
        layer->addChild(mover);
        // 6000 points in 100 s is 60 a second, and the move is long enough not to end during a
        // test.
        mover->runAction(new MoveBy(100, {6000, 0}));
        return {scene, layer, mover};
    }
    // Begins and ends the touch in one go, so no open touch is left over for later steps.
    void tap() {
        director().getTouchDispatcher()->touchBegan({10, 10});
        director().getTouchDispatcher()->touchEnded({10, 10});
    }
};

TEST_F(SceneStack, PushRunsTheFadeAsTheRunningScene) {
    Screen below = makeScreen();
    director().runWithScene(below.scene);
    tick(1);
    ASSERT_FLOAT_EQ(below.mover->getPosition().x, 60);

    Screen above = makeScreen();
    director().pushScene(above.scene);
    ASSERT_TRUE(director().isInTransition());
    // While the fade lasts, the fade itself is the running scene, and the pushed one is reached
    // through getIncomingScene.
    auto* fade = dynamic_cast<TransitionFade*>(director().getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->getChildren().empty());  // none of the game's layers on top
    EXPECT_EQ(fade->getIncomingScene(), above.scene);
    EXPECT_EQ(above.layer->enters, 1);  // entered at once
    EXPECT_EQ(below.layer->exits, 1);

    // Input during the fade must be dropped and not kept for later: the counts are still 0 below,
    // and after the fade a second tap brings them to exactly 1.
    tap();
    director().getKeypadDispatcher()->dispatchBack();
    // One tick short of the end. Each tick of 1/60 s moves the mover by one point, hence 17.
    ticks(17);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_NEAR(above.mover->getPosition().x, 17, 1e-3);  // runs under the fade
    EXPECT_FLOAT_EQ(below.mover->getPosition().x, 60);     // stands still
    EXPECT_EQ(above.layer->touches + below.layer->touches, 0);
    EXPECT_EQ(above.layer->backs + below.layer->backs, 0);

    tick();  // 18 × 1/60 = 0.3 s
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene(), above.scene);
    tap();
    director().getKeypadDispatcher()->dispatchBack();
    EXPECT_EQ(above.layer->touches, 1);
    EXPECT_EQ(above.layer->backs, 1);
    EXPECT_EQ(below.layer->touches + below.layer->backs, 0);
}

TEST_F(SceneStack, PopDestroysTheTopAndResumesTheSceneBelowWhereItStood) {
    Screen below = makeScreen();
    director().runWithScene(below.scene);
    tick(1);
    bool aboveDestroyed = false;
    Screen above = makeScreen(&aboveDestroyed);
    // A duration of 0 skips the fade, so the new scene runs as soon as the call returns.
    director().pushScene(above.scene, 0);
    EXPECT_EQ(director().getRunningScene(), above.scene);
    tick(1);
    EXPECT_FLOAT_EQ(below.mover->getPosition().x, 60);

    director().popScene();
    EXPECT_EQ(director().getRunningScene(), below.scene);
    EXPECT_EQ(above.layer->exits, 1);
    EXPECT_FALSE(aboveDestroyed);  // until the end of the tick
    // Entered once when first run and again when uncovered.
    EXPECT_EQ(below.layer->enters, 2);
    tick(1);
    EXPECT_TRUE(aboveDestroyed);
    // 60 + 60: the move goes on from where it stopped and does not jump ahead by the second spent
    // covered.
    EXPECT_FLOAT_EQ(below.mover->getPosition().x, 120);
    tap();
    EXPECT_EQ(below.layer->touches, 1);
}

// The handler belongs to a layer of the very scene it pops, so that scene has to outlive the call.
// The closing tick then carries out the removal.
TEST_F(SceneStack, PopFromInsideTheTopLayersTouchHandler) {
    Screen below = makeScreen();
    director().runWithScene(below.scene);
    struct PoppingLayer : Layer {
        PoppingLayer() { setTouchEnabled(true); }
        // Claims the touch; otherwise its end would not be delivered here.
        bool onTouchBegan(Touch&) override { return true; }
        void onTouchEnded(Touch&) override { Director::instance().popScene(); }
    };
    auto* scene = new Scene;
    scene->addChild(new PoppingLayer);
    director().pushScene(scene, 0);
    tap();
    EXPECT_EQ(director().getRunningScene(), below.scene);
    tick();
}

// The handler changes the scene while the touch is still being offered round. The offer has to
// stop there, so the other layer of the old scene gets nothing, and the touch must not carry over
// into the new scene.
TEST_F(SceneStack, PushFromATouchBeganHandlerEndsTheOfferAndTheTouch) {
    struct PushingLayer : Layer {
        Scene* next;
        int began = 0;
        explicit PushingLayer(Scene* s) : next(s) { setTouchEnabled(true); }
        bool onTouchBegan(Touch&) override {
            ++began;
            Director::instance().pushScene(next);
            return true;
        }
    };
    Screen below = makeScreen();  // its layer, at the same priority, registered first: offered second
    Screen above = makeScreen();
    auto* pusher = new PushingLayer(above.scene);
    below.scene->addChild(pusher);
    director().runWithScene(below.scene);
    tap();
    EXPECT_EQ(pusher->began, 1);
    EXPECT_EQ(below.layer->touches, 0);
    // Eighteen ticks of 1/60 s complete the 0.3 s fade, after which input flows again.
    ticks(18);
    EXPECT_EQ(director().getRunningScene(), above.scene);
    tap();
    EXPECT_EQ(above.layer->touches, 1);
    EXPECT_EQ(pusher->began, 1);
}

TEST_F(SceneStack, PopDuringTheFadeCompletesItFirst) {
    Screen below = makeScreen();
    director().runWithScene(below.scene);
    Screen above = makeScreen();
    director().pushScene(above.scene);
    tick();
    // The fade is finished first, which makes the pushed scene the top one, and that is then
    // popped.
    director().popScene();
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene(), below.scene);
    // Longer than the 18 ticks the fade would have taken, so a leftover fade would show itself by
    // bringing the popped scene back.
    ticks(30);
    EXPECT_EQ(director().getRunningScene(), below.scene);
}

TEST_F(SceneStack, FadeDrawsTheOutgoingThenTheIncomingSceneUnderBlack) {
    NullRenderer renderer;
    renderer.setRecording(true);
    director().setRenderer(&renderer);
    Screen below = makeScreen();
    director().runWithScene(below.scene);
    // These scenes draw nothing themselves, so each recorded draw is the fade's black cover and
    // its alpha is the cover's opacity.
    director().pushScene(makeScreen().scene);
    std::vector<int> alphas;
    for (int i = 0; i < 18; ++i) {
        renderer.clearOps();
        tick();
        for (const auto& op : renderer.ops())
            if (op.kind == NullRenderer::Op::Kind::Draw) alphas.push_back(op.vertices[0].color.a);
    }
    director().setRenderer(nullptr);
    ASSERT_EQ(alphas.size(), 17u);  // the last tick ends the fade and draws the scene alone
    // Indices 7 and 9 lie on either side of the ninth of 18 ticks, the middle of the fade, where
    // the cover is darkest.
    EXPECT_LT(alphas.front(), alphas[7]);  // darkening
    EXPECT_GT(alphas[9], alphas.back());   // lightening
}

TEST_F(SceneStack, TickRunsItsStepsInOrder) {
    std::vector<std::string> log;
    struct Updating : Node {
        // A pointer, because a local class cannot use the local variables of the function around
        // it.
        std::vector<std::string>* log;
        void update(float) override { log->push_back("update"); }
        void draw(Renderer&, const Affine&) override { log->push_back("draw"); }
    };
    auto* node = new Updating;
    node->log = &log;
    addNode(node);
    node->scheduleUpdate();
    node->schedule("timer", [&](float) { log.push_back("timer"); });
    node->runAction(new CallFunc([&] { log.push_back("action"); }));
    director().setTickStartHook([&] { log.push_back("hook"); });
    // A task queued by a running task waits for the next tick, so a task that keeps queueing
    // itself cannot hold up the current one.
    director().queueTask([&] {
        log.push_back("task");
        director().queueTask([&] { log.push_back("task queued by a task"); });
    });
    // Joined before the tick, so the message is certain to be in the inbox and the expected order
    // does not depend on thread timing.
    std::thread([&] {
        director().inbox().post([&] {
            log.push_back("posted by another thread");
            director().inbox().post([&] { log.push_back("posted while draining"); });
        });
    }).join();
    NullRenderer renderer;
    director().setRenderer(&renderer);
    tick();
    EXPECT_EQ(log, (std::vector<std::string>{"hook", "posted by another thread", "task", "action", "update", "timer",
                                             "draw"}));
    log.clear();
    tick();
    // The action ran once and is gone, while the update and the timer repeat. What was queued or
    // posted during the first tick comes now, posted work again before tasks.
    EXPECT_EQ(log, (std::vector<std::string>{"hook", "posted while draining", "task queued by a task", "update",
                                             "timer", "draw"}));
    director().setRenderer(nullptr);
}

// A renderer that keeps nothing still opens and closes every frame, but the scene is not visited
// for it; counting or recording keeps the visit.
TEST_F(SceneStack, SceneIsVisitedOnlyForARendererThatKeepsSomething) {
    struct Case {
        bool counting, recording, visited;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        struct Drawn : Node {
            int draws = 0;
            void draw(Renderer&, const Affine&) override { ++draws; }
        };
        auto* node = new Drawn;
        addNode(node);
        // A new renderer for each case, so its frame count starts at 0 and must be exactly 1 even
        // where the scene is not visited.
        NullRenderer renderer;
        renderer.setCounting(c.counting);
        renderer.setRecording(c.recording);
        director().setRenderer(&renderer);
        tick();
        // Taken off before the renderer is destroyed at the end of this round.
        director().setRenderer(nullptr);
        EXPECT_EQ(renderer.keepsNothing(), !c.visited);
        EXPECT_EQ(node->draws, c.visited ? 1 : 0) << "counting " << c.counting << " recording " << c.recording;
        EXPECT_EQ(renderer.frames(), 1);
        // Leaves the scene without this node, so the next case starts clear of it.
        node->removeFromParent();
    }
}

TEST_F(SceneStack, StoppedAnimationNeitherTicksNorDraws) {
    NullRenderer renderer;
    director().setRenderer(&renderer);
    Node* node = addNode();
    node->runAction(new MoveBy(1, {100, 0}));
    int tasks = 0;
    director().stopAnimation();
    director().queueTask([&] { ++tasks; });
    // A full second passes, enough to finish the one-second move if time still reached it.
    ticks(10, 0.1);
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(renderer.frames(), 0);
    EXPECT_EQ(tasks, 0);
    EXPECT_FLOAT_EQ(node->getPosition().x, 0);

    director().startAnimation();
    tick(0.1);
    EXPECT_EQ(renderer.frames(), 1);
    EXPECT_EQ(tasks, 1);
    // One tick of 0.1 s gives 10 points: the stopped second is not made up for. The task queued
    // meanwhile was kept and runs in this first tick.
    EXPECT_FLOAT_EQ(node->getPosition().x, 10);
    director().setRenderer(nullptr);
}

// A tick that is not drawn does everything else a tick does, removals included.
TEST_F(SceneStack, AnUndrawnTickRunsEverythingButTheDraw) {
    NullRenderer renderer;
    director().setRenderer(&renderer);
    Node* node = addNode();
    node->runAction(new MoveBy(1, {100, 0}));
    int tasks = 0;
    director().queueTask([&] { ++tasks; });
    // The second argument says whether to draw. The tick still counts, runs the task and moves the
    // node by 100 × 0.1 = 10 points.
    director().mainLoop(0.1, false);
    EXPECT_EQ(renderer.frames(), 0);
    EXPECT_EQ(tasks, 1);
    EXPECT_FLOAT_EQ(node->getPosition().x, 10);
    EXPECT_EQ(director().tickCount(), 1u);

    director().mainLoop(0.1, true);
    EXPECT_EQ(renderer.frames(), 1);
    EXPECT_FLOAT_EQ(node->getPosition().x, 20);
    director().setRenderer(nullptr);
}

TEST_F(SceneStack, SettingsAreStored) {
    director().setWinSize({320, 480});
    director().setAnimationInterval(1.0 / 30);
    director().setDepthTest(true);
    EXPECT_EQ(director().getWinSize(), Size(320, 480));
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 30);
    EXPECT_TRUE(director().isDepthTest());
    // Created after setWinSize, since both take the window's size as their own.
    Scene scene;
    Layer layer;
    EXPECT_EQ(scene.getContentSize(), Size(320, 480));
    EXPECT_EQ(layer.getContentSize(), Size(320, 480));
    EXPECT_EQ(layer.getAnchorPoint(), Vec2(0, 0));
}

// While pixels are drawn, memory freed within a scene (a closed panel, finished effects, replaced
// texts) goes back to the system within half a second, not only when the scene is left; nothing
// freed costs nothing, and without pixels only a left scene's memory is given back.
TEST_F(SceneStack, FreedMemoryGoesBackSoonAfterNodesAreFreedWhilePixelsAreDrawn) {
    NullRenderer counting;
    counting.setCounting(true);
    director().setRenderer(&counting);
    // Lets anything freed during set-up be dealt with before the count is taken as a baseline.
    ticks(2);
    // The count is not tied to this test, so only differences from it are checked.
    const uint64_t idle = freedMemoryReturns();
    ticks(60);
    EXPECT_EQ(freedMemoryReturns(), idle) << "nothing freed, nothing to give back";

    addNode()->removeFromParent();
    tick();
    ticks(30);
    EXPECT_EQ(freedMemoryReturns(), idle + 1) << "given back once, within half a second";
    // 120 ticks last 2 s. At two returns a second that adds up to four to the one already counted,
    // hence at most idle + 5; one fewer is accepted because the intervals need not line up with
    // the loop.
    for (int i = 0; i < 120; ++i) {  // a node freed every tick: at most twice a second
        addNode()->removeFromParent();
        tick();
    }
    EXPECT_GE(freedMemoryReturns(), idle + 4);
    EXPECT_LE(freedMemoryReturns(), idle + 5);

    NullRenderer nothing;  // keeps nothing: the scene is not drawn
    nothing.setCounting(false);
    director().setRenderer(&nothing);
    // A new baseline. The same two seconds of freed nodes must not add to it now, because nothing
    // is drawn.
    const uint64_t undrawn = freedMemoryReturns();
    for (int i = 0; i < 120; ++i) {
        addNode()->removeFromParent();
        tick();
    }
    EXPECT_EQ(freedMemoryReturns(), undrawn);
    director().pushScene(new Scene, 0);
    tick();
    EXPECT_EQ(freedMemoryReturns(), undrawn + 1) << "a scene pushed over is left: given back in its tick";
    director().popScene();
    tick();
    EXPECT_EQ(freedMemoryReturns(), undrawn + 2) << "so is a popped one";
    director().setRenderer(nullptr);
}

TEST_F(SceneStack, ResetEndsAndFreesEveryScene) {
    bool a = false, b = false;
    Screen below = makeScreen(&a);
    director().runWithScene(below.scene);
    // No tick follows, so the reset arrives in the middle of the fade and has to free the outgoing
    // and the incoming scene alike.
    director().pushScene(makeScreen(&b).scene);
    director().reset();
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    // The movers' long actions were still running, so the action manager must have dropped its
    // targets as well.
    EXPECT_EQ(director().getActionManager()->targetCount(), 0u);
    // No scene is left after the reset, so the fixture must not keep a pointer to one.
    scene_ = nullptr;
}

}  // namespace
