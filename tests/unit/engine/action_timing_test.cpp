/*
 * The tests step a scene by hand with tick(dt) and check node state after each step, which pins
 * down when an action starts, how its time is counted and what happens if call-backs change the
 * running actions. Nearly every test follows one path: add a node, hand it an action, tick, then
 * read its position or its count of running actions. Times are chosen so that the expected values
 * can be worked out on paper. Flags and counters written by call-backs are locals captured by
 * reference, so the ticks that fire them must come before the test body ends.
 */
#include <cmath>

#include "core_fixture.h"

namespace {

using namespace eng;
using coretest::CoreTest;
using coretest::Probe;

// Adds nothing to the base fixture; it exists so that the tests are grouped under their own name.
class ActionTiming : public CoreTest {};

// The tick in which an action of duration d ends, stepping by dt.
struct EndCase {
    // Kept in float while dt is double, so the comparison of the two is part of what is tested:
    // three steps of 0.1 add up to slightly less than 0.3f, yet the action has to end in tick 3.
    float duration;
    double dt;
    // Counted from 1. It is the first tick whose summed time reaches the duration: for 1.0 s in
    // steps of 0.3 the sums are 0.3, 0.6, 0.9 and 1.2, so it is 4. A duration of 0 still takes one
    // tick.
    int endTick;
};

TEST_F(ActionTiming, EndsInTheFirstTickWhereItsTimeIsReached) {
    const EndCase cases[] = {
        {1.0f, 1.0 / 60, 60},  // rounding of 60 × 1/60 must not cost a tick
        {0.5f, 0.1, 5},        {0.3f, 0.1, 3}, {1.0f, 0.3, 4}, {0.0f, 1.0 / 60, 1}, {2.0f, 0.5, 4},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "d=" << c.duration << " dt=" << c.dt);
        Node* node = addNode();
        node->runAction(new MoveBy(c.duration, {100, 0}));
        // Runs up to the tick before the last. With endTick 1 the body is skipped and the tick
        // after the loop is the first and the last one.
        for (int t = 1; t < c.endTick; ++t) {
            tick(c.dt);
            // An assertion rather than an expectation, because once the action has ended early the
            // checks that follow would only repeat the same failure.
            ASSERT_EQ(node->numberOfRunningActions(), 1) << "ended early in tick " << t;
            EXPECT_LT(node->getPosition().x, 100.0f);
        }
        tick(c.dt);
        EXPECT_EQ(node->numberOfRunningActions(), 0);
        // The end value is exact even when the last tick goes past the duration: with d=1 and
        // dt=0.3 the action has seen 1.2 s, but the node stands at 100 and not at 120.
        EXPECT_FLOAT_EQ(node->getPosition().x, 100.0f);
        node->removeFromParent();
    }
}

// Starts the same move from four places and compares the positions to find which action step is
// its first. Queued tasks run ahead of the action step, so their action moves in the same tick. An
// action started during the action step, or by a timer, has to wait for the next tick. Either way
// the first advance uses the whole dt, giving 25 of 100 points for 0.25 s.
TEST_F(ActionTiming, FirstAdvanceIsTheNextActionStepByItsFullDt) {
    Node* betweenTicks = addNode();
    Node* inTask = addNode();
    Node* inActionCallback = addNode();
    Node* inTimer = addNode();

    betweenTicks->runAction(new MoveBy(1, {100, 0}));
    director().queueTask([&] { inTask->runAction(new MoveBy(1, {100, 0})); });
    // The call-back sits on a separate node, so the new action is added to another node while the
    // action step is under way.
    addNode()->runAction(new CallFunc([&] { inActionCallback->runAction(new MoveBy(1, {100, 0})); }));
    inTimer->scheduleOnce("start", [&](float) { inTimer->runAction(new MoveBy(1, {100, 0})); }, 0);

    tick(0.25);
    EXPECT_FLOAT_EQ(betweenTicks->getPosition().x, 25);
    EXPECT_FLOAT_EQ(inTask->getPosition().x, 25);  // step 1 comes before the action step
    EXPECT_FLOAT_EQ(inActionCallback->getPosition().x, 0);
    EXPECT_FLOAT_EQ(inTimer->getPosition().x, 0);

    // The late starters stay exactly one tick behind: 25 against 50. The wait costs them a tick
    // but no part of a later dt.
    tick(0.25);
    EXPECT_FLOAT_EQ(betweenTicks->getPosition().x, 50);
    EXPECT_FLOAT_EQ(inTask->getPosition().x, 50);
    EXPECT_FLOAT_EQ(inActionCallback->getPosition().x, 25);
    EXPECT_FLOAT_EQ(inTimer->getPosition().x, 25);
}

