/*
 * Checks what the drawable nodes hand to the renderer and what state they leave behind, using a
 * renderer that records instead of painting. A typical test adds pictures by name and size, puts
 * nodes into the scene from runScene, advances time with tick or ticks, and reads the draws back
 * through drawsOf. Operations are cleared just before the tick under test, so counts and vertex
 * indices refer to that one frame. The Director, TextureCache and AnimationCache are shared by the
 * whole process, so several tests put back what they changed before they end.
 */
#include <gtest/gtest.h>

#include "engine/backends/null/NullTextureSource.h"
#include "engine/nodes/Animate.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/resources/AnimationCache.h"
#include "engine_fixture.h"

using namespace eng;

using SpriteTest = EngineFixture;

TEST_F(SpriteTest, DrawsItsQuadWithTintOpacityAndFlip) {
    addPng("card.png", 200, 100);
    auto* scene = runScene();
    auto* sprite = new Sprite("card.png");
    sprite->setPosition(300, 400);
    sprite->setColor({128, 64, 255});
    sprite->setOpacity(100);
    scene->addChild(sprite);
    renderer_.clearOps();
    tick();

    auto draws = drawsOf(renderer_.ops());
    // An ASSERT, because the lines below index into the draw and its vertices; going on after a
    // wrong count would read past the end.
    ASSERT_EQ(draws.size(), 1u);
    const auto& v = draws[0].vertices;
    ASSERT_EQ(v.size(), 6u);
    // Centred on its position: the bottom-left corner is half the picture away.
    EXPECT_FLOAT_EQ(v[0].pos.x, 200);
    EXPECT_FLOAT_EQ(v[0].pos.y, 350);
    // Vertex 2 is the corner opposite vertex 0: 300 + 200 / 2 = 400 and 400 + 100 / 2 = 450.
    EXPECT_FLOAT_EQ(v[2].pos.x, 400);
    EXPECT_FLOAT_EQ(v[2].pos.y, 450);
    // The tint fills red, green and blue, and the opacity fills alpha. The colour is not
    // premultiplied: 128 stays 128 and is not scaled by 100 / 255.
    EXPECT_EQ(v[0].color, (Color4B{128, 64, 255, 100}));
    EXPECT_FLOAT_EQ(v[0].uv.x, 0);
    EXPECT_FLOAT_EQ(v[0].uv.y, 1);  // the bottom edge shows the picture's bottom row

    sprite->setFlipX(true);
    renderer_.clearOps();
    tick();
    // Flipping swaps the texture coordinates, so the left edge now shows the picture's right
    // column: u goes from 0 to 1.
    EXPECT_FLOAT_EQ(drawsOf(renderer_.ops())[0].vertices[0].uv.x, 1);
}

TEST_F(SpriteTest, SetTextureChangesPictureAndContentSize) {
    addPng("small.png", 10, 10);
    addPng("big.png", 64, 32);
    // This sprite is in no scene and no tick runs, so setTexture itself has to update the size
    // from 10 × 10 to 64 × 32.
    Sprite sprite("small.png");
    sprite.setTexture("big.png");
    EXPECT_EQ(sprite.textureName(), "big.png");
    EXPECT_EQ(sprite.getContentSize(), Size(64, 32));
    EXPECT_EQ(sprite.getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(SpriteTest, TransparentSpriteDrawsNothingButItsChildrenDo) {
    addPng("a.png", 10, 10);
    auto* scene = runScene();
    auto* card = new Sprite("a.png");
    // Opacity is not handed down: the parent skips its own quad at 0, while the child keeps its
    // own opacity and accounts for the single draw call.
    card->setOpacity(0);
    card->addChild(new Sprite("a.png"));
    scene->addChild(card);
    renderer_.resetCounters();
    tick();
    EXPECT_EQ(renderer_.drawCalls(), 1);
}

TEST_F(SpriteTest, SpriteBatchNodeKeepsItsTextureAfterTheCacheLetsGo) {
    addPng("sheet.png", 32, 32);
    SpriteBatchNode holder("sheet.png");
    // A weak pointer does not keep the texture alive, so once the cache is emptied only the
    // holder's own reference can stop it from expiring.
    std::weak_ptr<Texture> weak = holder.getTexture();
    TextureCache::instance().removeAll();
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(holder.textureName(), "sheet.png");
}

using AnimateTest = EngineFixture;

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndEndsOnTheLast) {
    for (const char* f : {"f0.png", "f1.png", "f2.png"}) addPng(f, 8, 8);
    // The frame pictures are added first, because registering an animation loads them.
    AnimationCache::instance().addAnimation(Animation({"f0.png", "f1.png", "f2.png"}, 0.1f), "blink");
    auto* scene = runScene();
    addPng("rest.png", 8, 8);
    auto* sprite = new Sprite("rest.png");
    scene->addChild(sprite);
    Action* animate = sprite->runAction(new Animate(AnimationCache::instance().animationByName("blink")));
    // Three frames of 0.1 s each. The duration is read before the first tick, while the action is
    // still running.
    EXPECT_NEAR(animate->getDuration(), 0.3, 1e-6);

    std::vector<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        tick();
        // Notes a name only when it differs from the last one, so the list gives the order of the
        // frames and not one entry per tick. Had the first tick not shown f0.png already, rest.png
        // would stand at the front.
        if (seen.empty() || seen.back() != sprite->textureName()) seen.push_back(sprite->textureName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"f0.png", "f1.png", "f2.png"}));
    // The finished action is gone, yet the sprite stays on f2.png and does not return to rest.png.
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
    AnimationCache::instance().removeAll();
}

