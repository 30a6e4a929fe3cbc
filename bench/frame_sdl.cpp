// One whole frame at 640 × 1136 through the SDL backend offscreen (Mesa's llvmpipe where there is
// no GPU), of a scene as heavy as the aquarium: seven full-window picture layers, sixteen
// creatures with a child each, thirty HUD pictures and a thousand additive particles. Each
// iteration ticks the director once and waits until the pixels are drawn. Also measured with an
// iris wipe (an inverted stencil layer) over the scene, as on every scene change, and as the
// offscreen programs run: frame after frame without waiting, where only the renderer's own frame
// fence keeps the GPU at most one frame behind (the last frame's drawing falls outside the timing).
#include <benchmark/benchmark.h>

#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/support/offscreen_window.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"

namespace {

using namespace eng;

std::string scratch() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/kelpo-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp") + "/";
    }();
    return dir;
}

// A picture with soft alpha at its edges, as real content has.
void writePicture(const std::string& name, int w, int h, Color4B c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
            bool edge = x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
            p[0] = uint8_t(c.r ^ (x & 16)), p[1] = uint8_t(c.g ^ (y & 16)), p[2] = c.b;
            p[3] = edge ? 0 : c.a;
        }
    IMG_SavePNG(s, (scratch() + name).c_str());
    SDL_FreeSurface(s);
}

eng::sdl::SdlWindow& window() {
    TextureCache::instance();
    static std::unique_ptr<eng::sdl::SdlWindow> w = [] {
        auto opened = bench::openOffscreenWindow();
        if (!opened) std::abort();
        FileUtils::instance().setContentDirs({scratch()});
        writePicture("back.png", 640, 1136, {40, 90, 160, 180});
        writePicture("creature.png", 200, 200, {230, 120, 60, 255});
        writePicture("fin.png", 60, 60, {250, 250, 250, 255});
        writePicture("hud.png", 90, 60, {250, 230, 90, 255});
        writePicture("spark.png", 32, 32, {255, 255, 255, 255});
        writePicture("stencil.png", 256, 256, {255, 255, 255, 255});
        return opened;
    }();
    return *w;
}

Scene* buildAquarium(bool withIris) {
    auto* scene = new Scene();
    scene->addChild(new LayerColor({10, 30, 60, 255}));
    for (int i = 0; i < 7; ++i) {
        auto* back = new Sprite("back.png");
        back->setPosition(320, 568);
        back->setOpacity(uint8_t(120 + 15 * i));
        scene->addChild(back);
    }
    for (int i = 0; i < 16; ++i) {
        auto* creature = new Sprite("creature.png");
        creature->setPosition(80 + 160 * (i % 4), 250 + 180 * (i / 4));
        creature->setScale(0.6f + 0.05f * i);
        creature->setRotation(float(i * 7));
        auto* fin = new Sprite("fin.png");
        fin->setPosition(180, 150);
        creature->addChild(fin);
        scene->addChild(creature);
    }
    for (int i = 0; i < 30; ++i) {
        auto* hud = new Sprite("hud.png");
        hud->setPosition(40 + 100 * (i % 6), 1100 - 70 * (i / 6));
        scene->addChild(hud);
    }
    auto* sparks = new ParticleGalaxy(1000);
    sparks->setTexture(TextureCache::instance().addImage("spark.png"));
    sparks->setRandomSeed(3);
    sparks->setPosition(320, 568);
    scene->addChild(sparks);
    if (withIris) {
        auto* stencil = new Sprite("stencil.png");
        stencil->setPosition(320, 568);
        stencil->setScale(1.5f);
        auto* clip = new ClippingNode(stencil);
        clip->setInverted(true);
        clip->setAlphaThreshold(0.0001f);
        clip->addChild(new LayerColor({0, 0, 0, 255}));
        scene->addChild(clip);
    }
    return scene;
}

enum class Wait { EveryFrame, Pipelined };

void BM_FrameSdl(benchmark::State& state, bool withIris, Wait wait) {
    eng::sdl::SdlWindow& w = window();
    auto& director = Director::instance();
    director.reset();
    director.runWithScene(buildAquarium(withIris));
    for (int i = 0; i < 300; ++i) director.mainLoop(1.0 / 60);  // the galaxy fills up
    w.renderer().finish();
    for (auto _ : state) {
        director.mainLoop(1.0 / 60);
        if (wait == Wait::EveryFrame) w.renderer().finish();
    }
    w.renderer().finish();
    state.SetLabel(w.driverName());
    director.reset();
}

}  // namespace

BENCHMARK_CAPTURE(BM_FrameSdl, aquarium, false, Wait::EveryFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FrameSdl, aquarium_with_iris, true, Wait::EveryFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FrameSdl, aquarium_pipelined, false, Wait::Pipelined)->Unit(benchmark::kMillisecond)->UseRealTime();
