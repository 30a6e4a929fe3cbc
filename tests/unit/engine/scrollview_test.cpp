/*
 * Checks how a scroll view moves, clips and holds its children, using a strip six pages of 640
 * wide seen through a one-page view. Children are put into an inner container, and the content
 * offset moves that container, so the expected positions are the strip's position plus the offset
 * plus the child's own. Drawing is checked through the operations the null renderer records during
 * a tick.
 */
#include <gtest/gtest.h>

#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine_fixture.h"

using namespace eng;

class ScrollViewTest : public EngineFixture {
protected:
    ScrollView* makeStrip(Scene* scene) {
        auto* strip = new ScrollView({640, 400});
        strip->setContentSize({6 * 640, 400});
        strip->setPosition(0, 300);
        scene->addChild(strip);
        return strip;
    }
};

TEST_F(ScrollViewTest, AnimatedOffsetReachesItsTargetExactlyAtTheEnd) {
    auto* scene = runScene();
    auto* strip = makeStrip(scene);
    strip->setContentOffsetInDuration({-640, 0}, 0.16f);
    std::vector<float> xs;
    for (int i = 0; i < 10; ++i) {
        tick();
        xs.push_back(strip->getContentOffset().x);
    }
    // 0.16 s at 60 ticks per second ends in the 10th tick.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_LT(xs[i], xs[i - 1]);
    // Nine ticks make 0.15 s, still short of 0.16; the tenth makes about 0.167 s, and the offset
    // must stop at the target instead of overshooting.
    EXPECT_GT(xs[8], -640);
    EXPECT_FLOAT_EQ(xs[9], -640);
    EXPECT_FALSE(strip->isAnimatingOffset());
}

TEST_F(ScrollViewTest, SettingAtOnceStopsARunningAnimationAndMayLeaveTheContent) {
    auto* scene = runScene();
    auto* strip = makeStrip(scene);
    strip->setContentOffsetInDuration({-6 * 640, 0}, 0.112f);
    ticks(3);
    strip->setContentOffset({640, 0});  // one page before the first: the wrap-around stretch
    // Ten ticks outlast what was left of the 0.112 s animation, so one still running would have
    // moved the offset.
    ticks(10);
    EXPECT_EQ(strip->getContentOffset(), Vec2(640, 0));
}

TEST_F(ScrollViewTest, ClipsToItsViewAndPlacesChildrenByTheirLowerLeftCorner) {
    addPng("ZkPanel1000.png", 100, 50);
    auto* scene = runScene();
    auto* strip = makeStrip(scene);
    auto* panel = new Sprite("ZkPanel1000.png");
    panel->setPosition(640 + 20, 10);
    strip->addChild(panel, 3, 77);
    EXPECT_EQ(panel->getParent(), strip->getContainer());
    EXPECT_EQ(strip->getContainer()->getChildByTag(77), panel);
    strip->setContentOffset({-640, 0});
    // Drops earlier operations so that the indexes below count from the start of one tick.
    renderer_.clearOps();
    tick();
    const auto& ops = renderer_.ops();
    ASSERT_GE(ops.size(), 4u);
    EXPECT_EQ(ops[1].kind, NullRenderer::Op::Kind::PushClip);
    EXPECT_EQ(ops[1].rect, Rect(0, 300, 640, 400));
    EXPECT_EQ(ops[2].kind, NullRenderer::Op::Kind::Draw);
    // x is 660 - 640 + 0 = 20 and y is 10 + 300 = 310.
    EXPECT_EQ(ops[2].vertices[0].pos, Vec2(20, 310));
    EXPECT_EQ(ops[3].kind, NullRenderer::Op::Kind::PopClip);
}

TEST_F(ScrollViewTest, ChildrenReachTheContainerThroughAnyPointerAndEveryForm) {
    addPng("ZkPanel1000.png", 100, 50);
    auto* scene = runScene();
    auto* strip = makeStrip(scene);
    Node* asNode = strip;
    auto panel = [] {
        auto* p = new Sprite("ZkPanel1000.png");
        p->setTag(5);
        return p;
    };
    Sprite* added[] = {panel(), panel(), panel(), panel()};
    // Called through the base pointer, so this fails if a form of addChild is not routed to the
    // container for a plain Node.
    asNode->addChild(added[0]);
    asNode->addChild(added[1], 2);
    asNode->addChild(added[2], 3, 77);
    strip->addChild(added[3], 4);
    for (Sprite* p : added) {
        EXPECT_EQ(p->getParent(), strip->getContainer());
        EXPECT_EQ(p->getAnchorPoint(), Vec2(0, 0));
    }
    EXPECT_EQ(added[0]->getTag(), 5);
    EXPECT_EQ(added[1]->getZOrder(), 2);
    EXPECT_EQ(added[2]->getTag(), 77);
    EXPECT_EQ(strip->getChildren().size(), 1u);  // only the container itself

    strip->setContentOffset({-640, 0});  // the panels scroll with the strip
    // The panel sits at the container's origin: the strip's (0, 300) shifted by -640.
    EXPECT_EQ(added[0]->convertToWorldSpace({0, 0}), Vec2(-640, 300));
}
