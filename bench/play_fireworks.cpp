// The aquarium with the congratulation panel open and its six fireworks running at their full
// rate (each on its own period, about two shows a second): one tick on the null renderer (the
// emitters' updates, the scene's timers, finished bursts removed; counting: the batches too), and one whole
// frame at 640 x 1136 through the SDL backend offscreen with the placeholder content of the build.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/null/NullRenderer.h"
#include "bench/support/offscreen_window.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "game/data/balance_tables.h"
#include "game/play/KelpoPlay.h"

namespace {

namespace fs = std::filesystem;

// A store where every creature is caught and viewed, so that the setup opens the congratulation
// panel; the aquarium running on `renderer` (null: the window's own).
class OpenCongratulation {
public:
    explicit OpenCongratulation(eng::Renderer* renderer) : dir_(fs::temp_directory_path() /
                                                                ("kelpo_bench_fireworks_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        eng::UserDefault& store = eng::UserDefault::instance();
        store.open((dir_ / "store.sqlite").string());
        eng::setLogLevel(eng::LogLevel::Quiet);
        eng::platform().random = &random_;
        kelpo::writeAppearanceWeights(store);
        kelpo::writeSystemParameters(store);
        store.setIntegerForKey("TUTORIAL_MODE_FLG", 0);
        store.setIntegerForKey("TUTORIAL_COMP_FLG", 1);
        store.setIntegerForKey("APL_JUDGE_MODE", 0);
        for (int i = 0; i < kelpo::kCreatureCount; ++i) {
            char key[48];
            std::snprintf(key, sizeof key, "SYS_GET_CHARA_GET_%02d_FLG", i);
            store.setIntegerForKey(key, 1);
            std::snprintf(key, sizeof key, "SYS_GET_CHARA_DSP_NEW_%02d_FLG", i);
            store.setIntegerForKey(key, 2);
        }
        store.flush();
        eng::Director& director = eng::Director::instance();
        director.reset();
        director.setWinSize({640, 1136});
        if (renderer) director.setRenderer(renderer);
        eng::Scene* scene = KelpoPlay::scene();
        director.runWithScene(scene);
        dynamic_cast<KelpoPlay*>(scene->getChildren().back())->setPlaymode(1);
        for (int i = 0; i < 600; ++i) director.mainLoop(1.0 / 60);  // every firework has gone off
    }
    ~OpenCongratulation() {
        eng::Director::instance().reset();
        eng::NotificationCenter::instance().removeEverything();
        eng::UserDefault::instance().close();
        eng::resetPlatform();
        fs::remove_all(dir_);
    }

private:
    fs::path dir_;
    eng::SeededRandom random_{1};
};

void BM_AquariumFireworksTick(benchmark::State& state, bool counting) {
    eng::NullRenderer renderer;
    renderer.setCounting(counting);
    {
        OpenCongratulation open(&renderer);
        for (auto _ : state) eng::Director::instance().mainLoop(1.0 / 60);
        state.counters["vertices/tick"] =
            benchmark::Counter(double(renderer.vertices()) / double(renderer.frames() ? renderer.frames() : 1));
    }
    eng::Director::instance().setRenderer(nullptr);
}
BENCHMARK_CAPTURE(BM_AquariumFireworksTick, keeps_nothing, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AquariumFireworksTick, counting, true)->Unit(benchmark::kMicrosecond);

// The placeholder pictures the build wrote next to this program's folder.
fs::path contentDir() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "content";
}

void BM_AquariumFireworksFrameSdl(benchmark::State& state) {
    std::unique_ptr<eng::sdl::SdlWindow> window = bench::openOffscreenWindow();
    if (!window) {
        state.SkipWithError("no offscreen window");
        return;
    }
    eng::FileUtils::instance().setContentDirs({contentDir().string()});
    {
        OpenCongratulation open(nullptr);
        window->renderer().finish();
        for (auto _ : state) {
            eng::Director::instance().mainLoop(1.0 / 60);
            window->renderer().finish();
        }
        state.SetLabel(window->driverName());
    }
}
BENCHMARK(BM_AquariumFireworksFrameSdl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
