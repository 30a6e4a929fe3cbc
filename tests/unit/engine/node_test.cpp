/*
 * Exercises the node tree from geometry to lifetime: transforms through parents, child order and
 * drawing, lookup by tag, and what removal does to actions, schedules and memory. Nodes are mostly
 * hung into the fixture's running scene, which makes them run, and ticks move time on. Removal
 * with cleanup leaves a node usable until the tick ends and then destroys it; removal without
 * cleanup hands it back to the caller. The probes' flags show which of the two happened.
 */
#include "core_fixture.h"
#include "engine/backends/null/NullRenderer.h"

namespace {

using namespace eng;
using coretest::CoreTest;
using coretest::Probe;

class NodeTest : public CoreTest {};

// A 200 × 200 node anchored at its centre, as a sprite of that picture is.
Node* spriteSized(Vec2 position) {
    // Returned without a parent, so the caller has to add it to a tree or delete it.
    auto* n = new Node;
    n->setContentSize({200, 200});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(position);
    return n;
}

// The tolerance takes up float rounding from sine, cosine and the inverse transform.
void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
}

TEST_F(NodeTest, ChildAtHalfTheContentSizeSitsAtTheCentre) {
    Node* card = addNode(spriteSized({300, 400}));
    auto* child = new Node;
    // A child's position counts from the parent's bottom-left corner, not from its anchor: the
    // corner is at (300 - 100, 400 - 100) = (200, 300), and adding (100, 100) gives (300, 400).
    child->setPosition(100, 100);
    card->addChild(child);
    expectNear(child->convertToWorldSpace({0, 0}), {300, 400});
    expectNear(card->convertToNodeSpace({300, 400}), {100, 100});
}

struct TransformCase {
    const char* name;
    float rotation, sx, sy;
    Vec2 local;  // a point in the 200 × 200 node
    Vec2 world;  // where it lands, the node's anchor being at (300, 400)
};

TEST_F(NodeTest, RotationTurnsClockwiseAndScaleAppliesAboutTheAnchor) {
    const TransformCase cases[] = {
        {"right edge, no turn", 0, 1, 1, {200, 100}, {400, 400}},
        {"right edge turned 90° clockwise goes down", 90, 1, 1, {200, 100}, {300, 300}},
        {"top edge turned 90° clockwise goes right", 90, 1, 1, {100, 200}, {400, 400}},
        {"right edge turned -90° goes up", -90, 1, 1, {200, 100}, {300, 500}},
        {"scaled 2 × 0.5", 0, 2, 0.5f, {200, 200}, {500, 450}},
        {"turned then scaled: scale first in local space", 90, 2, 1, {200, 100}, {300, 200}},
    };
    // Traced for the last case: (200, 100) is (100, 0) from the anchor, scaling by 2 makes it
    // (200, 0), the clockwise quarter turn (0, -200), and from (300, 400) that is (300, 200).
    // Turning first would have stretched the other axis and given (300, 300).
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode(spriteSized({300, 400}));
        n->setRotation(c.rotation);
        n->setScale(c.sx, c.sy);
        expectNear(n->convertToWorldSpace(c.local), c.world);
        // The way back must undo scale and turn in reverse order, so each case is checked in both
        // directions.
        expectNear(n->convertToNodeSpace(c.world), c.local);
        n->removeFromParent();
    }
}

TEST_F(NodeTest, TransformsComposeThroughParents) {
    Node* outer = addNode(spriteSized({300, 400}));
    // Scaling keeps the anchor in place, so outer's centre stays at (300, 400), and inner's centre
    // with it.
    outer->setScale(2);
    auto* inner = spriteSized({100, 100});  // at outer's centre
    inner->setRotation(90);
    outer->addChild(inner);
    // inner's right edge: 100 local to the right of its centre, turned down, doubled by outer.
    expectNear(inner->convertToWorldSpace({200, 100}), {300, 200});
}

// Compared exactly, without tolerance: the same values put through the same calculation give the
// same bits, so even a small difference points to a stale or patched-up transform.
void expectSameTransform(const Affine& got, const Affine& want) {
    EXPECT_EQ(got.a, want.a);
    EXPECT_EQ(got.b, want.b);
    EXPECT_EQ(got.c, want.c);
    EXPECT_EQ(got.d, want.d);
    EXPECT_EQ(got.tx, want.tx);
    EXPECT_EQ(got.ty, want.ty);
}