// Three ticks of 0.1 s make 0.3 s, which is 0.05 s more than the first part lasts. That remainder
// has to go into the next part within the same tick; if it were dropped, y would still be 0 and a
// chain of short actions would fall behind the clock.
TEST_F(ActionTiming, SequenceHandsTheOvershootToTheNextAction) {
    Node* node = addNode();
    int calledInTick = 0, tickNo = 0;
    node->runAction(new Sequence{new MoveBy(0.25f, {100, 0}), new MoveBy(1, {0, 100})});
    addNode()->runAction(new Sequence{new DelayTime(0.25f), new CallFunc([&] { calledInTick = tickNo; })});

    // tickNo is declared outside the loop because the call-back reads it to record the tick it ran
    // in. After the loop it is 4, while calledInTick keeps the value from the moment of the call.
    for (tickNo = 1; tickNo <= 3; ++tickNo) tick(0.1);
    EXPECT_FLOAT_EQ(node->getPosition().x, 100);
    EXPECT_NEAR(node->getPosition().y, 5, 1e-4);  // 0.05 s of the second move
    EXPECT_EQ(calledInTick, 3);                    // the tick the delay ends, not the one after
}

TEST_F(ActionTiming, DelayThenCallbackAtSixtyFramesASecond) {
    int calledInTick = 0;
    int tickNo = 0;
    addNode()->runAction(new Sequence{new DelayTime(1.0f), new CallFunc([&] { calledInTick = tickNo; })});
    // One tick more than needed, so that a call-back coming a tick late shows up as 61 instead of
    // as the initial 0, which would look like no call at all.
    for (tickNo = 1; tickNo <= 61; ++tickNo) tick(1.0 / 60);
    EXPECT_EQ(calledInTick, 60);
}

// Calls seen after each tick of 0.3 s for a call-back every 0.2 s: ends at 0.2, 0.4, 0.6, ...
TEST_F(ActionTiming, RepeatAndRepeatForeverCarryOvershootAcrossIterations) {
    int repeated = 0, forever = 0;
    Node* a = addNode();
    Node* b = addNode();
    a->runAction(new Repeat(new Sequence{new DelayTime(0.2f), new CallFunc([&] { ++repeated; })}, 3));
    b->runAction(new RepeatForever(new Sequence{new DelayTime(0.2f), new CallFunc([&] { ++forever; })}));

    // The summed times are 0.3, 0.6, 0.9, 1.2 and 1.5. Tick 2 covers the ends at 0.4 and 0.6, so
    // one tick must be able to finish two iterations and the count goes from 1 to 3. Dropping the
    // overshoot at each iteration would give one call per tick instead.
    const int expectedForever[] = {1, 3, 4, 6, 7};
    // The same times, cut off at three iterations. The third ends at 0.6, inside tick 2, and the
    // time left over must not start a fourth.
    const int expectedRepeat[] = {1, 3, 3, 3, 3};
    for (int i = 0; i < 5; ++i) {
        tick(0.3);
        EXPECT_EQ(forever, expectedForever[i]) << "tick " << i + 1;
        EXPECT_EQ(repeated, expectedRepeat[i]) << "tick " << i + 1;
    }
    EXPECT_EQ(a->numberOfRunningActions(), 0);
    EXPECT_EQ(b->numberOfRunningActions(), 1);
}

// An instant action uses up no time, so carrying the overshoot into the next iteration, as is done
// for timed actions, would never come to an end. One run per tick is the rule that keeps this loop
// finite.
TEST_F(ActionTiming, RepeatForeverOfAnInstantActionRunsOncePerTick) {
    int calls = 0;
    addNode()->runAction(new RepeatForever(new CallFunc([&] { ++calls; })));
    ticks(3);
    EXPECT_EQ(calls, 3);
}

// Each iteration has to take its start position afresh: 0, 10, 20, 30, ending at 40. If the start
// of the first iteration were kept, every run would end at 10 again.
TEST_F(ActionTiming, RepeatRestartsTheInnerActionFromTheNodesState) {
    Node* node = addNode();
    node->runAction(new Repeat(new MoveBy(0.5f, {10, 0}), 4));
    ticks(4, 0.5);
    EXPECT_FLOAT_EQ(node->getPosition().x, 40);
}