TEST_F(AnimateTest, RegisteringLoadsEveryFrameSoPlayingReadsNoFile) {
    // Notes each name it is asked for and lets the base class make the texture, so loads can be
    // counted without changing their result.
    struct CountingSource : NullTextureSource {
        std::vector<std::string> loaded;
        TexturePtr loadImage(const std::string& name) override {
            loaded.push_back(name);
            return NullTextureSource::loadImage(name);
        }
    } source;
    TextureCache::instance().setSource(&source);
    for (const char* f : {"f0.png", "f1.png", "f2.png"}) addPng(f, 8, 8);
    // Four frames but three pictures: f1.png appears twice and is loaded once, because the second
    // use finds it in the texture cache.
    AnimationCache::instance().addAnimation(Animation({"f0.png", "f1.png", "f2.png", "f1.png"}, 0.1f), "swim");
    EXPECT_EQ(source.loaded, (std::vector<std::string>{"f0.png", "f1.png", "f2.png"}));
    for (const char* f : {"f0.png", "f1.png", "f2.png"}) EXPECT_NE(TextureCache::instance().textureForName(f), nullptr);

    auto* scene = runScene();
    // Starts without a picture, so whatever it shows at the end was set by the animation.
    auto* sprite = new Sprite;
    scene->addChild(sprite);
    sprite->runAction(new Animate(AnimationCache::instance().animationByName("swim")));
    ticks(30);
    EXPECT_EQ(sprite->textureName(), "f1.png");
    EXPECT_EQ(source.loaded.size(), 3u);  // nothing read while playing
    AnimationCache::instance().removeAll();
    // The source is a local object, so the cache has to let go of it before the test returns.
    TextureCache::instance().setSource(nullptr);
}

TEST_F(AnimateTest, KeepsPlayingWhenTheCacheDropsTheAnimation) {
    for (const char* f : {"f0.png", "f1.png"}) addPng(f, 8, 8);
    AnimationCache::instance().addAnimation(Animation({"f0.png", "f1.png"}, 0.05f), "dots");
    auto* scene = runScene();
    auto* sprite = new Sprite;
    scene->addChild(sprite);
    sprite->runAction(new Animate(AnimationCache::instance().animationByName("dots")));
    // The action was given its animation before this line and has not ticked yet; both frames must
    // still play without the cache's entry.
    AnimationCache::instance().removeAll();
    ticks(10);
    EXPECT_EQ(sprite->textureName(), "f1.png");
    // A name the cache does not know plays nothing and does not crash.
    sprite->runAction(new Animate(AnimationCache::instance().animationByName("dots")));
    ticks(2);
    // The unknown name leaves the current picture in place instead of clearing it.
    EXPECT_EQ(sprite->textureName(), "f1.png");
}

using LabelTest = EngineFixture;