// The transform is kept between changes: after each kind of change, a node (and its child) whose
// transforms were already read must match to the bit a node given the same values before any read.
TEST_F(NodeTest, KeptTransformFollowsEveryChangeOfItsNodeAndOfItsParent) {
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    struct Change {
        const char* name;
        void (*apply)(Node&);
    };
    const Change changes[] = {
        {"position", [](Node& n) { n.setPosition(310, 420); }},
        {"position as a vector", [](Node& n) { n.setPosition(Vec2{-5, 7}); }},
        {"rotation", [](Node& n) { n.setRotation(33); }},
        {"rotation back to 0", [](Node& n) { n.setRotation(0); }},
        {"uniform scale", [](Node& n) { n.setScale(1.5f); }},
        {"x and y scale", [](Node& n) { n.setScale(0.5f, 2); }},
        {"x scale", [](Node& n) { n.setScaleX(3); }},
        {"y scale", [](Node& n) { n.setScaleY(0.25f); }},
        {"anchor", [](Node& n) { n.setAnchorPoint({0, 1}); }},
        {"content size", [](Node& n) { n.setContentSize({50, 80}); }},
    };
    // parent (turned) > node (turned) > child; `change` is made to the node or to the parent.
    auto make = [](const Change& change, bool onParent, bool readFirst) {
        // Built outside the scene, so nothing but the caller owns the tree; it gets the root and
        // deletes it.
        Node* parent = spriteSized({300, 400});
        parent->setRotation(15);
        Node* node = spriteSized({20, 30});
        node->setRotation(-40);
        parent->addChild(node);
        auto* child = new Node;
        child->setPosition(7, 9);
        node->addChild(child);
        // Asking the deepest node for its world transform draws on those of its parents, so there
        // are kept values for the change to make stale.
        if (readFirst) (void)child->nodeToWorldTransform();
        change.apply(onParent ? *parent : *node);
        return parent;
    };
    for (const Change& c : changes) {
        for (bool onParent : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (onParent ? " of the parent" : " of the node"));
            // Both trees get the same values and differ just in whether a transform was read
            // before the change.
            Node* read = make(c, onParent, true);
            Node* fresh = make(c, onParent, false);
            Node* readNode = read->getChildren()[0];
            Node* freshNode = fresh->getChildren()[0];
            expectSameTransform(read->nodeToParentTransform(), fresh->nodeToParentTransform());
            expectSameTransform(readNode->nodeToParentTransform(), freshNode->nodeToParentTransform());
            // A change of the parent leaves the child's own transform as it was, so it can show up
            // just in the world transform.
            expectSameTransform(readNode->getChildren()[0]->nodeToWorldTransform(),
                                freshNode->getChildren()[0]->nodeToWorldTransform());
            delete read;
            delete fresh;
        }
    }
}

TEST_F(NodeTest, BoundingBoxIsTheHullInTheParent) {
    Node* n = addNode(spriteSized({300, 400}));
    // The corner is the position less half the size: 300 - 100 and 400 - 100.
    EXPECT_EQ(n->boundingBox(), Rect(200, 300, 200, 200));
    n->setScale(0.5f, 2);
    Rect r = n->boundingBox();
    // Half of 200 is 100 wide about x = 300, so the left edge moves to 250; the height doubles to
    // 400.
    EXPECT_NEAR(r.origin.x, 250, 1e-3);
    EXPECT_NEAR(r.size.height, 400, 1e-3);
}

TEST_F(NodeTest, ChildrenAreKeptInZOrderWithTiesInArrivalOrder) {
    Node* parent = addNode();
    auto* a = new Node;
    auto* b = new Node;
    auto* c = new Node;
    auto* d = new Node;
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(d, -1);
    // By z: d at -1, b at 0, then a and c, both at 1, as they arrived.
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, a, c}));

    parent->reorderChild(b, 1);  // a reordered child arrives anew
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, a, c, b}));
    EXPECT_EQ(b->getZOrder(), 1);
}

// Records the order in which nodes draw.
class DrawOrder : public Node {
public:
    // The log belongs to the test and must outlive the draws.
    DrawOrder(std::vector<int>* log, int id) : log_(log), id_(id) {}
    void draw(Renderer&, const Affine&) override { log_->push_back(id_); }

private:
    std::vector<int>* log_;
    int id_;
};

TEST_F(NodeTest, DrawsNegativeZBeforeTheParentAndSkipsInvisibleSubtrees) {
    std::vector<int> order;
    auto* parent = new DrawOrder(&order, 0);
    addNode(parent);
    parent->addChild(new DrawOrder(&order, 1), 1);
    parent->addChild(new DrawOrder(&order, -1), -1);
    auto* hidden = new DrawOrder(&order, 2);
    // This child is visible itself, so its absence from the log shows that the hidden parent cuts
    // off the whole subtree.
    hidden->addChild(new DrawOrder(&order, 3));
    hidden->setVisible(false);
    parent->addChild(hidden, 2);
    // Added after the hidden node but with a lower z; it ties with node 1 and draws after it.
    parent->addChild(new DrawOrder(&order, 4), 1);

    NullRenderer renderer;
    director().setRenderer(&renderer);
    tick();
    // The renderer is a local, so the director must drop it before the test returns.
    director().setRenderer(nullptr);
    EXPECT_EQ(order, (std::vector<int>{-1, 0, 1, 4}));
    EXPECT_EQ(renderer.frames(), 1);
}