// Position actions do not add up: each sets the position from its own start values, so in every
// tick the one run last decides. A rising bubble with a sideways sway relies on it: the sway runs
// first, the rise second, and every bubble of a group ends exactly at the rise's target.
TEST_F(ActionTiming, OfTwoPositionActionsTheOneRunLastWinsEachTick) {
    const Vec2 target{40, 1200};
    // Factories, because each bubble needs action objects of its own; an action holds the progress
    // and start values of a single run.
    auto sway = [] {
        return new RepeatForever(new Sequence{new DelayTime(0.1f), new MoveBy(0.5f, {38, 0}), new MoveBy(0.5f, {-38, 0})});
    };
    auto rise = [&] { return new Sequence{new DelayTime(0.1f), new MoveTo(3, target)}; };
    struct Case {
        const char* name;
        bool riseLast;
    };
    for (const Case c : {Case{"sway then rise", true}, Case{"rise then sway", false}}) {
        SCOPED_TRACE(c.name);
        Node* bubbles[] = {addNode(), addNode(), addNode()};
        for (int i = 0; i < 3; ++i) {
            // The bubbles start at x = 40, 65 and 90. The first already has the target's x, so
            // only the others show the sideways part of the rise.
            bubbles[i]->setPosition(40 + 25.0f * float(i), 0);
            // The order of the runAction calls is the order in which the actions are stepped, and
            // the two cases differ in nothing else.
            if (c.riseLast) bubbles[i]->runAction(sway());
            bubbles[i]->runAction(rise());
            if (!c.riseLast) bubbles[i]->runAction(sway());
        }
        ticks(6 + 45);  // the delay and a quarter of the rise: the sway is mid-stroke
        for (int i = 0; i < 3; ++i) {
            // With the rise last the position is the rise's alone; with the sway last, the sway's.
            Vec2 p = bubbles[i]->getPosition(), start{40 + 25.0f * float(i), 0};
            if (c.riseLast) {
                // A quarter of the way from 65 to 40 is 58.75, and from 90 it is 77.5; y is 300
                // for all three. Any share of the sway would show as an offset in x.
                EXPECT_NEAR(p.x, start.x + (target.x - start.x) * 0.25f, 1e-3);
                EXPECT_NEAR(p.y, target.y * 0.25f, 1e-3);
            } else {
                // The sway has no vertical part and took its start at y = 0, so it writes 0 back
                // over whatever the rise set earlier in the tick. Its second stroke starts from
                // the position its first one wrote, which keeps y at 0.
                EXPECT_EQ(p.y, 0);
            }
        }
        // Brings the total to 6 + 180 ticks, the delay plus the full 3 s of the rise, so the
        // comparison with the target can be exact.
        ticks(180 - 45);
        for (Node* b : bubbles) {
            if (c.riseLast)
                EXPECT_EQ(b->getPosition(), target);
            else
                EXPECT_NE(b->getPosition(), target);
            b->removeFromParent();
        }
    }
}

// Tags need not be unique. Looking up and stopping by tag both take the earliest action that
// carries it, so one call removes one action and the next with that tag becomes the one found.
TEST_F(ActionTiming, StopByTagStopsOnlyTheFirstWithThatTag) {
    Node* node = addNode();
    // runAction returns the action it was given, which lets the tag be set after the start.
    Action* first = node->runAction(new MoveBy(1, {100, 0}));
    Action* second = node->runAction(new MoveBy(1, {0, 100}));
    first->setTag(7);
    second->setTag(7);
    EXPECT_EQ(node->getActionByTag(7), first);
    EXPECT_EQ(node->runningActionTags(), (std::vector<int>{7, 7}));

    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), second);
    tick(0.5);
    // The two moves go along different axes, so the position tells which one was stopped: x stays
    // at 0 and only y advances.
    EXPECT_FLOAT_EQ(node->getPosition().x, 0);
    EXPECT_FLOAT_EQ(node->getPosition().y, 50);

    node->stopActionByTag(99);  // no such tag: nothing happens
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    // A further tick proves that the stopped action no longer moves the node, beyond having left
    // the count.
    tick(0.5);
    EXPECT_FLOAT_EQ(node->getPosition().y, 50);
}

