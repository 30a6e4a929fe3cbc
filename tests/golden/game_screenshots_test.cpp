// The game's two screenshot files through the offscreen renderer: the running scene, at window
// size, saved as JPEG under its own name in the writable directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/LayerColor.h"
#include "game/app/GameApp.h"
#include "sdl_test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(GameScreenshots, EachGoesToItsOwnFileAndShowsTheRunningScene) {
    sdltest::window();
    struct {
        const char* name;
        void (*save)();
        const char *file, *other;
    } cases[] = {
        {"tweet", GameApp::saveScreenShot, "screenshot.jpg", "screenshotTop.jpg"},
        {"title", GameApp::saveScreenShotTopImage, "screenshotTop.jpg", "screenshot.jpg"},
    };
    eng::Director& director = eng::Director::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* f : {c.file, c.other}) fs::remove(sdltest::scratchDir() + f);
        auto* scene = new eng::Scene();
        scene->addChild(new eng::LayerColor({200, 40, 40, 255}, 320, 1136));  // the left half red
        director.runWithScene(scene);
        director.mainLoop(1.0 / 60);
        c.save();
        EXPECT_FALSE(fs::exists(sdltest::scratchDir() + c.other));
        const sdltest::Image shot = sdltest::loadImage(sdltest::scratchDir() + c.file);
        ASSERT_EQ(shot.width, sdltest::kWidth);
        ASSERT_EQ(shot.height, sdltest::kHeight);
        EXPECT_TRUE(sdltest::colourNear(shot.atPoint(100, 568), {200, 40, 40, 255}, 12));
        EXPECT_TRUE(sdltest::colourNear(shot.atPoint(540, 568), {0, 0, 0, 255}, 12));
        director.reset();
    }
}

}  // namespace
