// Pictures whose fully transparent borders the content build cut away: the trim chunk in the
// header places the file's pixels in the whole picture, nodes keep the whole picture's size and
// draw only the part with texels, where the whole picture would put it. A chunk that lies is
// outside input: it is ignored, never trusted.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backends/null/CoveredArea.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/QuadVertices.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/ImageSize.h"
#include "engine_fixture.h"

using namespace eng;

namespace {

TEST(PictureGeometry, ATrimChunkPlacesThePixelsAndOneThatLiesIsIgnored) {
    const std::vector<uint8_t> plain = testimg::png(4, 3);
    std::vector<uint8_t> badCrc = testimg::withTrim(plain, 10, 8, 5, 2);
    badCrc[33 + 8 + 15] ^= 1;  // the last byte of y
    std::vector<uint8_t> shortChunk = plain;
    {
        std::vector<uint8_t> c;
        testimg::chunk(c, "trIM", std::vector<uint8_t>(12, 0));
        shortChunk.insert(shortChunk.begin() + 33, c.begin(), c.end());
    }
    const std::vector<uint8_t> good = testimg::withTrim(plain, 10, 8, 5, 2);
    const std::vector<uint8_t> cutShort(good.begin(), good.begin() + 50);
    const PixelRect whole{0, 0, 4, 3};
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int width, height;
        PixelRect texels;
        bool warned;
    } cases[] = {
        {"no chunk", plain, 4, 3, whole, false},
        {"placed in a larger picture", good, 10, 8, {5, 2, 4, 3}, false},
        {"at the far corner exactly", testimg::withTrim(plain, 10, 8, 6, 5), 10, 8, {6, 5, 4, 3}, false},
        {"reaching past the right edge", testimg::withTrim(plain, 10, 8, 7, 2), 4, 3, whole, true},
        {"an offset that wraps around", testimg::withTrim(plain, 10, 8, 0, 0xFFFFFFFFu), 4, 3, whole, true},
        {"a picture of no size", testimg::withTrim(plain, 0, 0, 0, 0), 4, 3, whole, true},
        {"a picture larger than any", testimg::withTrim(plain, 1u << 30, 8, 0, 0), 4, 3, whole, true},
        {"a damaged chunk", badCrc, 4, 3, whole, true},
        {"a chunk of the wrong length", shortChunk, 4, 3, whole, true},
        {"a file cut inside the chunk", cutShort, 4, 3, whole, true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        PictureGeometry g;
        ASSERT_TRUE(readPictureGeometry(c.bytes.data(), c.bytes.size(), "p.png", g)) << c.what;
        EXPECT_EQ(g.widthPx, c.width) << c.what;
        EXPECT_EQ(g.heightPx, c.height) << c.what;
        EXPECT_EQ(g.texels, c.texels) << c.what;
        EXPECT_EQ(log.count("p.png"), c.warned ? 1 : 0) << c.what;
    }
}

// Where a draw's texels land: the source and local rectangles shrink alike, mirrored with a flip.
TEST(CutToTexels, ShrinksSourceAndDestinationAlike) {
    const PixelRect texels{5, 2, 4, 3};  // of a 10 × 8 picture
    struct Case {
        const char* what;
        Rect src, local;
        bool flip, kept;
        Rect cutSrc, cutLocal;
    } cases[] = {
        {"the whole picture at its size", {0, 0, 10, 8}, {0, 0, 10, 8}, false, true, {5, 2, 4, 3}, {5, 3, 4, 3}},
        {"the whole picture doubled", {0, 0, 10, 8}, {0, 0, 20, 16}, false, true, {5, 2, 4, 3}, {10, 6, 8, 6}},
        {"mirrored", {0, 0, 10, 8}, {0, 0, 10, 8}, true, true, {5, 2, 4, 3}, {1, 3, 4, 3}},
        {"a part that holds some texels", {6, 0, 4, 4}, {0, 0, 4, 4}, false, true, {6, 2, 3, 2}, {0, 0, 3, 2}},
        {"a part without texels", {0, 0, 5, 8}, {0, 0, 5, 8}, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        Rect src = c.src, local = c.local;
        ASSERT_EQ(cutToTexels(texels, src, local, c.flip), c.kept) << c.what;
        if (!c.kept) continue;
        EXPECT_EQ(src, c.cutSrc) << c.what;
        EXPECT_EQ(local, c.cutLocal) << c.what;
    }
}

class TrimmedPictureTest : public EngineFixture {
protected:
    void addTrimmed(const std::string& name, int w, int h, int x, int y, int texelsW, int texelsH,
                    uint32_t rgba = 0xFF0000FFu) {
        testimg::write(contentDir_ / name, testimg::withTrim(testimg::png(texelsW, texelsH, rgba), w, h, x, y));
    }
    std::vector<NullRenderer::Op> frameDraws() {
        renderer_.clearOps();
        tick();
        return drawsOf(renderer_.ops());
    }
};

// Content size, anchor and the place of every texel are the whole picture's, under any turn,
// scale and flip; only the quad is smaller. A picture without a chunk draws its whole quad.
TEST_F(TrimmedPictureTest, ASpriteKeepsThePictureSizeAndDrawsItsTexelsInPlace) {
    addTrimmed("trimmed.png", 10, 8, 5, 2, 4, 3);
    addPng("plain.png", 10, 8);
    struct Case {
        const char* picture;
        bool flip;
        float rotation, scale;
        Rect texelsLocal;  // where the texels lie in the node's own coordinates (y up)
    } cases[] = {
        {"plain.png", false, 0, 1, {0, 0, 10, 8}},
        {"trimmed.png", false, 0, 1, {5, 3, 4, 3}},
        {"trimmed.png", true, 30, 2, {1, 3, 4, 3}},
    };
    Scene* scene = runScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + (c.flip ? " flipped" : ""));
        auto* sprite = new Sprite(c.picture);
        sprite->setPosition({100, 100});
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scale);
        sprite->setFlipX(c.flip);
        scene->addChild(sprite);
        EXPECT_EQ(sprite->getContentSize(), (Size{10, 8}));
        const auto draws = frameDraws();
        ASSERT_EQ(draws.size(), 1u);
        ASSERT_EQ(draws[0].vertices.size(), 6u);
        const Affine world = sprite->nodeToWorldTransform();
        const Rect& l = c.texelsLocal;
        const Vec2 corners[6] = {{l.minX(), l.minY()}, {l.maxX(), l.minY()}, {l.maxX(), l.maxY()},
                                 {l.minX(), l.minY()}, {l.maxX(), l.maxY()}, {l.minX(), l.maxY()}};
        const Vec2 uvs[6] = {{0, 1}, {1, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 0}};
        for (int i = 0; i < 6; ++i) {
            const Vec2 want = world.apply(corners[i]);
            EXPECT_NEAR(draws[0].vertices[size_t(i)].pos.x, want.x, 1e-3) << i;
            EXPECT_NEAR(draws[0].vertices[size_t(i)].pos.y, want.y, 1e-3) << i;
            EXPECT_FLOAT_EQ(draws[0].vertices[size_t(i)].uv.x, c.flip ? 1 - uvs[i].x : uvs[i].x) << i;
            EXPECT_FLOAT_EQ(draws[0].vertices[size_t(i)].uv.y, uvs[i].y) << i;
        }
        sprite->removeFromParent(true);
    }
}