// Time that passes while the node is outside the running scene is not counted. The five ticks add
// up to 0.5 s, which would have put the node at 50 had they reached the action.
TEST_F(ActionTiming, ActionOnANodeNotRunningWaitsUntilItEnters) {
    auto* node = new Node;
    node->runAction(new MoveBy(1, {100, 0}));
    ticks(5, 0.1);
    EXPECT_FLOAT_EQ(node->getPosition().x, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 1);

    scene_->addChild(node);
    tick(0.25);  // its first advance, by the full dt
    EXPECT_FLOAT_EQ(node->getPosition().x, 25);

    // Leaving the running scene pauses it where it stands.
    node->removeFromParent(false);
    // The false passed to removeFromParent keeps the action on the node, and since the node goes
    // back without a tick in between, the move simply carries on from 25 to 50.
    scene_->addChild(node);
    tick(0.25);
    EXPECT_FLOAT_EQ(node->getPosition().x, 50);
}

// Removing a node while its own action is being stepped must not pull the object away from under
// the call. The node stays alive until the call-back has returned and is gone by the end of the
// tick.
TEST_F(ActionTiming, NodeRemovedInsideItsOwnCallbackIsDestroyedAfterTheTick) {
    bool destroyed = false;
    bool afterRemoval = false;
    Node* node = addNode(new Probe(&destroyed));
    node->runAction(new Sequence{new DelayTime(0.1f), new CallFuncN([&](Node* n) {
                                     n->removeFromParent();
                                     EXPECT_FALSE(destroyed);  // still usable until the call returns
                                     n->setPosition(1, 1);
                                 }),
                                 new CallFunc([&] { afterRemoval = true; })});
    // A second action on the same node, so that the removal happens while more of that node's
    // actions are still waiting for their turn in this step.
    node->runAction(new MoveBy(1, {0, 10}));
    tick(0.1);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(afterRemoval);  // the rest of the sequence was stopped with the node
    // Nothing is checked after this; the tick is here to show that the action step no longer
    // reaches for the destroyed node.
    tick(0.1);
}

// The running sequence is stopped from inside one of its own parts. It must not go on to its next
// call-back, and the new action must survive the stop because it is added after it.
TEST_F(ActionTiming, CallbackMayStopItsOwnActionAndStartAnother) {
    Node* node = addNode();
    int after = 0;
    node->runAction(new Sequence{new CallFuncN([&](Node* n) {
                                     n->stopAllActions();
                                     n->runAction(new MoveBy(1, {100, 0}));
                                 }),
                                 new CallFunc([&] { ++after; })});
    tick(0.5);
    EXPECT_EQ(after, 0);
    EXPECT_FLOAT_EQ(node->getPosition().x, 0);  // started during the step: waits a tick
    tick(0.5);
    EXPECT_FLOAT_EQ(node->getPosition().x, 50);
}

// Here the removed node is the parent of the one whose action is running. The child goes with it,
// so both have to outlive the call-back, and the parent's own move is dropped during the same
// step.
TEST_F(ActionTiming, AncestorRemovedInsideAChildsCallback) {
    bool parentGone = false, childGone = false;
    Node* parent = addNode(new Probe(&parentGone));
    auto* child = new Probe(&childGone);
    parent->addChild(child);
    parent->runAction(new MoveBy(1, {5, 0}));
    child->runAction(new CallFunc([&] { parent->removeFromParent(); }));
    tick(0.1);
    EXPECT_TRUE(parentGone);
    EXPECT_TRUE(childGone);
    tick(0.1);
}

// -- What each action does to the node -------------------------------------------------------------

struct EffectCase {
    const char* name;
    std::function<void(Node&)> prepare;
    // Makes the action only when the row is run, since the node takes it over through runAction.
    std::function<Action*()> make;
    std::function<void(const Node&)> atHalf;
    std::function<void(const Node&)> atEnd;
};

