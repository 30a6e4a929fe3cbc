// One tick of the director with the celebration fireworks going off, drawn by the null renderer:
// bursts like the congratulation panel's (a big burst and a pair of small ones about twice a
// second), each a radius-mode emitter that removes itself.
#include <benchmark/benchmark.h>

#include "engine/backends/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ParticleSystem.h"

using namespace eng;

namespace {

constexpr float kW = 640;

void addBurst(Node* parent, ParticleSystem* p, float x, float y, float duration, float life, float lifeVar, float rate,
              float endRadius) {
    p->setAutoRemoveOnFinish(true);
    p->setPosition(x, y);
    auto& s = p->settings();
    s.mode = EmitterMode::Radius;
    s.duration = duration;
    s.life = life;
    s.lifeVar = lifeVar;
    s.emissionRate = rate;
    s.startSize = 0.02f * kW;
    s.endSize = 0.1f * kW;
    s.startRadius = 0.01f * kW;
    s.endRadius = endRadius * kW;
    s.rotatePerSecond = 45;
    parent->addChild(p, 70600);
}

void fire(Node* scene, int n) {
    float x = float((n * 211) % 640), y = 800 + float((n * 97) % 300);
    if (n % 3 == 0) {
        addBurst(scene, n % 2 ? static_cast<ParticleSystem*>(new ParticleFlower(5000)) : new ParticleGalaxy(500), x, y,
                 0.6f, 1, 0, 700, 1);
        addBurst(scene, new ParticleGalaxy(500), x, y, 0.6f, 1, 0, 700, 0.5f);
    } else {
        addBurst(scene, new ParticleSun(500), x, y, 0.4f, 0.3f, 0.3f, 200, 0.2f);
        addBurst(scene, new ParticleGalaxy(500), x, y, 0.4f, 0.3f, 0.3f, 200, 0.2f);
    }
}

void BM_FireworksTick(benchmark::State& state) {
    NullRenderer renderer;
    Director& director = Director::instance();
    director.reset();
    director.setRenderer(&renderer);
    auto* scene = new Scene;
    director.runWithScene(scene);
    int tick = 0, fired = 0;
    auto step = [&] {
        if (tick++ % 30 == 0) fire(scene, fired++);
        director.mainLoop(1.0 / 60);
    };
    for (int i = 0; i < 240; ++i) step();  // reach the steady state
    for (auto _ : state) step();
    state.counters["vertices/tick"] =
        benchmark::Counter(double(renderer.vertices()) / double(renderer.frames() ? renderer.frames() : 1));
    director.reset();
    director.setRenderer(nullptr);
}
BENCHMARK(BM_FireworksTick)->Unit(benchmark::kMicrosecond);

}  // namespace