// The nine slices of a trimmed panel map each texel as the whole panel's slices would: caps keep
// their size, the centre stretches; slices without texels draw nothing.
TEST_F(TrimmedPictureTest, NineSlicesCutEachSliceToItsTexels) {
    addTrimmed("panel.png", 30, 24, 15, 6, 12, 6);  // texels x 15..27, rows 6..12 from the top
    Scene* scene = runScene();
    auto* panel = new Scale9Sprite("panel.png", Rect(10, 8, 10, 8));
    panel->setAnchorPoint({0, 0});
    panel->setPreferredSize({60, 48});
    scene->addChild(panel);
    const auto draws = frameDraws();
    ASSERT_EQ(draws.size(), 1u);
    // Columns 0|10|20|30 become 0|10|50|60, rows 0|8|16|24 (from the top) 0|8|40|48: x 15 → 30,
    // 27 → 57; rows 6 → 6, 12 → 24, so 27 × 18 points at y 48 − 24 = 24 up to 42.
    EXPECT_NEAR(coveredArea(draws[0].vertices.data(), int(draws[0].vertices.size()), {0, 0, 1000, 1000}), 27 * 18,
                1e-3);
    for (const Vertex& v : draws[0].vertices) {
        EXPECT_GE(v.pos.x, 30 - 1e-3);
        EXPECT_LE(v.pos.x, 57 + 1e-3);
        EXPECT_GE(v.pos.y, 24 - 1e-3);
        EXPECT_LE(v.pos.y, 42 + 1e-3);
        EXPECT_TRUE(v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1);
    }
}

// A particle's square shows a trimmed picture's texels where the whole picture has them.
TEST_F(TrimmedPictureTest, AParticleDrawsOnlyTheTexelsPartOfItsSquare) {
    addTrimmed("spark.png", 10, 8, 5, 2, 4, 3);  // x 50..90 %, rows 25..62.5 % from the top
    Scene* scene = runScene();
    ParticleSettings settings;
    settings.emissionRate = 60;
    settings.life = 10;
    settings.startSize = 20;
    auto* emitter = new ParticleSystem(1, settings);
    emitter->setTexture(TextureCache::instance().addImage("spark.png"));
    emitter->setPosition({100, 100});
    scene->addChild(emitter);
    tick();
    const auto draws = frameDraws();
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].vertices.size(), 6u);
    // The square is 90..110 both ways: the texels span x 100..108 and y 97.5..105.
    const Vertex& bl = draws[0].vertices[0];
    const Vertex& tr = draws[0].vertices[2];
    EXPECT_NEAR(bl.pos.x, 100, 1e-3);
    EXPECT_NEAR(bl.pos.y, 97.5, 1e-3);
    EXPECT_NEAR(tr.pos.x, 108, 1e-3);
    EXPECT_NEAR(tr.pos.y, 105, 1e-3);
    EXPECT_EQ(bl.uv, (Vec2{0, 1}));
    EXPECT_EQ(tr.uv, (Vec2{1, 0}));
}

// A picture with nothing visible keeps its size (an invisible hit area) and one texel.
TEST_F(TrimmedPictureTest, AFullyTransparentPictureKeepsItsSizeAndOneTexel) {
    addTrimmed("empty.png", 30, 20, 0, 0, 1, 1, 0);
    Scene* scene = runScene();
    auto* sprite = new Sprite("empty.png");
    sprite->setAnchorPoint({0, 0});
    scene->addChild(sprite);
    EXPECT_EQ(sprite->getContentSize(), (Size{30, 20}));
    const auto draws = frameDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_NEAR(coveredArea(draws[0].vertices.data(), 6, {0, 0, 100, 100}), 1, 1e-3);
}

}  // namespace
