/*
 * Draws small PNG pictures, runs scenes in an offscreen window and turns frames or files into byte
 * images that can be compared. The window and the scratch directory are function-local statics,
 * created on first call and then shared. window() calls scratchDir() because it registers that
 * directory for content and for writing, which is how pictures written by writePicture() become
 * content. Frames and loaded files share one layout, RGBA bytes with no padding between rows, and
 * at(), savePng() and compare() all count on it.
 */
#include <gtest/gtest.h>

#include "sdl_test_support.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"

namespace sdltest {

const std::string& scratchDir() {
    static const std::string dir = [] {
        // mkdtemp() replaces the X's in place, so this has to be a writable array and not a
        // pointer to a literal. If it fails, /tmp itself serves as the directory.
        char pattern[] = "/tmp/kelpo-sdl-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp") + "/";
    }();
    return dir;
}

eng::sdl::SdlWindow& window() {
    // The texture cache must outlive the window (the window hands its textures back to it).
    eng::TextureCache::instance();
    static std::unique_ptr<eng::sdl::SdlWindow> w = [] {
        // The last argument 0 keeps a value already in the environment. Both variables have to be
        // set before the window opens, or SDL may already have picked its drivers.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        eng::sdl::WindowOptions options;
        options.points = {float(kWidth), float(kHeight)};
        options.offscreen = true;
        std::string error;
        auto opened = eng::sdl::SdlWindow::open(options, &error);
        if (!opened) {
            ADD_FAILURE() << "no offscreen window: " << error;
            // ADD_FAILURE() records the failure but does not stop, and a function returning a
            // reference has nothing to hand back without a window.
            std::abort();
        }
        opened->install();
        eng::FileUtils::instance().setContentDirs({scratchDir()});
        // The labels' fonts are content: the tests' cut of them, beside the test's own pictures.
        std::error_code ignored;
        // The overload with an error code does not throw, so a link that already exists does not
        // stop the tests.
        std::filesystem::create_directory_symlink(KELPO_TEST_FONTS_DIR, scratchDir() + "fonts", ignored);
        eng::FileUtils::instance().setWritablePath(scratchDir());
        return opened;
    }();
    return *w;
}

