// Pixel probes of the SDL renderer: blending and premultiplication through layers, stencil cuts,
// nested clipping, deferred target clears and the missing-picture stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlTexture.h"
#include "engine/backends/sdl/SdlTextureSource.h"
#include "engine/core/Director.h"
#include "engine/nodes/QuadVertices.h"
#include "engine/platform/Log.h"
#include "engine/resources/TextureCache.h"
#include "sdl_test_support.h"

namespace {

using namespace eng;
using sdltest::colourNear;

class SdlRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sdltest::window();
        // An opaque disc of radius 20 in a 64 × 64 picture; the rest is transparent.
        sdltest::writePicture("disc.png", 64, 64, [](int x, int y) -> Color4B {
            float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
            return dx * dx + dy * dy <= 400 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 0, 0};
        });
    }
    void TearDown() override { TextureCache::instance().removeAll(); }

    Renderer& r() { return sdltest::window().renderer(); }
    void fill(Rect rect, Color4B c, BlendMode blend = BlendMode::Alpha) {
        r().drawQuad(nullptr, Rect{}, Affine::translate(rect.minX(), rect.minY()), rect.size, c, blend);
    }
    void picture(const TexturePtr& t, Vec2 lowerLeft) {
        r().drawQuad(t.get(), wholeTexture(*t), Affine::translate(lowerLeft.x, lowerLeft.y), t->size(),
                     {255, 255, 255, 255}, BlendMode::Alpha);
    }
    sdltest::Image frame() {
        r().endFrame();
        return sdltest::readFrame();
    }
};

// Half-transparent red over white gives the same pink drawn directly and through a layer; a
// layer composited as straight alpha would darken it.
TEST_F(SdlRendererTest, LayersKeepHalfTransparentColours) {
    r().beginFrame({255, 255, 255, 255});
    fill({0, 0, 100, 100}, {255, 0, 0, 128});
    r().pushLayer();
    fill({200, 0, 100, 100}, {255, 0, 0, 128});
    r().beginStencil();
    r().endStencil(0.5f, true);  // an empty inverted mask keeps everything
    r().popLayer();
    sdltest::Image img = frame();
    EXPECT_TRUE(colourNear(img.atPoint(50, 50), {255, 127, 127, 255}, 2));
    EXPECT_TRUE(colourNear(img.atPoint(250, 50), img.atPoint(50, 50), 2));
}

TEST_F(SdlRendererTest, AdditiveBlendAddsWeightedColour) {
    r().beginFrame({100, 0, 0, 255});
    fill({0, 0, 100, 100}, {100, 200, 0, 128}, BlendMode::Additive);
    sdltest::Image img = frame();
    EXPECT_TRUE(colourNear(img.atPoint(50, 50), {150, 100, 0, 255}, 2));
}

// The disc stencil cuts a blue layer: only texels above the threshold count, not the
// transparent corners of the picture's quad.
TEST_F(SdlRendererTest, StencilCutsAtThePicturesOpaqueTexels) {
    struct Case {
        bool inverted;
        Color4B atCentre, atQuadCorner, farAway;
    };
    const Color4B blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    const Case cases[] = {
        {false, blue, white, white},
        {true, white, blue, blue},
    };
    TexturePtr disc = TextureCache::instance().addImage("disc.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inverted ? "inverted" : "kept inside");
        r().beginFrame(white);
        r().pushLayer();
        fill({0, 0, 400, 400}, blue);
        r().beginStencil();
        picture(disc, {100, 100});
        r().endStencil(0.0001f, c.inverted);
        r().popLayer();
        sdltest::Image img = frame();
        EXPECT_TRUE(colourNear(img.atPoint(132, 132), c.atCentre, 2));
        EXPECT_TRUE(colourNear(img.atPoint(103, 103), c.atQuadCorner, 2));
        EXPECT_TRUE(colourNear(img.atPoint(350, 350), c.farAway, 2));
    }
}

