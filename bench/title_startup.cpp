// Title scene start-up: the save-data read with the first-start writes and every balance table,
// then the screen, on the null renderer with the real SQLite store. "first_start" opens a new
// empty store each time; "later_start" starts again on a store that already holds every key.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backends/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/store/UserDefault.h"
#include "game/title/Kelpo_Top.h"

namespace {

std::filesystem::path benchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelpo-bench-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

void BM_TitleStartup(benchmark::State& state, bool firstStart) {
    eng::NullRenderer renderer;
    auto& director = eng::Director::instance();
    director.setRenderer(&renderer);
    const std::filesystem::path dir = benchDir();
    auto& store = eng::UserDefault::instance();
    int run = 0;
    store.open((dir / "warm.sqlite").string());
    for (auto _ : state) {
        state.PauseTiming();
        director.reset();
        if (firstStart) store.open((dir / ("fresh-" + std::to_string(run++) + ".sqlite")).string());
        state.ResumeTiming();
        director.runWithScene(Kelpo_Top::scene());
        director.mainLoop(1.0 / 60);
    }
    director.reset();
    director.setRenderer(nullptr);
    store.close();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK_CAPTURE(BM_TitleStartup, first_start, true)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(BM_TitleStartup, later_start, false)->Unit(benchmark::kMillisecond)->Iterations(200);
