// One whole frame of the picture book at 640 × 1136 through the SDL backend offscreen, while a
// jump runs: both strips with their 62 panels, every endless decoration, the placeholder pictures
// the build draws. The arrow is pressed again as soon as its lock clears, so almost every frame
// scrolls a strip. Page view (small panels) and detail view (big panels with contents).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/offscreen_window.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/resources/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "game/book/KelpoZukan.h"

namespace {

eng::sdl::SdlWindow& window() {
    static std::unique_ptr<eng::sdl::SdlWindow> w = [] {
        auto opened = bench::openOffscreenWindow();
        if (!opened) std::abort();
#ifdef KELPO_PLACEHOLDER_CONTENT_DIR
        eng::FileUtils::instance().setContentDirs({KELPO_PLACEHOLDER_CONTENT_DIR});
#endif
        const std::string dir = std::filesystem::temp_directory_path() / "kelpo-bench-book";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::UserDefault& store = eng::UserDefault::instance();
        store.open(dir + "/store.sqlite");
        store.setIntegerForKey("TUTORIAL_MODE_FLG", 0);
        char key[64];
        for (int i = 0; i < 31; i += 2) {  // every other creature caught
            std::snprintf(key, sizeof key, "SYS_GET_CHARA_GET_%02d_FLG", i);
            store.setIntegerForKey(key, 1);
            std::snprintf(key, sizeof key, "SYS_GET_CHARA_DSP_NEW_%02d_FLG", i);
            store.setIntegerForKey(key, 1 + i % 4 / 2);
        }
        store.flush();
        return opened;
    }();
    return *w;
}

void BM_BookJumpFrame(benchmark::State& state, bool detail) {
    eng::sdl::SdlWindow& w = window();
    auto& director = eng::Director::instance();
    director.reset();
    director.runWithScene(new eng::Scene());
    director.mainLoop(1.0 / 60);
    KelpoZukan* book = KelpoZukan::pushOverRunningScene();
    for (int i = 0; i < 60; ++i) director.mainLoop(1.0 / 60);
    if (detail) {
        book->PushCharacotrPanel(0);
        for (int i = 0; i < 15; ++i) director.mainLoop(1.0 / 60);
    }
    w.renderer().finish();
    for (auto _ : state) {
        if (!book->pagingState().scrollLock) book->PushUpFFBTN();
        director.mainLoop(1.0 / 60);
        w.renderer().finish();
    }
    state.SetLabel(w.driverName());
    director.reset();
}

}  // namespace

BENCHMARK_CAPTURE(BM_BookJumpFrame, page_view, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BookJumpFrame, detail_view, true)->Unit(benchmark::kMillisecond)->UseRealTime();
