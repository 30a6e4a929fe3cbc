// SDL's software rasteriser and large pictures: triangles are cut to the target and split so that
// its fixed-point texel mapping never overflows (engine/backends/sdl/SoftwareGeometry.h). The pure
// rules on tables of triangles, then the triangle that crashed it, drawn through SdlRenderer onto
// a software renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SoftwareGeometry.h"

namespace {

using eng::sdl::clipTriangles;
using eng::sdl::splitLargeTriangles;

SDL_Vertex vertex(float x, float y, float u, float v) { return SDL_Vertex{{x, y}, {255, 255, 255, 255}, {u, v}}; }

double area(const SDL_Vertex* t) {
    return std::fabs(double(t[1].position.x - t[0].position.x) * (t[2].position.y - t[0].position.y) -
                     double(t[2].position.x - t[0].position.x) * (t[1].position.y - t[0].position.y)) / 2;
}

double totalArea(const std::vector<SDL_Vertex>& v) {
    double sum = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) sum += area(&v[i]);
    return sum;
}

// The middle of a 4000-texel sky scaled over a 640 × 1136 screen: its texture coordinates follow
// u = 0.333333 + (x + 346.667) / 1333.334 / 3, v likewise in y.
const SDL_Vertex kSkyMiddle[3] = {vertex(-346.667f, 1356.89f, 0.333333f, 0.666667f),
                                  vertex(986.667f, -220.889f, 0.666667f, 0.333333f),
                                  vertex(-346.667f, -220.889f, 0.333333f, 0.333333f)};

float skyU(float x) { return 0.333333f + (x + 346.667f) / 1333.334f / 3; }
float skyV(float y) { return 0.333333f + (y + 220.889f) / 1577.779f / 3; }

TEST(SoftwareGeometry, ClippingKeepsWhatLiesInsideAndTheMapping) {
    const SDL_FRect screen{0, 0, 640, 1136};
    struct Case {
        const char* what;
        SDL_Vertex tri[3];
        double insideArea;
    };
    const Case cases[] = {
        {"wholly inside", {vertex(10, 10, 0, 0), vertex(110, 10, 1, 0), vertex(10, 60, 0, 1)}, 2500},
        {"wholly outside", {vertex(-300, 10, 0, 0), vertex(-100, 10, 1, 0), vertex(-300, 60, 0, 1)}, 0},
        // The part of the sky's triangle over the screen: below the line from (-346.667, 1356.89)
        // to (986.667, -220.889), a trapezoid from x = 0 (y 946.667) to x = 640 (y 189.334).
        {"the sky's middle", {kSkyMiddle[0], kSkyMiddle[1], kSkyMiddle[2]}, (946.667 + 189.334) / 2 * 640},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> out;
        clipTriangles(c.tri, 3, screen, out);
        EXPECT_EQ(out.size() % 3, 0u) << c.what;
        EXPECT_NEAR(totalArea(out), c.insideArea, 0.5) << c.what;
        for (const SDL_Vertex& v : out) {
            EXPECT_GE(v.position.x, 0.f) << c.what;
            EXPECT_LE(v.position.x, 640.f) << c.what;
            EXPECT_GE(v.position.y, 0.f) << c.what;
            EXPECT_LE(v.position.y, 1136.f) << c.what;
        }
    }
    std::vector<SDL_Vertex> out;
    clipTriangles(kSkyMiddle, 3, screen, out);
    for (const SDL_Vertex& v : out) {
        EXPECT_NEAR(v.tex_coord.x, skyU(v.position.x), 1e-5) << v.position.x << "," << v.position.y;
        EXPECT_NEAR(v.tex_coord.y, skyV(v.position.y), 1e-5) << v.position.x << "," << v.position.y;
    }
}

TEST(SoftwareGeometry, SplittingKeepsTheAreaAndBoundsEachPiece) {
    const std::vector<SDL_Vertex> sky(kSkyMiddle, kSkyMiddle + 3);
    struct Case {
        int texels;
        bool splits;
    };
    // A picture of the screen's width is drawn whole; a large one in pieces.
    for (const Case c : {Case{0, false}, Case{640, false}, Case{4000, true}}) {
        std::vector<SDL_Vertex> screen, out;
        clipTriangles(sky.data(), 3, SDL_FRect{0, 0, 640, 1136}, screen);
        splitLargeTriangles(screen, c.texels, out);
        EXPECT_EQ(out.size() > screen.size(), c.splits) << c.texels;
        EXPECT_NEAR(totalArea(out), totalArea(screen), 0.5) << c.texels;
        for (size_t i = 0; c.texels > 0 && i + 2 < out.size(); i += 3)
            EXPECT_LE(area(&out[i]) * c.texels, eng::sdl::kMaxAreaTimesTexels) << c.texels;
        for (const SDL_Vertex& v : out) {
            EXPECT_NEAR(v.tex_coord.x, skyU(v.position.x), 1e-5) << c.texels;
            EXPECT_NEAR(v.tex_coord.y, skyV(v.position.y), 1e-5) << c.texels;
        }
    }
}

// The triangle that made the software renderer read past a 4000 × 4000 picture: drawn through
// SdlRenderer, every pixel it covers has the picture's one colour.
TEST(SoftwareGeometry, ALargePictureOverTheScreenDrawsOnTheSoftwareRenderer) {
    constexpr int kSide = 4000;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(software, nullptr);
    {
        eng::sdl::SdlRenderer renderer(software, eng::Size{640, 1136}, false);
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(picture, nullptr);
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 40, 120, 200, 255));
        SDL_Texture* texture = SDL_CreateTextureFromSurface(software, picture);
        SDL_FreeSurface(picture);
        ASSERT_NE(texture, nullptr);
        auto sky = std::make_shared<eng::sdl::SdlTexture>("sky.png", texture, kSide, kSide, renderer.context(),
                                                          eng::sdl::SurfaceRecipe{}, false, true);
        // The engine's vertices are in points from the bottom-left; SdlRenderer flips them.
        eng::Vertex quad[3];
        for (int i = 0; i < 3; ++i)
            quad[i] = eng::Vertex{{kSkyMiddle[i].position.x, 1136 - kSkyMiddle[i].position.y},
                                  {kSkyMiddle[i].tex_coord.x, kSkyMiddle[i].tex_coord.y},
                                  {255, 255, 255, 255}};
        renderer.beginFrame({0, 0, 0, 255});
        renderer.drawTriangles(sky.get(), quad, 3, eng::BlendMode::Alpha);
        renderer.endFrame();
        SDL_RenderFlush(software);
        sky.reset();
    }
    SDL_DestroyRenderer(software);
    // Pixels well inside the covered part (below the cut line, top-left origin).
    for (auto [x, y] : {std::pair{10, 10}, std::pair{320, 300}, std::pair{600, 100}, std::pair{10, 900}}) {
        const auto* p = static_cast<const Uint8*>(target->pixels) + y * target->pitch + x * 4;
        EXPECT_EQ(int(p[0]), 40) << x << "," << y;
        EXPECT_EQ(int(p[1]), 120) << x << "," << y;
        EXPECT_EQ(int(p[2]), 200) << x << "," << y;
    }
    SDL_FreeSurface(target);
}

}  // namespace