void writePicture(const std::string& name, int w, int h, const std::function<eng::Color4B(int, int)>& pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // ASSERT_NE returns from the function on failure, which is why this must stay void.
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            eng::Color4B c = pixel(x, y);
            // Rows are stepped by pitch, since a surface may pad them beyond 4 * w bytes.
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    EXPECT_EQ(IMG_SavePNG(s, (scratchDir() + name).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

namespace {
// A heart of radius-like size 1 centred at the origin: (x² + y² − 1)³ − x² y³ ≤ 0.
bool inHeart(float x, float y) {
    // With y pointing up, (1, 1) gives a = 1 and 1 - 1 = 0, on the edge, while (1, -1) gives 1 + 1
    // = 2, outside: the lobes are at the top.
    float a = x * x + y * y - 1;
    return a * a * a - x * x * y * y * y <= 0;
}
// Clamping comes first because converting a float outside the byte's range is undefined. The
// fraction is cut off, not rounded.
uint8_t byte(float v) { return uint8_t(std::clamp(v, 0.0f, 255.0f)); }
}  // namespace

void writeTestPictures() {
    // Four coloured quarters and a white frame, so that turns, flips and scales show.
    writePicture("card.png", 100, 80, [](int x, int y) -> eng::Color4B {
        if (x < 4 || y < 4 || x >= 96 || y >= 76) return {255, 255, 255, 255};
        bool left = x < 50, top = y < 40;
        if (top) return left ? eng::Color4B{220, 40, 40, 255} : eng::Color4B{40, 180, 60, 255};
        return left ? eng::Color4B{40, 80, 220, 255} : eng::Color4B{240, 200, 30, 255};
    });
    // A soft white disc (particles, children).
    writePicture("dot.png", 32, 32, [](int x, int y) -> eng::Color4B {
        // Measured from pixel centres, r is 1 at the disc's rim. At the corner (0, 0) it is about
        // 1.37, so the alpha would be negative and byte() makes it 0.
        float dx = x + 0.5f - 16, dy = y + 0.5f - 16, r = std::sqrt(dx * dx + dy * dy) / 16;
        return {255, 255, 255, byte((1 - r) * 255)};
    });
    // A framed panel for nine slices: dark 12-pixel border, light inside, rounded corners.
    writePicture("button.png", 48, 48, [](int x, int y) -> eng::Color4B {
        // (cx, cy) is the nearest point of the inner square from 12 to 36, so d grows round the
        // corners as a radius. Pixel (0, 0) has d of about 16.3 and is transparent; (0, 24) has d
        // = 11.5 and is border.
        float cx = std::clamp(x + 0.5f, 12.0f, 36.0f), cy = std::clamp(y + 0.5f, 12.0f, 36.0f);
        float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
        if (d > 12) return {0, 0, 0, 0};
        bool border = x < 6 || y < 6 || x >= 42 || y >= 42 || d > 6;
        return border ? eng::Color4B{30, 60, 120, 255} : eng::Color4B{120, 190, 250, 255};
    });
    // An opaque red heart on transparent: the iris stencil.
    writePicture("heart.png", 128, 128, [](int x, int y) -> eng::Color4B {
        // Rows run downwards but the curve's y runs up, hence the subtraction. One unit is 50
        // pixels, and the 0.15 puts the curve's origin 7.5 pixels below the middle.
        float hx = (x + 0.5f - 64) / 50, hy = (64 - (y + 0.5f)) / 50 + 0.15f;
        return inHeart(hx, hy) ? eng::Color4B{230, 30, 60, 255} : eng::Color4B{0, 0, 0, 0};
    });
    // Vertical stripes for the scroll strip (tinted per tile).
    writePicture("tile.png", 120, 120, [](int x, int y) -> eng::Color4B {
        if (x < 3 || y < 3 || x >= 117 || y >= 117) return {40, 40, 40, 255};
        // Stripes are 15 pixels wide: x = 14 is white, x = 15 grey.
        return (x / 15) % 2 == 0 ? eng::Color4B{255, 255, 255, 255} : eng::Color4B{180, 180, 180, 255};
    });
}

eng::Color4B Image::at(int x, int y) const {
    // x and y must lie inside the image; nothing here checks them.
    const uint8_t* p = rgba.data() + (size_t(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

Image readFrame() {
    Image image;
    window().renderer().readFrame(image.rgba, image.width, image.height);
    return image;
}

// The fixed step makes the result independent of real time. The window is touched here only by
// readFrame(), after the ticks, so call window() beforehand if the ticks are to draw into it.
Image renderScene(eng::Scene* scene, int ticks) {
    auto& director = eng::Director::instance();
    director.runWithScene(scene);
    for (int i = 0; i < ticks; ++i) director.mainLoop(1.0 / 60);
    return readFrame();
}

// A file that cannot be loaded or converted gives an empty image with width and height 0.
Image loadImage(const std::string& path) {
    Image image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(size_t(rgba->w) * rgba->h * 4);
    // Copied row by row because the surface's pitch may include padding, which Image does not
    // have.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + size_t(y) * rgba->w * 4, static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    // The surface borrows the image's bytes without copying them, and SDL_FreeSurface() leaves
    // them alone. The const_cast is there because SDL takes a non-const pointer; saving just
    // reads.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

Difference compare(const Image& a, const Image& b, int tolerance) {
    Difference d;
    if (a.width != b.width || a.height != b.height) {
        // Images of different sizes cannot be matched pixel by pixel, so they report the larger
        // pixel count and the greatest deltas, which fails a tolerance check instead of passing by
        // accident.
        d.differingPixels = std::max(a.width * a.height, b.width * b.height);
        d.maxChannelDelta = 255;
        d.meanAbsDelta = 255;
        return d;
    }
    long sum = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 4; ++c) {
            int delta = std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
            worst = std::max(worst, delta);
            sum += delta;
        }
        d.maxChannelDelta = std::max(d.maxChannelDelta, worst);
        // A pixel counts once, by its worst channel. With tolerance 8, deltas of 3, 0, 9, 0 add
        // one differing pixel and 12 to the sum; a worst delta of exactly 8 would not count.
        if (worst > tolerance) ++d.differingPixels;
    }
    // The size counts channels, not pixels, and the test for empty avoids dividing by zero.
    d.meanAbsDelta = a.rgba.empty() ? 0 : double(sum) / double(a.rgba.size());
    return d;
}

::testing::AssertionResult colourNear(eng::Color4B actual, eng::Color4B expected, int tolerance) {
    // The limit is inclusive, and the channels are widened to int so that the difference can be
    // negative before abs.
    auto near = [&](int a, int e) { return std::abs(a - e) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ", " << int(actual.a) << ") is not near ("
                                         << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b)
                                         << ", " << int(expected.a) << ") within " << tolerance;
}

}  // namespace sdltest
