// The floor of the start-up and frame figures: a bare SDL2 program that opens the renderer the
// game opens offscreen (a hidden window on SDL's offscreen video driver, opengles2 first, then
// opengl, then software; batching and linear filtering as the engine sets them), draws frames of
// textured quads at 640 x 1136 and waits for their pixels. Nothing of the engine is linked, so
// timing `kelpo --offscreen --no-jvm --frames 1` against `bench_bare_sdl_frame --frames 1` gives
// the game's own start-up cost as a ratio.
//
//   bench_bare_sdl_frame [--frames N] [--quads Q] [--width W] [--height H]   (default 1, 52, 640, 1136)
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/floor/open_renderer.h"

namespace {

struct Options {
    int frames = 1, quads = 52, width = 640, height = 1136;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        int* target = std::strcmp(argv[i], "--frames") == 0   ? &o.frames
                      : std::strcmp(argv[i], "--quads") == 0  ? &o.quads
                      : std::strcmp(argv[i], "--width") == 0  ? &o.width
                      : std::strcmp(argv[i], "--height") == 0 ? &o.height
                                                              : nullptr;
        if (target == nullptr || i + 1 >= argc) return false;
        *target = std::atoi(argv[++i]);
        if (*target < 0 || (target != &o.quads && target != &o.frames && *target == 0)) return false;
    }
    return true;
}

// A 200 x 200 picture with soft edges, made in memory (the floor decodes no file).
SDL_Texture* makePicture(SDL_Renderer* renderer) {
    constexpr int kSide = 200;
    std::vector<Uint32> pixels(size_t(kSide) * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool edge = x < 4 || y < 4 || x >= kSide - 4 || y >= kSide - 4;
            const Uint32 a = edge ? 0 : 220;
            pixels[size_t(y) * kSide + size_t(x)] = a << 24 | Uint32(40 + x) << 16 | Uint32(90 + y / 2) << 8 | 160;
        }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    if (t == nullptr) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.data(), kSide * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

void drawFrame(SDL_Renderer* renderer, SDL_Texture* picture, const Options& o, int frame) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    std::vector<SDL_Vertex> v;
    v.reserve(size_t(o.quads) * 6);
    for (int q = 0; q < o.quads; ++q) {
        // The first seven fill the window (the aquarium's backgrounds), the rest are creature-sized.
        const bool back = q < 7;
        const float w = back ? float(o.width) : 200, h = back ? float(o.height) : 200;
        const float x = back ? 0 : float((q * 157 + frame) % (o.width - 200));
        const float y = back ? 0 : float((q * 211) % (o.height - 200));
        const SDL_Color c{255, 255, 255, Uint8(back ? 120 + 15 * q : 255)};
        const SDL_Vertex tl{{x, y}, c, {0, 0}}, tr{{x + w, y}, c, {1, 0}}, br{{x + w, y + h}, c, {1, 1}},
            bl{{x, y + h}, c, {0, 1}};
        for (const SDL_Vertex& p : {bl, br, tr, bl, tr, tl}) v.push_back(p);
    }
    SDL_RenderGeometry(renderer, picture, v.data(), int(v.size()), nullptr, 0);
    SDL_RenderFlush(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: %s [--frames N] [--quads Q] [--width W] [--height H]\n", argv[0]);
        return 2;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                          SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? openRenderer(window) : nullptr;
    SDL_Texture* picture = renderer ? makePicture(renderer) : nullptr;
    if (picture == nullptr) {
        std::fprintf(stderr, "cannot open the renderer: %s\n", SDL_GetError());
        return 1;
    }
    Uint32 pixel = 0;
    for (int f = 0; f < o.frames; ++f) {
        drawFrame(renderer, picture, o, f);
        // Reading a pixel back waits until the frame is drawn, as the game's screenshot would.
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::printf("%s: %d frames of %d quads at %d x %d\n", info.name, o.frames, o.quads, o.width, o.height);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
