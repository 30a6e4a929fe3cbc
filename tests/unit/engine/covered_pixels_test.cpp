// The null renderer's fill count: what a frame's clear, draws and layers cover, each draw clipped
// to the window (or target) and the clip rectangles, overlaps counted every time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backends/null/CoveredArea.h"
#include "engine/backends/null/NullRenderer.h"

using namespace eng;

namespace {

Vertex at(float x, float y) {
    Vertex v{};
    v.pos = {x, y};
    return v;
}

// Two triangles covering the axis-aligned box.
std::vector<Vertex> quad(float x, float y, float w, float h) {
    const Vertex bl = at(x, y), br = at(x + w, y), tr = at(x + w, y + h), tl = at(x, y + h);
    return {bl, br, tr, bl, tr, tl};
}

TEST(CoveredArea, ClipsEachTriangleToTheRectangle) {
    const Rect window{0, 0, 100, 200};
    const std::vector<Vertex> rotated = {at(50, -50), at(150, 50), at(50, 150), at(50, -50), at(50, 150), at(-50, 50)};
    struct Case {
        const char* what;
        std::vector<Vertex> v;
        double area;
    } cases[] = {
        {"inside", quad(10, 10, 20, 30), 600},
        {"half outside on the left", quad(-10, 0, 20, 10), 100},
        {"beyond the top", quad(0, 190, 100, 50), 1000},
        {"wholly outside", quad(200, 0, 10, 10), 0},
        {"larger than the window", quad(-100, -100, 400, 500), 20000},
        // A diamond around (50, 50) with half-diagonals of 100 (20000) loses a triangle of 2500
        // beyond the left, the right and the bottom edge each.
        {"a diamond cut on three sides", rotated, 12500},
        {"a degenerate triangle", {at(0, 0), at(10, 10), at(20, 20)}, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(coveredArea(c.v.data(), int(c.v.size()), window), c.area, 1e-3) << c.what;
}

TEST(CoveredPixels, AFrameCountsItsClearDrawsClipsAndLayers) {
    NullRenderer r({100, 200});
    const std::vector<Vertex> full = quad(0, 0, 100, 200), small = quad(0, 0, 10, 10);
    r.beginFrame({});
    r.drawTriangles(nullptr, full.data(), 6, BlendMode::Alpha);
    r.drawTriangles(nullptr, full.data(), 6, BlendMode::Alpha);  // overdraw counts again
    r.pushClipRect({0, 0, 50, 50});
    r.pushClipRect({40, 0, 100, 5});                               // within the first: 10 x 5
    r.drawTriangles(nullptr, full.data(), 6, BlendMode::Alpha);
    r.popClipRect();
    r.popClipRect();
    r.pushLayer();  // cleared, then blended over the frame
    r.drawTriangles(nullptr, small.data(), 6, BlendMode::Alpha);
    r.popLayer();
    r.endFrame();
    EXPECT_DOUBLE_EQ(r.lastFrameCoveredPixels(), 20000 * 3 + 50 + 20000 * 2 + 100);

    RenderTarget* target = r.createTarget(10, 20);
    r.beginFrame({});
    r.beginTarget(target, {});
    r.drawTriangles(nullptr, full.data(), 6, BlendMode::Alpha);  // the target's size bounds it
    r.endTarget();
    r.endFrame();
    EXPECT_DOUBLE_EQ(r.lastFrameCoveredPixels(), 20000 + 200);
    EXPECT_DOUBLE_EQ(r.coveredPixels(), 20000 * 6 + 50 + 100 + 200);
    r.destroyTarget(target);
}

}  // namespace