TEST_F(NodeTest, GetChildByTagGivesTheFirstMatchOrNull) {
    Node* parent = addNode();
    auto* first = new Node;
    auto* second = new Node;
    // Same tag and same z, so arrival order decides which one is found.
    parent->addChild(first, 5, 20001);
    parent->addChild(second, 5, 20001);
    EXPECT_EQ(parent->getChildByTag(20001), first);
    EXPECT_EQ(parent->getChildByTag(20002), nullptr);
    // Takes away one match, not every node with the tag; the second is found next.
    parent->removeChildByTag(20001);
    EXPECT_EQ(parent->getChildByTag(20001), second);
    parent->removeChildByTag(424242);  // nothing to remove: no effect
    EXPECT_EQ(parent->getChildren().size(), 1u);
}

TEST_F(NodeTest, OpacityAndColourBelongToOneNode) {
    Node* card = addNode();
    auto* picture = new Node;
    card->addChild(picture);
    card->setOpacity(0);
    card->setColor(kBlack);
    // The child still has the defaults, full opacity and white, although its parent is transparent
    // and black.
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_EQ(picture->getColor(), kWhite);
}

TEST_F(NodeTest, RemovalStopsActionsAndSchedulesAndDestroysAtTheEndOfTheTick) {
    bool destroyed = false, childDestroyed = false;
    Node* node = addNode(new Probe(&destroyed));
    auto* child = new Probe(&childDestroyed);
    node->addChild(child);
    int fired = 0;
    // Action and schedule sit on the child while the parent is removed, so cleanup has to go down
    // the subtree.
    child->runAction(new MoveBy(1, {1, 1}));
    child->schedule("t", [&](float) { ++fired; });
    node->scheduleUpdate();

    node->removeFromParent();
    EXPECT_FALSE(destroyed);  // usable until the tick ends
    EXPECT_FALSE(node->isRunning());
    EXPECT_EQ(child->numberOfRunningActions(), 0);
    EXPECT_FALSE(child->isScheduled("t"));
    tick();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(childDestroyed);
    // Still 0 after a full tick: the schedule was gone before it could fire.
    EXPECT_EQ(fired, 0);
}

TEST_F(NodeTest, NodeRemovedWithoutCleanupAndAddedAgainLivesOnWithItsActions) {
    bool destroyed = false;
    Node* node = addNode(new Probe(&destroyed));
    Node* other = addNode();
    node->runAction(new MoveBy(1, {100, 0}));
    // Without cleanup the action is kept, and the node joins its new parent before a tick passes.
    node->removeFromParent(false);
    other->addChild(node);
    tick(0.5);
    EXPECT_FALSE(destroyed);
    // Half of the one-second move by 100.
    EXPECT_FLOAT_EQ(node->getPosition().x, 50);
    // Destroyed before `destroyed` goes out of scope.
    node->removeFromParent();
    tick();
    EXPECT_TRUE(destroyed);
}

TEST_F(NodeTest, NodeRemovedWithCleanupThenAddedAgainIsKeptEvenIfRemovedOnceMoreWithoutCleanup) {
    bool destroyed = false;
    Node* node = addNode(new Probe(&destroyed));
    // This removal marks the node for destruction at the end of the tick. Adding it again must
    // cancel that mark, or the tick below would destroy a node which the second removal has given
    // back to the test.
    node->removeFromParent();
    scene_->addChild(node);
    node->removeFromParent(false);  // the caller's again
    tick();
    EXPECT_FALSE(destroyed);
    // After a removal without cleanup the node has no other owner, so the test deletes it.
    delete node;
    EXPECT_TRUE(destroyed);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    auto* parent = new Node;
    auto* child = new Node;
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    // Entering reaches the whole subtree: the child was added while its parent was outside the
    // scene and starts running with it.
    scene_->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    // No cleanup, so the child can be added again below without being due for destruction.
    parent->removeChild(child, false);
    EXPECT_FALSE(child->isRunning());
    parent->addChild(child);
    EXPECT_TRUE(child->isRunning());
}

TEST_F(NodeTest, AddingANodeThatAlreadyHasAParentIsRefused) {
    Node* a = addNode();
    Node* b = addNode();
    auto* child = new Node;
    a->addChild(child);
    b->addChild(child);
    // Here the node already has the scene as its parent, so it is refused too; the count of 1
    // below is child alone.
    a->addChild(a);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_TRUE(b->getChildren().empty());
    EXPECT_EQ(a->getChildren().size(), 1u);
}

}  // namespace