TEST_F(ActionTiming, EachActionAtHalfTimeAndAtTheEnd) {
    // The expected values are the linear midpoint and the end: fading from 255 to 55 gives 155 at
    // half time. Rotation takes the shorter way round and is not wrapped on the way, so 350 to 10
    // passes 360, and 10 to 350 goes down through 0 to -10. A double jump of 1 s touches the
    // ground at 0.5 s.
    const EffectCase cases[] = {
        {"MoveTo", [](Node& n) { n.setPosition(10, 10); }, [] { return new MoveTo(1, {110, 210}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(60, 110)); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(110, 210)); }},
        {"JumpTo", [](Node& n) { n.setPosition(0, 0); }, [] { return new JumpTo(1, {100, 0}, 40, 1); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(50, 40)); },  // the top of the arc
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100, 0)); }},
        {"JumpTo twice", [](Node& n) { n.setPosition(0, 0); }, [] { return new JumpTo(1, {100, 0}, 40, 2); },
         [](const Node& n) { EXPECT_NEAR(n.getPosition().y, 0, 1e-3); },  // between the two jumps
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100, 0)); }},
        {"ScaleTo", [](Node& n) { n.setScale(1); }, [] { return new ScaleTo(1, 3); },
         [](const Node& n) { EXPECT_FLOAT_EQ(n.getScaleY(), 2); },
         [](const Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 3); EXPECT_FLOAT_EQ(n.getScaleY(), 3); }},
        {"ScaleTo x y", [](Node& n) { n.setScale(1); }, [] { return new ScaleTo(1, 2, 0); },
         [](const Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 1.5f); EXPECT_FLOAT_EQ(n.getScaleY(), 0.5f); },
         [](const Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 2); EXPECT_FLOAT_EQ(n.getScaleY(), 0); }},
        {"RotateTo across 0", [](Node& n) { n.setRotation(350); }, [] { return new RotateTo(1, 10); },
         [](const Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), 360); },  // +20, not -340
         [](const Node& n) { EXPECT_FLOAT_EQ(std::fmod(n.getRotation(), 360.0f), 10); }},
        {"RotateTo backwards", [](Node& n) { n.setRotation(10); }, [] { return new RotateTo(1, 350); },
         [](const Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), 0); },
         [](const Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), -10); }},
        {"FadeTo", [](Node& n) { n.setOpacity(255); }, [] { return new FadeTo(1, 55); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 155); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 55); }},
        {"Place", [](Node& n) { n.setPosition(0, 0); }, [] { return new Place({7, 8}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(7, 8)); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(7, 8)); }},
        {"Hide", [](Node& n) { n.setVisible(true); }, [] { return new Hide; },
         [](const Node& n) { EXPECT_FALSE(n.isVisible()); }, [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"Show", [](Node& n) { n.setVisible(false); }, [] { return new Show; },
         [](const Node& n) { EXPECT_TRUE(n.isVisible()); }, [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        c.prepare(*node);
        node->runAction(c.make());
        tick(0.5);
        c.atHalf(*node);
        tick(0.5);
        c.atEnd(*node);
        // Holds for each row, so a timed action has to be finished exactly at its second tick of
        // 0.5 s.
        EXPECT_EQ(node->numberOfRunningActions(), 0);
        node->removeFromParent();
    }
}

TEST_F(ActionTiming, CallbacksGetTheirNodeAndData) {
    Node* node = addNode();
    int data = 42;
    Node* seenN = nullptr;
    Node* seenND = nullptr;
    void* seenData = nullptr;
    node->runAction(new CallFuncN([&](Node* n) { seenN = n; }));
    // The data pointer is handed back as it was given. The test owns the int behind it, which has
    // to live until the tick that makes the call.
    node->runAction(new CallFuncND(
        [&](Node* n, void* d) {
            seenND = n;
            seenData = d;
        },
        &data));
    tick();
    EXPECT_EQ(seenN, node);
    EXPECT_EQ(seenND, node);
    EXPECT_EQ(seenData, &data);
}

TEST_F(ActionTiming, DurationsOfComposites) {
    // A null entry is passed over and does not end the list: stopping there would give 0.5 instead
    // of 0.5 + 0 + 0.25. The call-back counts as 0 s even though it has no function.
    Sequence seq{new DelayTime(0.5f), new CallFunc(nullptr), nullptr, new MoveBy(0.25f, {1, 1})};
    EXPECT_FLOAT_EQ(seq.getDuration(), 0.75f);
    Repeat rep(new DelayTime(0.5f), 3);
    EXPECT_FLOAT_EQ(rep.getDuration(), 1.5f);
    RepeatForever forever(new DelayTime(1));
    // Infinity, so a comparison of elapsed time with the duration never finds the action finished.
    EXPECT_TRUE(std::isinf(forever.getDuration()));
}

TEST_F(ActionTiming, EmptyAndDegenerateCompositesEndWithoutCrashing) {
    Node* node = addNode();
    // The vector is spelled out to pass a list that is truly empty, as opposed to one with null
    // entries.
    node->runAction(new Sequence(std::vector<Action*>{}));
    // With a count of 0 the inner delay must not run even once; the action is gone after a single
    // tick although the delay would last 1 s.
    node->runAction(new Repeat(new DelayTime(1), 0));
    node->runAction(new Repeat(nullptr, 3));
    node->runAction(new RepeatForever(nullptr));
    tick();
    EXPECT_EQ(node->numberOfRunningActions(), 1);  // only the empty RepeatForever stays
    EXPECT_EQ(node->runAction(nullptr), nullptr);
}

}  // namespace
