// The soft particle texture made in code, drawn by the SDL renderer: its texels must arrive as
// given (a misplaced alpha byte or a wrong row pitch would show as a square or a smear).
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/nodes/ParticleTexture.h"
#include "engine/nodes/QuadVertices.h"
#include "engine/resources/TextureCache.h"
#include "sdl_test_support.h"

namespace {

using namespace eng;

TEST(SdlParticleTexture, SoftDiscIsBrightInTheMiddleAndFadesToNothingAtItsRim) {
    Renderer& r = sdltest::window().renderer();
    TexturePtr dot = softParticleTexture();
    ASSERT_FALSE(dot->isMissing());
    const float side = 128, x0 = 100, y0 = 100;  // drawn at twice its size
    r.beginFrame({0, 0, 0, 255});
    r.drawQuad(dot.get(), wholeTexture(*dot), Affine::translate(x0, y0), {side, side}, {255, 255, 255, 255},
               BlendMode::Alpha);
    r.endFrame();
    sdltest::Image img = sdltest::readFrame();
    auto grey = [&](float dx, float dy) { return int(img.atPoint(x0 + side / 2 + dx, y0 + side / 2 + dy).g); };

    EXPECT_GE(grey(0, 0), 240);
    for (auto [dx, dy] : {std::pair{-62.f, -62.f}, {62.f, -62.f}, {-62.f, 62.f}, {62.f, 62.f}})
        EXPECT_LE(grey(dx, dy), 2) << dx << "," << dy;  // the square's corners stay dark
    EXPECT_LE(grey(-62, 0), 12);                          // no hard edge at the rim
    EXPECT_NEAR(grey(0, 32), grey(32, 0), 6);             // round
    EXPECT_NEAR(grey(0, -32), grey(-32, 0), 6);
    EXPECT_GT(grey(32, 0), 80);  // half way out: soft, neither solid nor gone
    EXPECT_LT(grey(32, 0), 220);
    TextureCache::instance().removeAll();
}

}  // namespace