// Sizes are compared with each other and not with fixed numbers, so the test does not depend on
// exact font metrics.
TEST_F(LabelTest, ContentSizeGrowsWithTextAndLineFeeds) {
    Label one("ab", "ArialRoundedMTBold", 20);
    Label longer("abcdef", "ArialRoundedMTBold", 20);
    Label twoLines("abc\nabcdef", "ArialRoundedMTBold", 20);
    Label wide("日本語", "ArialRoundedMTBold", 20);
    EXPECT_GT(longer.getContentSize().width, one.getContentSize().width);
    EXPECT_EQ(longer.getContentSize().height, one.getContentSize().height);
    EXPECT_EQ(twoLines.getContentSize().width, longer.getContentSize().width);  // the longest line
    // Two lines should be about twice as high as one; 1.9 leaves room for rounding.
    EXPECT_GT(twoLines.getContentSize().height, 1.9f * one.getContentSize().height);
    // Both texts have three characters, so the Japanese ones must be counted as wider than Latin
    // letters.
    EXPECT_GT(wide.getContentSize().width, Label("abc", "ArialRoundedMTBold", 20).getContentSize().width);
    EXPECT_EQ(one.getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(one.text(), "ab");
}

TEST_F(LabelTest, SetStringRerendersAndEmptyTextDrawsNothing) {
    auto* scene = runScene();
    auto* label = new Label("999/999pt", "ArialRoundedMTBold", 18);
    label->setColor(kBlack);
    scene->addChild(label);
    float before = label->getContentSize().width;
    label->setString("5/120pt");
    // The size changes inside setString, before any tick, so layout code can use it at once: nine
    // characters became seven.
    EXPECT_LT(label->getContentSize().width, before);
    renderer_.clearOps();
    tick();
    auto draws = drawsOf(renderer_.ops());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vertices[0].color, (Color4B{0, 0, 0, 255}));

    // With no text the size is zero at once, and the next frame holds no draw at all, not even an
    // empty quad.
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    renderer_.clearOps();
    tick();
    EXPECT_TRUE(drawsOf(renderer_.ops()).empty());
}

TEST(TextEstimate, MalformedUtf8CountsBytesWithoutReadingPastTheEnd) {
    TextRequest r;
    r.fontSize = 10;
    // The first text has two bytes of a three-byte sequence, the second ends on the lead byte of a
    // two-byte one, and 0xFF and 0xFE occur nowhere in UTF-8. Decoding must stop at the end of the
    // string and still give some width.
    for (std::string text : {std::string("\xE6\x97"), std::string("a\xC3"), std::string("\xFF\xFE")}) {
        r.text = text;
        Size s = estimateTextSize(r);
        EXPECT_GT(s.width, 0) << text.size();
    }
}

using Scale9Test = EngineFixture;

TEST_F(Scale9Test, StretchesTheCentreAndKeepsTheCornersInOneDraw) {
    addPng("panel.png", 30, 30);  // default insets: 10 px caps on every side
    auto* scene = runScene();
    auto* panel = new Scale9Sprite("panel.png");
    // With the anchor at the corner and no position set, vertex positions equal the panel's own
    // coordinates and start at 0.
    panel->setAnchorPoint({0, 0});
    panel->setPreferredSize({100, 60});
    scene->addChild(panel);
    renderer_.clearOps();
    tick();
    auto draws = drawsOf(renderer_.ops());
    ASSERT_EQ(draws.size(), 1u);
    // Three columns by three rows give nine quads of two triangles, 54 vertices, all in one draw.
    ASSERT_EQ(draws[0].vertices.size(), 9u * 6u);
    float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const auto& v : draws[0].vertices) {
        minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
        minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
    }
    EXPECT_FLOAT_EQ(minX, 0);
    EXPECT_FLOAT_EQ(maxX, 100);
    EXPECT_FLOAT_EQ(maxY, 60);
    // The first quad is the top-left corner: 10 × 10 points showing the picture's top-left third.
    const auto* corner = &draws[0].vertices[0];
    // The top cap spans y from 60 - 10 = 50 to 60. Texture v runs downwards, so the quad's lower
    // edge has v = 10 / 30 and its upper edge v = 0.
    EXPECT_EQ(corner[0].pos, Vec2(0, 50));
    EXPECT_EQ(corner[2].pos, Vec2(10, 60));
    EXPECT_NEAR(corner[0].uv.y, 1.0f / 3, 1e-6);
    EXPECT_NEAR(corner[2].uv.x, 1.0f / 3, 1e-6);
    EXPECT_FLOAT_EQ(corner[2].uv.y, 0);
}

