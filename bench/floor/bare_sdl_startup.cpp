// The floor of the start-up figure: a bare program that starts the libraries the game starts
// (SDL's video on its offscreen driver, SDL2_image, SDL2_ttf, SDL2_mixer with the sound device
// opened as the game opens it, after the window, SQLite with a store file), decodes the fourteen
// pictures the title's first frame draws from the content folder, draws them on a 640 x 1136
// screen where and as large as the title draws them, and waits for the pixels. Nothing of the
// engine is linked, so timing `kelpo --offscreen --no-jvm --frames 1` against it, in turns,
// gives the game's own start-up cost as a ratio.
//
// What it does is what any program drawing that frame must do, and no more: the same pixels
// (the title stretches its city and sky to the screen, frames a second city and scales its menu
// pictures), and the sound device closed at the end, as the game's quit closes it on its way to
// the background (SDL's audio thread plays out two more buffers first, ~50 ms).
//
//   bench_bare_sdl_startup [--content DIR] [--store FILE]   (defaults: the build's placeholders, a
//                                                            file in the temporary folder)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "bench/floor/open_renderer.h"

namespace {

// What the title draws in its first frame, bottom first: each picture's centre on the screen (top
// left origin) and its scale, as the title places it (a picture of another size, a trimmed one,
// keeps its scale). Opaque pictures are drawn without blending, as the engine draws them; a
// picture drawn at its own size is sampled without filtering, as the engine samples it.
struct Draw {
    const char* name;
    float x, y, scaleX, scaleY;
    bool opaque;
};
constexpr Draw kTitleFrame[] = {
    {"BG_CITY_01.png", 320, 568, 1, 1136.0f / 960, true},
    {"TtClearBg1000.png", 320, 568, 1, 1136.0f / 960, false},
    {"BG_CITY_01.png", 320, 552, 0.9f, 1022.0f / 960, true},
    {"ALL_FISH_BASE_KATSUO.png", 106, 702, 1, 1, false},
    {"ALL_FISH_BASE_SANMA.png", 240, 577, 1, 1, false},
    {"ALL_FISH_BASE_YARIIKA.png", 390, 800, 1, 1, false},
    {"ALL_FISH_BASE_MADAKO.png", 531, 534, 1, 1, false},
    {"TtLogo2100.png", 320, 250, 1, 1, false},
    {"TtLogo2000.png", 320, 250, 1, 1, false},
    {"TtStart2000.png", 320, 641, 1, 1, false},
    {"TtCopyright1000.png", 320, 1097, 1, 1, false},
    {"TtMenuHelp1000.png", 320, 1000, 96.0f / 84, 96.0f / 84, false},
    {"TtMenuSettings1000.png", 211, 1000, 96.0f / 84, 96.0f / 84, false},
    {"TtMenuCredit1000.png", 429, 1000, 96.0f / 84, 96.0f / 84, false},
    {"Default-568h@2x.png", 320, 568, 1, 1, true},
};

#ifdef KELPO_PLACEHOLDER_CONTENT_DIR
constexpr const char* kDefaultContent = KELPO_PLACEHOLDER_CONTENT_DIR;
#else
constexpr const char* kDefaultContent = "content";
#endif

// The store the game opens at start: a file with its one table, in WAL mode.
bool openStore(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
    const char* sql =
        "PRAGMA journal_mode=WAL; CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, type TEXT, value);"
        "SELECT count(*) FROM store;";
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = kDefaultContent;
    std::string store = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/bare-startup.sqlite";
    for (int i = 1; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--content") == 0) content = argv[++i];
        else if (i + 1 < argc && std::strcmp(argv[i], "--store") == 0) store = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--content DIR] [--store FILE]\n", argv[0]);
            return 2;
        }
    }
    constexpr int kWidth = 640, kHeight = 1136;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // as the game's offscreen run
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) == 0 ||
        TTF_Init() != 0 || !openStore(store)) {
        std::fprintf(stderr, "cannot start the libraries: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? openRenderer(window) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "cannot open the renderer: %s\n", SDL_GetError());
        return 1;
    }
    // The sound as the game opens it, after its window; a machine without a device goes on without.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) Mix_AllocateChannels(16);
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Each picture decoded once (the city is drawn twice).
    std::map<std::string, SDL_Texture*> textures;
    for (const Draw& d : kTitleFrame) {
        SDL_Texture*& t = textures[d.name];
        if (t == nullptr) {
            SDL_Surface* s = IMG_Load((content + "/" + d.name).c_str());
            if (s == nullptr) {
                std::fprintf(stderr, "cannot decode %s: %s\n", d.name, IMG_GetError());
                return 1;
            }
            t = SDL_CreateTextureFromSurface(renderer, s);
            SDL_FreeSurface(s);
            if (t == nullptr) return 1;
        }
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        const SDL_FRect at{d.x - 0.5f * w * d.scaleX, d.y - 0.5f * h * d.scaleY, w * d.scaleX, h * d.scaleY};
        SDL_SetTextureBlendMode(t, d.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, d.scaleX == 1 && d.scaleY == 1 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopyF(renderer, t, nullptr, &at);
    }
    // Reading a pixel back waits until the frame is drawn, as the game's first frame does.
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    SDL_RenderPresent(renderer);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::printf("%s: %zu pictures decoded and drawn on %d x %d\n", info.name, textures.size(), kWidth, kHeight);
    for (auto& [name, t] : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    Mix_CloseAudio();
    Mix_Quit();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
