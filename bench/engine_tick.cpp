// One director tick over 200 nodes that each run a moving, fading sequence and a forever-repeating
// jump, with the null renderer drawing nothing; the cost of the scene graph and the action step.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/backends/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace {

void buildScene(int nodes) {
    auto& director = eng::Director::instance();
    director.reset();
    auto* scene = new eng::Scene;
    director.runWithScene(scene);
    for (int i = 0; i < nodes; ++i) {
        auto* node = new eng::Node;
        node->setContentSize({64, 64});
        node->setPosition(float(i % 20) * 30, float(i / 20) * 50);
        scene->addChild(node, i % 5, 20000 + i);
        node->runAction(new eng::RepeatForever(new eng::Sequence{
            new eng::MoveBy(1.0f, {30, 0}), new eng::FadeTo(0.5f, 100), new eng::MoveBy(1.0f, {-30, 0}),
            new eng::FadeTo(0.5f, 255), new eng::DelayTime(0.25f), new eng::CallFunc([] {})}));
        node->runAction(new eng::RepeatForever(new eng::JumpTo(0.8f, node->getPosition(), 12, 2)));
    }
}

void BM_EngineTick(benchmark::State& state, bool withRenderer) {
    eng::NullRenderer renderer;
    auto& director = eng::Director::instance();
    director.setRenderer(withRenderer ? &renderer : nullptr);
    buildScene(int(state.range(0)));
    for (auto _ : state) director.mainLoop(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    director.reset();
    director.setRenderer(nullptr);
}

}  // namespace

BENCHMARK_CAPTURE(BM_EngineTick, null_renderer, true)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EngineTick, no_renderer, false)->Arg(200)->Unit(benchmark::kMicrosecond);