TEST_F(Scale9Test, PreferredSizeBelowTheCapsShrinksThemInsteadOfFolding) {
    addPng("panel.png", 30, 30);
    auto* scene = runScene();
    // A 6 × 6 centre at (12, 12) in a 30 × 30 picture leaves caps of 12 on every side. Two of them
    // need 24 points where the preferred size offers 12, so at full size they would overlap.
    auto* panel = new Scale9Sprite("panel.png", Rect(12, 12, 6, 6));
    panel->setAnchorPoint({0, 0});
    panel->setPreferredSize({12, 12});
    scene->addChild(panel);
    renderer_.clearOps();
    tick();
    auto draws = drawsOf(renderer_.ops());
    ASSERT_EQ(draws.size(), 1u);
    for (const auto& v : draws[0].vertices) {
        EXPECT_GE(v.pos.x, 0);
        EXPECT_LE(v.pos.x, 12);
    }
    EXPECT_EQ(draws[0].vertices.size(), 4u * 6u);  // the centre row and column vanish
}

using LayerColorTest = EngineFixture;

TEST_F(LayerColorTest, FillsTheWindowWithItsColour) {
    // Set before the layer is created, since the layer takes its size from the window.
    Director::instance().setWinSize({320, 480});
    auto* scene = runScene();
    auto* black = new LayerColor({0, 0, 0, 255});
    scene->addChild(black);
    EXPECT_EQ(black->getContentSize(), Size(320, 480));
    EXPECT_EQ(black->getAnchorPoint(), Vec2(0, 0));
    renderer_.clearOps();
    tick();
    auto draws = drawsOf(renderer_.ops());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].texture, "");
    EXPECT_EQ(draws[0].vertices[2].pos, Vec2(320, 480));
    EXPECT_EQ(draws[0].vertices[0].color, (Color4B{0, 0, 0, 255}));
    // The window size lives in the shared Director, so it is put back for the tests that follow.
    Director::instance().setWinSize({640, 1136});
}

using RenderTextureTest = EngineFixture;

TEST_F(RenderTextureTest, DrawsIntoItsTargetAndReportsSavingWithoutPixels) {
    auto* scene = runScene();
    auto* target = new RenderTexture(640, 1136);
    scene->addChild(target);
    addPng("a.png", 4, 4);
    scene->addChild(new Sprite("a.png"));
    renderer_.clearOps();
    // Drawing goes into the target between begin and end. The next line dereferences the target's
    // renderer, so the test must stop here if begin fails.
    ASSERT_TRUE(target->begin());
    scene->visit(*target->renderer(), Affine{});
    target->end();
    ASSERT_FALSE(renderer_.ops().empty());
    // The target opens first and closes last, so everything the visit drew lies between the two.
    EXPECT_EQ(renderer_.ops().front().kind, NullRenderer::Op::Kind::BeginTarget);
    EXPECT_EQ(renderer_.ops().back().kind, NullRenderer::Op::Kind::EndTarget);
    EXPECT_EQ(renderer_.liveTargets(), 1);

    // With a writable directory in place, a failed save can only be put down to the missing
    // pixels.
    ASSERT_TRUE(FileUtils::instance().setWritablePath(contentDir_.string()));
    // The null backend has no pixels: nothing is saved, and that is no fault worth a warning.
    const eng::LogLevel level = eng::logLevel();
    for (const eng::LogLevel shown : {eng::LogLevel::Warn, eng::LogLevel::Debug}) {
        eng::setLogLevel(shown);
        // A new capture for each level starts its count at zero: the file name must show up once
        // at Debug and not at all at Warn.
        LogCapture log;
        EXPECT_FALSE(target->saveToFile("screenshot.jpg"));
        EXPECT_EQ(log.count("screenshot.jpg"), shown == eng::LogLevel::Debug ? 1 : 0);
    }
    eng::setLogLevel(level);
}

TEST_F(RenderTextureTest, WithoutRendererBeginFailsQuietlyAndTheTargetIsFreed) {
    Director::instance().setRenderer(nullptr);
    RenderTexture* rt = new RenderTexture(10, 10);
    EXPECT_FALSE(rt->begin());
    // Calling end after a failed begin has to be harmless, as does deleting a node that got no
    // target.
    rt->end();
    delete rt;
    Director::instance().setRenderer(&renderer_);
    {
        RenderTexture frame(10, 10);
        EXPECT_TRUE(frame.begin());
        frame.end();
        // Ending the drawing keeps the target alive; it is released when the node is destroyed at
        // the closing brace.
        EXPECT_EQ(renderer_.liveTargets(), 1);
    }
    EXPECT_EQ(renderer_.liveTargets(), 0);
}
