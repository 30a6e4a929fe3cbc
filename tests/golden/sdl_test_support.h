// Shared by the SDL pixel tests: one offscreen window for the whole program, a scratch directory
// that holds the pictures the tests draw for themselves, and images read back from the renderer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/math/Geometry.h"

namespace eng {
class Scene;
}

namespace sdltest {

constexpr int kWidth = 640, kHeight = 1136;

// The offscreen window, installed as the director's renderer and the texture cache's source;
// opened on first use with SDL_VIDEODRIVER=offscreen unless the environment chose a driver.
eng::sdl::SdlWindow& window();
// A scratch directory (ends with '/'), also the content and the writable directory.
const std::string& scratchDir();

// Writes a PNG of w × h pixels into the scratch directory; `pixel(x, y)` has its origin top-left.
void writePicture(const std::string& name, int w, int h, const std::function<eng::Color4B(int x, int y)>& pixel);
// The test pictures: card.png, dot.png, button.png, heart.png, tile.png.
void writeTestPictures();

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first
    eng::Color4B at(int x, int yFromTop) const;
    // In window points, origin bottom-left (scale 1).
    eng::Color4B atPoint(float x, float y) const { return at(int(x), height - 1 - int(y)); }
};

// Runs the director with `scene` for `ticks` ticks of 1/60 s and reads the last frame.
Image renderScene(eng::Scene* scene, int ticks);
Image readFrame();
Image loadImage(const std::string& path);
bool savePng(const Image& image, const std::string& path);

struct Difference {
    int differingPixels = 0;  // pixels with a channel beyond the tolerance
    int maxChannelDelta = 0;
    double meanAbsDelta = 0;  // over every channel
};
Difference compare(const Image& a, const Image& b, int channelTolerance);

// The tolerance of a game scene's picture. llvmpipe repeats itself to the pixel; the goldens were
// drawn before the content's pictures were cut to their visible part, and since then up to 275
// pixels of a scene are one or two levels apart (texture coordinates interpolated over the
// smaller quads round the other way). The allowance is for another Mesa or font rasteriser
// shading anti-aliased edges a few levels apart: pixels may differ by this much per channel ...
constexpr int kSceneChannelTolerance = 8;
// ... and this share of the pixels (363 of 640 x 1136) may differ by more. The smallest change a
// test must see, the seven credit lines' colour moved by 40 in red, moves 8,784 pixels beyond 8.
constexpr double kSceneDifferingShare = 0.0005;

// Near in every channel.
::testing::AssertionResult colourNear(eng::Color4B actual, eng::Color4B expected, int tolerance);

}  // namespace sdltest
