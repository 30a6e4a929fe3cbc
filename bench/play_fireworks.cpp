// One tick of the aquarium with the congratulation panel's six fireworks running at their full
// rate (each on its own period, about two shows a second), drawn by the null renderer: the
// emitters' updates and batches, the scene's timers and the removal of finished bursts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/backends/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/UserDefault.h"
#include "game/data/balance_tables.h"
#include "game/play/KelpoPlay.h"

namespace {

void BM_AquariumFireworksTick(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kelpo_bench_fireworks_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    eng::UserDefault& store = eng::UserDefault::instance();
    store.open((dir / "store.sqlite").string());
    eng::setLogLevel(eng::LogLevel::Quiet);
    eng::SeededRandom random(1);
    eng::platform().random = &random;
    kelpo::writeAppearanceWeights(store);
    kelpo::writeSystemParameters(store);
    store.setIntegerForKey("TUTORIAL_MODE_FLG", 0);
    store.setIntegerForKey("APL_JUDGE_MODE", 0);
    store.flush();

    eng::NullRenderer renderer;
    eng::Director& director = eng::Director::instance();
    director.reset();
    director.setWinSize({640, 1136});
    director.setRenderer(&renderer);
    eng::Scene* scene = KelpoPlay::scene();
    director.runWithScene(scene);
    auto* play = dynamic_cast<KelpoPlay*>(scene->getChildren().back());
    play->setPlaymode(1);
    play->startFireworks();
    for (int i = 0; i < 600; ++i) director.mainLoop(1.0 / 60);  // every firework has gone off
    for (auto _ : state) director.mainLoop(1.0 / 60);
    state.counters["vertices/tick"] =
        benchmark::Counter(double(renderer.vertices()) / double(renderer.frames() ? renderer.frames() : 1));

    director.reset();
    director.setRenderer(nullptr);
    eng::NotificationCenter::instance().removeEverything();
    store.close();
    eng::resetPlatform();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AquariumFireworksTick)->Unit(benchmark::kMicrosecond);

}  // namespace
