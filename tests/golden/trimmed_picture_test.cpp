// A picture cut to its visible pixels and a one-pixel ring, placed by its trim chunk, draws the
// very pixels of the whole picture through the SDL renderer: turned, scaled up and down,
// mirrored, tinted, half transparent and as nine slices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/TextureCache.h"
#include "sdl_test_support.h"
#include "tests/unit/engine/image_files.h"

namespace {

using namespace eng;

constexpr int kW = 96, kH = 80;

// A soft-edged, shaded ellipse off the centre; the transparent texels carry a colour, which
// filtering mixes into the edge, so the kept ring must keep it too.
Color4B pixel(int x, int y) {
    const float dx = (x + 0.5f - 60) / 22, dy = (y + 0.5f - 30) / 14, d = std::sqrt(dx * dx + dy * dy);
    const float alpha = std::clamp((1.1f - d) * 4, 0.0f, 1.0f);
    if (alpha <= 0) return {200, 100, 50, 0};
    return {uint8_t(40 + 2 * x), uint8_t(250 - 3 * y), 120, uint8_t(std::lround(alpha * 255))};
}

void writePictures() {
    sdltest::writePicture("whole.png", kW, kH, pixel);
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (pixel(x, y).a > 0)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1), x1 = std::min(kW - 1, x1 + 1), y1 = std::min(kH - 1, y1 + 1);
    ASSERT_TRUE(x0 > 0 && y0 > 0 && x1 < kW - 1 && y1 < kH - 1);  // cut on every side
    sdltest::writePicture("cut.png", x1 - x0 + 1, y1 - y0 + 1, [&](int x, int y) { return pixel(x + x0, y + y0); });
    const std::string path = sdltest::scratchDir() + "cut.png";
    const std::string bytes = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    testimg::write(path, testimg::withTrim(std::vector<uint8_t>(bytes.begin(), bytes.end()), kW, kH, uint32_t(x0),
                                           uint32_t(y0)));
}

sdltest::Image drawWith(const std::string& picture) {
    TextureCache::instance().removeAll();
    auto* scene = new Scene;
    scene->addChild(new LayerColor({250, 250, 250, 255}));
    struct Placed {
        Vec2 at;
        float rotation, scale;
        bool flip;
        Color3B tint;
        uint8_t opacity;
    } placed[] = {
        {{200, 300}, 33, 2.7f, true, {255, 180, 120}, 200},
        {{470, 300}, 0, 0.6f, false, {255, 255, 255}, 255},
        {{470, 520}, -90, 1, false, {255, 255, 255}, 128},
    };
    for (const Placed& p : placed) {
        auto* s = new Sprite(picture);
        s->setPosition(p.at);
        s->setRotation(p.rotation);
        s->setScale(p.scale);
        s->setFlipX(p.flip);
        s->setColor(p.tint);
        s->setOpacity(p.opacity);
        scene->addChild(s);
    }
    auto* panel = new Scale9Sprite(picture, Rect(40, 20, 30, 30));
    panel->setPreferredSize({420, 260});
    panel->setPosition({320, 850});
    scene->addChild(panel);
    sdltest::Image image = sdltest::renderScene(scene, 2);
    Director::instance().reset();
    return image;
}

TEST(TrimmedPicture, DrawsTheSamePixelsAsTheWholePicture) {
    sdltest::window();
    writePictures();
    const sdltest::Image whole = drawWith("whole.png");
    const sdltest::Image cut = drawWith("cut.png");
    ASSERT_EQ(whole.rgba.size(), cut.rgba.size());
    // A level apart at most, in a pixel or two, where a texture coordinate interpolated over the
    // smaller quad rounds the other way; a texel out of place would move whole edges.
    const sdltest::Difference d = sdltest::compare(whole, cut, 1);
    EXPECT_EQ(d.differingPixels, 0) << "up to " << d.maxChannelDelta << " apart";
    // The pictures did draw over the plain background.
    int drawn = 0;
    for (size_t i = 0; i < whole.rgba.size(); i += 4) drawn += whole.rgba[i + 1] != 250;
    EXPECT_GT(drawn, 20000);
}

}  // namespace
