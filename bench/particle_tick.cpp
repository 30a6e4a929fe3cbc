// Particle costs, drawn by the null renderer.
//
// BM_FireworksTick: ten minutes of director ticks with the celebration fireworks going off, bursts
// like the congratulation panel's (a big burst and a pair of small ones about twice a second), each
// a radius-mode emitter that removes itself. A firework is started inside the tick it belongs to,
// so its emitters' creation counts there. Besides the mean it reports the p99 and the worst tick,
// which is what a dropped frame is made of, in wall-clock time and in this thread's CPU time;
// "counting" builds every batch for the null renderer's tally, "keeps_nothing" is the driver's
// null renderer, for which the scene is not visited.
//
// BM_EmitterCreate: making and destroying one emitter of a preset (the cost a firework pays up
// front) and the heap it holds before it has emitted anything.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "engine/backends/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ParticleSystem.h"

using namespace eng;

namespace {

constexpr float kW = 640;
constexpr int kTenMinutesOfTicks = 10 * 60 * 60;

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

double micros(std::chrono::nanoseconds d) { return std::chrono::duration<double, std::micro>(d).count(); }

// This thread's CPU time: a tick's own cost (page faults included), without the time the machine
// gave to other programs, which on a busy machine makes the wall-clock worst tick noise.
std::chrono::nanoseconds threadCpuTime() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

struct TickFigures {
    double mean, p99, worst;
};

TickFigures figures(std::vector<double> ticks) {
    std::sort(ticks.begin(), ticks.end());
    double sum = 0;
    for (double t : ticks) sum += t;
    return {sum / double(ticks.size()), ticks[std::min(ticks.size() - 1, ticks.size() * 99 / 100)], ticks.back()};
}

void BM_FireworksTick(benchmark::State& state, bool counting) {
    NullRenderer renderer;
    renderer.setCounting(counting);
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

    std::vector<double> wall, cpu;
    wall.reserve(size_t(state.max_iterations));
    cpu.reserve(size_t(state.max_iterations));
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto startCpu = threadCpuTime();
        step();
        cpu.push_back(micros(threadCpuTime() - startCpu));
        wall.push_back(micros(std::chrono::steady_clock::now() - start));
    }

    TickFigures w = figures(std::move(wall)), c = figures(std::move(cpu));
    state.counters["mean_us"] = w.mean;
    state.counters["p99_us"] = w.p99;
    state.counters["worst_us"] = w.worst;
    state.counters["cpu_mean_us"] = c.mean;
    state.counters["cpu_p99_us"] = c.p99;
    state.counters["cpu_worst_us"] = c.worst;
    state.counters["vertices/tick"] =
        benchmark::Counter(double(renderer.vertices()) / double(renderer.frames() ? renderer.frames() : 1));
    director.reset();
    director.setRenderer(nullptr);
}
BENCHMARK_CAPTURE(BM_FireworksTick, counting, true)->Iterations(kTenMinutesOfTicks)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FireworksTick, keeps_nothing, false)->Iterations(kTenMinutesOfTicks)->Unit(benchmark::kMicrosecond);

size_t heapInUse() {
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Timed: making and destroying one emitter. Counted once: the heap it holds before emitting.
template <class Preset>
void BM_EmitterCreate(benchmark::State& state) {
    const int total = int(state.range(0));
    for (auto _ : state) {
        auto* emitter = new Preset(total);
        benchmark::DoNotOptimize(emitter);
        delete emitter;
    }
    // Many at once, so that the allocator cannot hand back the chunks of the one just freed.
    constexpr int kKept = 100;
    std::vector<ParticleSystem*> kept;
    kept.reserve(kKept);
    size_t before = heapInUse();
    for (int i = 0; i < kKept; ++i) kept.push_back(new Preset(total));
    state.counters["heap_bytes"] = double(heapInUse() - before) / kKept;
    for (ParticleSystem* p : kept) delete p;
}
BENCHMARK_TEMPLATE(BM_EmitterCreate, ParticleFlower)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_EmitterCreate, ParticleGalaxy)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
