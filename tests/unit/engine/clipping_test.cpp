/*
 * Runs a scene with an inverted clipping node on a recording renderer and compares the order of
 * drawing operations for one tick. Content goes into a layer of its own, then the stencil is drawn
 * as a mask on it, then the layer is merged. The recorded list is cleared just before the tick, so
 * it holds that frame alone.
 */
#include <gtest/gtest.h>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine_fixture.h"

using namespace eng;

namespace {

using Kind = NullRenderer::Op::Kind;

// Drops the frame markers, so positions in this list are one lower than in the raw list.
std::vector<Kind> kinds(const std::vector<NullRenderer::Op>& ops) {
    std::vector<Kind> out;
    for (const auto& op : ops)
        if (op.kind != Kind::BeginFrame && op.kind != Kind::EndFrame) out.push_back(op.kind);
    return out;
}

}  // namespace

class ClippingTest : public EngineFixture {
protected:
    // An iris wipe: a black layer with a hole where the stencil picture is opaque.
    ClippingNode* makeWipe(Scene* scene) {
        addPng("HOLE.png", 64, 64);
        auto* stencil = new Sprite("HOLE.png");
        stencil->setPosition(320, 568);
        auto* clip = new ClippingNode(stencil);
        clip->setInverted(true);
        clip->setAlphaThreshold(0.0001f);
        clip->addChild(new LayerColor({0, 0, 0, 255}));
        scene->addChild(clip, 90005, 90005);
        return clip;
    }
};

TEST_F(ClippingTest, DrawsContentThenMasksItWithTheStencil) {
    auto* scene = runScene();
    makeWipe(scene);
    renderer_.clearOps();
    tick();
    const auto& ops = renderer_.ops();
    EXPECT_EQ(kinds(ops), (std::vector<Kind>{Kind::PushLayer, Kind::Draw, Kind::BeginStencil, Kind::Draw,
                                             Kind::EndStencil, Kind::PopLayer}));
    // Index 2 in the raw list, since BeginFrame is at 0 and PushLayer at 1. A plain colour has no
    // texture name.
    EXPECT_EQ(ops[2].texture, "");          // the black layer inside the layer
    EXPECT_EQ(ops[4].texture, "HOLE.png");  // the stencil only in the mask
    EXPECT_FLOAT_EQ(ops[5].alphaThreshold, 0.0001f);
    EXPECT_TRUE(ops[5].inverted);
    // Each pushed layer must be popped, or later drawing would land in it.
    EXPECT_EQ(renderer_.layerDepth(), 0);
}

TEST_F(ClippingTest, RemovedStencilLeavesTheInvertedContentWhole) {
    auto* scene = runScene();
    auto* clip = makeWipe(scene);
    clip->getStencil()->removeFromParent(true);  // as a call-back on the stencil does
    renderer_.clearOps();
    tick();
    EXPECT_EQ(clip->getStencil(), nullptr);
    // With no stencil there is nothing to cut out, so the content is drawn directly, without a
    // layer.
    EXPECT_EQ(kinds(renderer_.ops()), (std::vector<Kind>{Kind::Draw}));

    clip->setInverted(false);
    renderer_.clearOps();
    tick();
    // Not inverted, content shows only where the stencil is, so without one nothing is drawn.
    EXPECT_TRUE(kinds(renderer_.ops()).empty());
}

// The stencil needs the clipping node as parent and has to enter the scene with it, or its own
// actions would not advance.
TEST_F(ClippingTest, StencilRunsActionsWithTheClippingNode) {
    auto* scene = runScene();
    auto* clip = makeWipe(scene);
    EXPECT_TRUE(clip->getStencil()->isRunning());
    EXPECT_EQ(clip->getStencil()->getParent(), clip);
}
