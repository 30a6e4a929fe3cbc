// The library's loop (the one a phone runs), offscreen, with its events pushed through SDL's own
// queue and handled by the input code. Each test runs in a process of its own (one application
// per process).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../sdl_test_support.h"
#include "engine/backends/sdl/AppLoop.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/resources/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "game/app/jni_exports.h"
#include "game/play/KelpoPlay.h"
#include "tests/scratch_dir.h"

namespace {

using namespace eng;

sdl::LoopOptions offscreen(long long frames) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::LoopOptions options;
    options.window.points = {float(sdltest::kWidth), float(sdltest::kHeight)};
    options.window.offscreen = true;
    options.frames = frames;
    return options;
}

void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event ofType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event leftButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x, e.button.y = y;
    return e;
}

sdltest::Image frameOf(sdl::AppLoop& loop) {
    sdltest::Image image;
    loop.window().renderer().readFrame(image.rgba, image.width, image.height);
    return image;
}

// The store the aquarium's golden picture starts from: the `set` lines of its script.
void storeFromScript(const std::string& script) {
    std::ifstream in(script);
    ASSERT_TRUE(in) << script;
    UserDefault& store = UserDefault::instance();
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string op, key, type, value;
        if (!(words >> op >> key >> type >> value) || op != "set") continue;
        if (type == "int") store.setIntegerForKey(key, std::stoi(value));
        else if (type == "float") store.setFloatForKey(key, std::stof(value));
    }
    store.flush();
}

// A lost drawing context in the middle of the aquarium: the renderer is made again, the game's
// native initialisation runs again (its textures reloaded) and the next frame is the frame drawn
// before, within the scene pictures' tolerance. Both frames are drawn by ticks of no time, so
// that they show the same moment.
TEST(AppLoop, DeviceResetRedrawsTheAquariumWithTheSamePixels) {
    const std::filesystem::path dir = kelpo::testing::freshScratchDir("app_loop_reset");
    FileUtils::instance().setContentDirs({KELPO_CONTENT_DIR});
    FileUtils::instance().setWritablePath(dir.string());
    ASSERT_TRUE(UserDefault::instance().open((dir / "UserDefault.sqlite").string()));
    storeFromScript(KELPO_AQUARIUM_SCRIPT);

    // As the aquarium's picture is made: 60 frames of the title, a tap at (320, 300) points,
    // 72 frames more.
    int surfaces = 0;
    sdl::LoopHooks hooks;
    hooks.surfaceReady = [&](int width, int height) {
        ++surfaces;
        kelpo_native_init(width, height);
    };
    sdl::AppLoop* running = nullptr;
    hooks.beforeEvents = [&] {
        if (running->frames() != 61) return;
        push(leftButton(SDL_MOUSEBUTTONDOWN, 320, sdltest::kHeight - 300));
        push(leftButton(SDL_MOUSEBUTTONUP, 320, sdltest::kHeight - 300));
    };
    sdl::AppLoop loop(offscreen(133), hooks);
    running = &loop;
    std::string error;
    ASSERT_TRUE(loop.open(&error)) << error;
    loop.start();
    loop.runFrames();
    Scene* scene = Director::instance().getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->getChildren().empty());
    ASSERT_NE(dynamic_cast<KelpoPlay*>(scene->getChildren().back()), nullptr) << "the aquarium is not on top";

    Director::instance().mainLoop(0);
    const sdltest::Image before = frameOf(loop);
    push(ofType(SDL_RENDER_DEVICE_RESET));
    ASSERT_TRUE(loop.pumpEvents());
    EXPECT_EQ(surfaces, 2);
    Director::instance().mainLoop(0);
    const sdltest::Image after = frameOf(loop);

    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    const sdltest::Difference d = sdltest::compare(before, after, sdltest::kSceneChannelTolerance);
    EXPECT_LE(d.differingPixels, int(sdltest::kSceneDifferingShare * before.width * before.height))
        << "max channel delta " << d.maxChannelDelta;
    loop.leave();
}

struct CountingApp : Application {
    int background = 0, foreground = 0;
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
};

// Offscreen, frames in the background tick nothing (only the program's clock moves), the app hears
// one background and one foreground, a quit ends the run before its frame limit, and leaving is
// the app's background once more.
TEST(AppLoop, BackgroundFramesTickNothingAndAQuitLeaves) {
    CountingApp app;
    int clockFrames = 0, surfaces = 0;
    std::vector<double> away;
    sdl::LoopHooks hooks;
    hooks.surfaceReady = [&](int width, int height) {
        ++surfaces;
        EXPECT_EQ(width, sdltest::kWidth);
        EXPECT_EQ(height, sdltest::kHeight);
    };
    sdl::AppLoop* running = nullptr;
    hooks.beforeEvents = [&] {
        switch (running->frames()) {
        case 3: push(ofType(SDL_APP_WILLENTERBACKGROUND)), push(ofType(SDL_APP_DIDENTERBACKGROUND)); break;
        case 6: push(ofType(SDL_APP_WILLENTERFOREGROUND)), push(ofType(SDL_APP_DIDENTERFOREGROUND)); break;
        case 8: push(ofType(SDL_QUIT)); break;
        default: break;
        }
    };
    hooks.frameStarts = [&](bool ticks) { clockFrames += ticks ? 0 : 1; };
    hooks.foreground = [&](double seconds) { away.push_back(seconds); };
    sdl::AppLoop loop(offscreen(100), hooks);
    running = &loop;
    std::string error;
    ASSERT_TRUE(loop.open(&error)) << error;
    loop.start();
    loop.runFrames();

    EXPECT_EQ(surfaces, 1);
    EXPECT_EQ(loop.frames(), 8);
    EXPECT_EQ(loop.ticks(), 5);
    EXPECT_EQ(clockFrames, 3);
    EXPECT_EQ(app.background, 1);
    EXPECT_EQ(app.foreground, 1);
    ASSERT_EQ(away.size(), 1u);
    EXPECT_GE(away[0], 0);
    loop.leave();
    EXPECT_EQ(app.background, 2);
    loop.leave();  // already in the background: nothing more
    EXPECT_EQ(app.background, 2);
}

// The phone's window: the whole display, its pixels the game's points.
TEST(AppLoop, FullScreenWindowTakesTheDisplaysSize) {
    sdl::LoopOptions options = offscreen(1);
    options.window.fullscreen = true;
    options.window.points = {1, 1};  // not used: the display decides
    std::vector<std::pair<int, int>> surfaces;
    sdl::LoopHooks hooks;
    hooks.surfaceReady = [&](int width, int height) { surfaces.push_back({width, height}); };
    sdl::AppLoop loop(options, hooks);
    std::string error;
    ASSERT_TRUE(loop.open(&error)) << error;
    SDL_DisplayMode mode;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0) << SDL_GetError();
    loop.start();
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_EQ(surfaces[0], std::make_pair(mode.w, mode.h));
    const sdltest::Image frame = frameOf(loop);
    EXPECT_EQ(frame.width, mode.w);
    EXPECT_EQ(frame.height, mode.h);
}

}  // namespace
