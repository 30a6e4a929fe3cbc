// The aquarium scene itself, with sixteen creatures idling: one tick on the null renderer (as the
// driver's --render none and the autoplayer run it, keeping nothing, and counting every vertex,
// which visits the scene as a drawing renderer does; that one reports the frame's fill, the
// pixels it covers, as Mpix_frame), one whole frame at 640 x 1136 through the SDL backend
// offscreen (the build's placeholder pictures; texel_MB, what their textures hold), and the store
// writes of one catch with their flushes (median and 99th percentile). The store file goes to
// $KELPO_BENCH_DIR (default: the working directory).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/null/NullRenderer.h"
#include "bench/support/offscreen_window.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/store/UserDefault.h"
#include "game/data/balance_tables.h"
#include "game/play/KelpoPlay.h"
#include "game/ui/EnemySprite.h"

namespace {

std::string storePath() {
    const char* dir = std::getenv("KELPO_BENCH_DIR");
    return std::string(dir && *dir ? dir : ".") + "/bench_aquarium.sqlite";
}

void removeStore(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) unlink((path + suffix).c_str());
}

eng::ManualClock& clock() {
    static eng::ManualClock c(1767225600);
    return c;
}

eng::SeededRandom& random() {
    static eng::SeededRandom r(1);
    return r;
}

// A store of a player past the tutorial with sixteen creatures saved in their slots.
void prepareStore() {
    const std::string path = storePath();
    removeStore(path);
    eng::UserDefault& store = eng::UserDefault::instance();
    store.open(path);
    kelpo::writeAppearanceWeights(store);
    kelpo::writeSystemParameters(store);
    store.setIntegerForKey("TUTORIAL_MODE_FLG", 0);
    store.setIntegerForKey("TUTORIAL_COMP_FLG", 1);
    store.setIntegerForKey("APL_JUDGE_MODE", 0);
    char key[40];
    for (int slot = 0; slot < 16; ++slot) {
        const int values[4] = {slot % 6, -1, slot % 2, 1};
        const char* patterns[4] = {"BORN_NO_KEY_%02d", "PAPER_NO_KEY_%02d", "ARROW_FLG_KEY_%02d", "URAOMOTE_FLG_KEY_%02d"};
        for (int k = 0; k < 4; ++k) {
            std::snprintf(key, sizeof key, patterns[k], slot);
            store.setIntegerForKey(key, values[k]);
        }
        std::snprintf(key, sizeof key, "UDEF_SAVE_X_%02d", slot);
        store.setFloatForKey(key, 90.0f + 153.6f * float(slot % 4));
        std::snprintf(key, sizeof key, "UDEF_SAVE_Y_%02d", slot);
        store.setFloatForKey(key, 847.0f - 153.6f * float(slot / 4));
    }
    store.flush();
}

KelpoPlay* startAquarium() {
    eng::setLogLevel(eng::LogLevel::Quiet);
    eng::platform().clock = &clock();
    eng::platform().random = &random();
    eng::Director& director = eng::Director::instance();
    director.reset();
    director.setWinSize({640, 1136});
    prepareStore();
    eng::Scene* scene = KelpoPlay::scene();
    director.runWithScene(scene);
    auto* play = static_cast<KelpoPlay*>(scene->getChildren().back());
    play->setPlaymode(1);
    for (int i = 0; i < 120; ++i) director.mainLoop(1.0 / 60);
    return play;
}

void finish() {
    eng::Director::instance().reset();
    eng::NotificationCenter::instance().removeEverything();
    eng::UserDefault::instance().close();
    removeStore(storePath());
}

void BM_AquariumTickNull(benchmark::State& state, bool counting) {
    eng::NullRenderer renderer;
    renderer.setCounting(counting);
    renderer.setWindowSize({640, 1136});
    eng::Director::instance().setRenderer(&renderer);
    KelpoPlay* play = startAquarium();
    if (play->Check_Now_exist_Charactor_Num() != 16) state.SkipWithError("sixteen creatures expected");
    renderer.resetCounters();
    for (auto _ : state) {
        eng::Director::instance().mainLoop(1.0 / 60);
        clock().advance(1.0 / 60);
    }
    // The fill at 640 x 1136, the mean of the frames: the pixels their clears and draws cover.
    if (counting && renderer.frames() > 0)
        state.counters["Mpix_frame"] = renderer.coveredPixels() / renderer.frames() / 1e6;
    finish();
    eng::Director::instance().setRenderer(nullptr);
}

eng::sdl::SdlWindow* window() {
    static std::unique_ptr<eng::sdl::SdlWindow> w = [] {
        auto opened = bench::openOffscreenWindow();
#ifdef KELPO_PLACEHOLDER_CONTENT_DIR
        eng::FileUtils::instance().setContentDirs({KELPO_PLACEHOLDER_CONTENT_DIR});
#endif
        return opened;
    }();
    return w.get();
}

// What the pictures the aquarium holds take on the GPU: 4 bytes a texel the textures keep
// (a trimmed picture keeps only its visible part), over every picture of the content.
double texelMegabytes() {
    double bytes = 0;
#ifdef KELPO_PLACEHOLDER_CONTENT_DIR
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(KELPO_PLACEHOLDER_CONTENT_DIR, ec))
        if (eng::TexturePtr t = eng::TextureCache::instance().textureForName(entry.path().filename().string()))
            bytes += 4.0 * t->texels().width * t->texels().height;
#endif
    return bytes / 1e6;
}

void BM_AquariumFrameOffscreen(benchmark::State& state) {
    eng::sdl::SdlWindow* w = window();
    if (!w) {
        state.SkipWithError("no offscreen window");
        return;
    }
    KelpoPlay* play = startAquarium();
    if (play->Check_Now_exist_Charactor_Num() != 16) state.SkipWithError("sixteen creatures expected");
    w->renderer().finish();
    for (auto _ : state) {
        eng::Director::instance().mainLoop(1.0 / 60);
        clock().advance(1.0 / 60);
        w->renderer().finish();
    }
    state.SetLabel(w->driverName());
    state.counters["texel_MB"] = texelMegabytes();
    finish();
}

// One catch: the touch (points stored and flushed) and the end of its flight (collection, the
// emptied slot and their flushes), timed together; the creature is put back untimed.
void BM_AquariumCatchWrites(benchmark::State& state) {
    eng::NullRenderer renderer;
    eng::Director::instance().setRenderer(&renderer);
    KelpoPlay* play = startAquarium();
    eng::TouchDispatcher& touches = *eng::Director::instance().getTouchDispatcher();
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        play->Save_Born_Charactor(3, 4, -1, 1, 1);
        play->MakeCharactor_NO_EFFECT(3, 4, -1, 1, 1);
        EnemySprite* card = static_cast<EnemySprite*>(play->getChildByTag(20003));
        const eng::Vec2 at = card->getPosition();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        touches.touchBegan(at);
        touches.touchEnded(at);
        play->CallbackDeleteCharactorinfo(card, 3);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        eng::Director::instance().mainLoop(1.0 / 60);  // the removed card is destroyed
        state.ResumeTiming();
    }
    finish();
    eng::Director::instance().setRenderer(nullptr);
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[std::min(micros.size() - 1, size_t(q * micros.size()))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
}

}  // namespace

BENCHMARK_CAPTURE(BM_AquariumTickNull, keeps_nothing, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AquariumTickNull, counting, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AquariumFrameOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AquariumCatchWrites)->Unit(benchmark::kMicrosecond)->Iterations(500);