TEST_F(SdlRendererTest, NestedClipsIntersect) {
    r().beginFrame({0, 0, 0, 255});
    r().pushClipRect({0, 0, 200, 200});
    r().pushClipRect({100, 100, 200, 200});
    fill({0, 0, 640, 1136}, {0, 255, 0, 255});
    r().popClipRect();
    fill({0, 0, 50, 50}, {255, 0, 0, 255});
    r().popClipRect();
    sdltest::Image img = frame();
    EXPECT_TRUE(colourNear(img.atPoint(150, 150), {0, 255, 0, 255}, 0));  // in both
    EXPECT_TRUE(colourNear(img.atPoint(250, 250), {0, 0, 0, 255}, 0));    // only in the inner
    EXPECT_TRUE(colourNear(img.atPoint(50, 150), {0, 0, 0, 255}, 0));     // only in the outer
    EXPECT_TRUE(colourNear(img.atPoint(25, 25), {255, 0, 0, 255}, 0));    // outer alone again
}

// An empty begin/end leaves the window alone and holds no pixels (the target's texture is not
// made), and saving the target still gives its clear colour.
TEST_F(SdlRendererTest, UntouchedTargetIsClearedWhenSaved) {
    sdl::SdlRenderer& sdlRenderer = sdltest::window().renderer();
    const int withPixels = sdlRenderer.targetsWithPixels();
    RenderTarget* target = r().createTarget(64, 32);
    ASSERT_NE(target, nullptr);
    r().beginFrame({10, 20, 30, 255});
    r().beginTarget(target, {200, 100, 50, 255});
    r().endTarget();
    fill({0, 0, 10, 10}, {255, 255, 255, 255});
    sdltest::Image img = frame();
    EXPECT_TRUE(colourNear(img.atPoint(5, 5), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(colourNear(img.atPoint(300, 300), {10, 20, 30, 255}, 0));
    EXPECT_EQ(sdlRenderer.targetsWithPixels(), withPixels);

    const std::string path = sdltest::scratchDir() + "untouched.jpg";
    ASSERT_TRUE(r().saveTargetJpeg(target, path));
    sdltest::Image jpeg = sdltest::loadImage(path);
    ASSERT_EQ(jpeg.width, 64);
    EXPECT_TRUE(colourNear(jpeg.at(10, 10), {200, 100, 50, 255}, 6));
    r().destroyTarget(target);
}

// A target never drawn into saves transparent (black in a JPEG), and a draw inside a layer
// inside a target makes the target's pixels then, not the window's.
TEST_F(SdlRendererTest, TargetIsMadeAtItsFirstDraw) {
    sdl::SdlRenderer& sdlRenderer = sdltest::window().renderer();
    const int withPixels = sdlRenderer.targetsWithPixels();
    RenderTarget* never = r().createTarget(16, 16);
    RenderTarget* drawn = r().createTarget(40, 40);
    r().beginFrame({10, 20, 30, 255});
    r().beginTarget(drawn, {0, 0, 0, 255});
    r().pushLayer();
    fill({0, 0, 40, 40}, {0, 255, 0, 255});
    r().beginStencil();
    r().endStencil(0.5f, true);
    r().popLayer();
    r().endTarget();
    EXPECT_EQ(sdlRenderer.targetsWithPixels(), withPixels + 1);
    sdltest::Image img = frame();
    EXPECT_TRUE(colourNear(img.atPoint(20, 20), {10, 20, 30, 255}, 0));

    const struct {
        RenderTarget* target;
        const char* file;
        Color4B expected;
    } saves[] = {{never, "never.jpg", {0, 0, 0, 255}}, {drawn, "drawn.jpg", {0, 255, 0, 255}}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.file);
        const std::string path = sdltest::scratchDir() + save.file;
        ASSERT_TRUE(r().saveTargetJpeg(save.target, path));
        EXPECT_TRUE(colourNear(sdltest::loadImage(path).at(8, 8), save.expected, 12));
    }
    r().destroyTarget(never);
    r().destroyTarget(drawn);
    EXPECT_EQ(sdlRenderer.targetsWithPixels(), withPixels);
}

// Clips pushed and popped inside a target not made yet are the target's: the window keeps its own.
TEST_F(SdlRendererTest, ClipsInsideAnUntouchedTargetLeaveTheWindowsClip) {
    RenderTarget* target = r().createTarget(64, 64);
    r().beginFrame({0, 0, 0, 255});
    r().pushClipRect({0, 0, 100, 100});
    fill({0, 0, 1, 1}, {0, 0, 0, 255});  // the window is SDL's target, with its clip
    r().beginTarget(target, {0, 0, 0, 0});
    r().pushClipRect({0, 0, 10, 10});
    r().popClipRect();
    r().endTarget();
    fill({0, 0, 640, 1136}, {0, 255, 0, 255});
    r().popClipRect();
    sdltest::Image img = frame();
    EXPECT_TRUE(colourNear(img.atPoint(50, 50), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(colourNear(img.atPoint(300, 300), {0, 0, 0, 255}, 0));
    r().destroyTarget(target);
}

// A target's top row is the top of what was drawn in it (y up inside the target too).
TEST_F(SdlRendererTest, TargetKeepsTheRightWayUp) {
    RenderTarget* target = r().createTarget(40, 40);
    r().beginTarget(target, {0, 0, 0, 255});
    fill({0, 20, 40, 20}, {255, 255, 255, 255});  // the upper half
    r().endTarget();
    const std::string path = sdltest::scratchDir() + "upright.jpg";
    ASSERT_TRUE(r().saveTargetJpeg(target, path));
    sdltest::Image jpeg = sdltest::loadImage(path);
    EXPECT_TRUE(colourNear(jpeg.at(20, 5), {255, 255, 255, 255}, 12));
    EXPECT_TRUE(colourNear(jpeg.at(20, 35), {0, 0, 0, 255}, 12));
    r().destroyTarget(target);
}

TEST_F(SdlRendererTest, MissingPictureIsAVisibleChecker) {
    TexturePtr missing = TextureCache::instance().addImage("no-such-picture.png");
    ASSERT_TRUE(missing->isMissing());
    EXPECT_EQ(missing->width(), 32);
    r().beginFrame({0, 0, 255, 255});
    picture(missing, {0, 0});
    sdltest::Image img = frame();
    EXPECT_TRUE(colourNear(img.atPoint(4, 28), {255, 0, 255, 255}, 0));
    EXPECT_TRUE(colourNear(img.atPoint(12, 28), {0, 0, 0, 255}, 0));
}

TEST_F(SdlRendererTest, UnreadablePictureFallsBackToTheStandIn) {
    FILE* f = std::fopen((sdltest::scratchDir() + "broken.png").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a picture", f);
    std::fclose(f);
    EXPECT_TRUE(TextureCache::instance().addImage("broken.png")->isMissing());
}

// Pictures are refused from their header beyond the side limit, before any decoding: a file
// that claims 16000 × 16000 pixels would take gigabytes.
TEST_F(SdlRendererTest, OversizedPicturesAreRefusedFromTheirHeader) {
    constexpr int kLimit = eng::sdl::SdlTextureSource::kMaxPictureSide;
    sdltest::writePicture("widest.png", kLimit, 1, [](int, int) { return Color4B{1, 2, 3, 255}; });
    sdltest::writePicture("too-wide.png", kLimit + 1, 1, [](int, int) { return Color4B{1, 2, 3, 255}; });
    // A PNG signature and a header chunk claiming 16000 × 16000, then no pixels at all.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0, 0, 0x3E, 0x80, 0, 0, 0x3E, 0x80, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    FILE* f = std::fopen((sdltest::scratchDir() + "huge.png").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(header, 1, sizeof header, f);
    std::fclose(f);

    const struct {
        const char* name;
        bool loads;
    } cases[] = {{"widest.png", true}, {"too-wide.png", false}, {"huge.png", false}};
    std::string refusals;
    eng::setLogHook([&](eng::LogLevel, const char*, const std::string& message) { refusals += message + "\n"; }, false);
    for (const auto& c : cases) {
        TexturePtr t = TextureCache::instance().addImage(c.name);
        EXPECT_EQ(!t->isMissing(), c.loads) << c.name;
    }
    eng::clearLogHook();
    // Refused for its size as the header gives it, not for failing to decode.
    EXPECT_NE(refusals.find("16000 x 16000"), std::string::npos) << refusals;
}

// A picture with transparent texels is not taken for opaque (it would then be drawn without
// blending); one without an alpha channel is.
TEST_F(SdlRendererTest, OpacityIsReadFromThePixels) {
    auto* disc = dynamic_cast<eng::sdl::SdlTexture*>(TextureCache::instance().addImage("disc.png").get());
    ASSERT_NE(disc, nullptr);
    EXPECT_FALSE(disc->isOpaque());
    sdltest::writePicture("solid.png", 8, 8, [](int, int) { return Color4B{9, 9, 9, 255}; });
    auto* solid = dynamic_cast<eng::sdl::SdlTexture*>(TextureCache::instance().addImage("solid.png").get());
    ASSERT_NE(solid, nullptr);
    EXPECT_TRUE(solid->isOpaque());
}

// One picture drawn scaled, then texel for pixel, then scaled again in one frame: the texel-for-
// pixel draw shows its texels exactly and both scaled draws stay filtered (the unfiltered
// sampling left on, or switched under the first draw, would show a hard black-white edge).
TEST_F(SdlRendererTest, TexelForPixelDrawsLeaveScaledDrawsFiltered) {
    sdltest::writePicture("edge.png", 2, 1, [](int x, int) -> Color4B {
        return x == 0 ? Color4B{0, 0, 0, 255} : Color4B{255, 255, 255, 255};
    });
    TexturePtr t = TextureCache::instance().addImage("edge.png");
    ASSERT_NE(t, nullptr);
    const auto scaled = [&](Vec2 lowerLeft) {
        r().drawQuad(t.get(), wholeTexture(*t), Affine::translate(lowerLeft.x, lowerLeft.y), {64, 32},
                     {255, 255, 255, 255}, BlendMode::Alpha);
    };
    r().beginFrame({255, 0, 0, 255});
    scaled({0, 0});
    picture(t, {100, 0});
    scaled({0, 100});
    sdltest::Image img = frame();
    EXPECT_TRUE(colourNear(img.atPoint(100, 0), {0, 0, 0, 255}, 0));
    EXPECT_TRUE(colourNear(img.atPoint(101, 0), {255, 255, 255, 255}, 0));
    for (float y : {16.0f, 116.0f}) {
        SCOPED_TRACE(y);
        const Color4B middle = img.atPoint(32, y);
        EXPECT_GT(middle.r, 60);
        EXPECT_LT(middle.r, 200);
    }
}

// A picture is sized from its header when added and decoded at its first draw; one whose header
// is good but whose body is not draws the checker stand-in at the size its header gave.
TEST_F(SdlRendererTest, PicturesAreDecodedAtTheirFirstDraw) {
    sdltest::writePicture("green.png", 16, 16, [](int, int) { return Color4B{0, 255, 0, 255}; });
    sdltest::writePicture("cut-body.png", 16, 16, [](int, int) { return Color4B{0, 0, 255, 255}; });
    const std::string cutPath = sdltest::scratchDir() + "cut-body.png";
    std::filesystem::resize_file(cutPath, 40);  // the header and a little of the first chunk
    struct Case {
        const char* name;
        Color4B drawn;  // near the picture's top-left corner (the checker's first cell is magenta)
        bool missingAfterDraw;
    };
    for (const Case& c : {Case{"green.png", {0, 255, 0, 255}, false}, Case{"cut-body.png", {255, 0, 255, 255}, true}}) {
        SCOPED_TRACE(c.name);
        TexturePtr t = TextureCache::instance().addImage(c.name);
        auto* sdl = dynamic_cast<eng::sdl::SdlTexture*>(t.get());
        ASSERT_NE(sdl, nullptr);
        EXPECT_FALSE(sdl->isDecoded());
        EXPECT_FALSE(t->isMissing());
        EXPECT_EQ(t->width(), 16);
        r().beginFrame({255, 255, 255, 255});
        picture(t, {0, 0});
        sdltest::Image img = frame();
        EXPECT_TRUE(sdl->isDecoded());
        EXPECT_EQ(t->isMissing(), c.missingAfterDraw);
        EXPECT_EQ(t->width(), 16);
        EXPECT_TRUE(colourNear(img.atPoint(2, 14), c.drawn, 0));
    }
}

}  // namespace

namespace {

// A texture kept past its window (a cache torn down late) is released without touching the
// renderer that is gone.
TEST(SdlTextureLifetime, TextureMayOutliveItsWindow) {
    sdltest::window();
    eng::sdl::WindowOptions options;
    options.points = {64, 64};
    options.offscreen = true;
    auto second = eng::sdl::SdlWindow::open(options);
    ASSERT_NE(second, nullptr);
    eng::TexturePtr texture = second->textures().makeMissingTexture("kept");
    ASSERT_NE(texture, nullptr);
    second.reset();
    EXPECT_EQ(texture->width(), 32);
    texture.reset();  // must not crash
}

}  // namespace
