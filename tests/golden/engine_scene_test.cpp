// The engine test scene drawn offscreen at 640 × 1136 and compared with its committed golden
// picture; KELPO_UPDATE_GOLDEN=1 rewrites the picture instead (review it before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ControlButton.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/TextureCache.h"
#include "sdl_test_support.h"

namespace {

using namespace eng;

constexpr const char* kFont = "ArialRoundedMTBold";

// llvmpipe repeats itself to the pixel (0 pixels differ at tolerance 0); the allowance is for
// another Mesa or font rasteriser shading anti-aliased edges a few levels apart, as for the scene
// goldens: pixels may differ by this much per channel ...
constexpr int kChannelTolerance = 8;
// ... and this share of the pixels (363 of 640 x 1136) may differ by more.
constexpr double kDifferingShare = 0.0005;

Sprite* card(Vec2 at) {
    auto* s = new Sprite("card.png");
    s->setPosition(at);
    return s;
}

// A card with a dot on its top-right corner: the child follows the parent's whole transform.
Sprite* cardWithChild(Vec2 at) {
    Sprite* s = card(at);
    auto* dot = new Sprite("dot.png");
    dot->setPosition(100, 80);
    dot->setColor({20, 20, 20});
    s->addChild(dot);
    return s;
}

void addSprites(Node* root) {
    Sprite* turned = cardWithChild({90, 1030});
    turned->setRotation(30);
    root->addChild(turned);

    Sprite* stretched = cardWithChild({250, 1030});
    stretched->setScale(1.4f, 0.6f);
    stretched->setRotation(-15);
    root->addChild(stretched);

    Sprite* flipped = card({400, 1030});
    flipped->setFlipX(true);
    root->addChild(flipped);

    Sprite* tinted = card({540, 1030});
    tinted->setColor({255, 120, 120});
    root->addChild(tinted);

    // A half-transparent card whose opaque child stays opaque: opacity does not cascade.
    Sprite* faded = cardWithChild({540, 910});
    faded->setOpacity(110);
    root->addChild(faded);
}

void addButton(Node* root) {
    auto* title = new Label("OK", kFont, 34);
    auto* button = new ControlButton(title, new Scale9Sprite("button.png", Rect(16, 16, 16, 16)));
    button->setPreferredSize({260, 80});
    button->setPosition(230, 900);
    root->addChild(button);
}

void addLabels(Node* root) {
    struct Sample {
        const char* text;
        float y;
    };
    const Sample samples[] = {
        {"サカナをつかまえよう！図鑑レベル9", 800},
        {"Catch the fish! Level 9 - 100%", 750},
        {"捕捉魚類！圖鑑 等級9 鯨魚", 700},
        {"捕捉鱼类！图鉴 等级9 鲸鱼", 650},
    };
    for (const Sample& s : samples) {
        auto* label = new Label(s.text, kFont, 32);
        label->setColor({10, 10, 40});
        label->setPosition(320, s.y);
        root->addChild(label);
    }
    auto* lines = new Label("Two lines, left\naligned: ok", "Helvetica", 24, Size{}, TextAlign::Left);
    lines->setAnchorPoint({0, 0.5f});
    lines->setColor({145, 124, 124});
    lines->setPosition(30, 590);
    root->addChild(lines);
}

void addScrollStrip(Node* root) {
    auto* view = new ScrollView({280, 140});
    view->setPosition(20, 380);
    view->setContentSize({5 * 130, 140});
    const Color3B tints[] = {{255, 200, 200}, {200, 255, 200}, {200, 200, 255}, {255, 255, 180}, {255, 200, 255}};
    for (int i = 0; i < 5; ++i) {
        auto* tile = new Sprite("tile.png");
        tile->setColor(tints[i]);
        tile->setAnchorPoint({0, 0});
        view->addChild(tile);
        tile->setPosition(float(i * 130), 10);
    }
    view->setContentOffset({-70, 0});
    // The strip's frame, under it, shows where the view ends.
    root->addChild(new LayerColor({60, 60, 60, 255}, 300, 160));
    root->getChildren().back()->setPosition(10, 370);
    root->addChild(view);
}

// Only the heart-shaped part of a card shows.
void addHeartWindow(Node* root) {
    auto* heart = new Sprite("heart.png");
    heart->setScale(0.9f);
    auto* clip = new ClippingNode(heart);
    clip->setAlphaThreshold(0.0001f);
    clip->setPosition(470, 450);
    Sprite* c = card({0, 0});
    c->setScale(1.3f);
    clip->addChild(c);
    root->addChild(clip);
}

// The iris wipe at half size: a black layer with a heart-shaped hole over a card.
void addIrisWipe(Node* root) {
    root->addChild(card({160, 160}));
    auto* heart = new Sprite("heart.png");
    heart->setPosition(150, 150);
    heart->setScale(1.1f);  // half of the 2.2 that opens the wipe over the whole square
    auto* clip = new ClippingNode(heart);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.0001f);
    clip->setPosition(10, 10);
    clip->addChild(new LayerColor({0, 0, 0, 255}, 300, 300));
    root->addChild(clip);
}

// Additive colours need a dark ground to show.
ParticleSystem* addBurst(Node* root) {
    root->addChild(new LayerColor({20, 24, 60, 255}, 300, 300));
    root->getChildren().back()->setPosition(320, 20);
    ParticleSettings s;
    s.duration = 0.1f;
    s.emissionRate = 1200;
    s.life = 1;
    s.lifeVar = 0.3f;
    s.angle = 90;
    s.angleVar = 360;
    s.speed = 160;
    s.speedVar = 60;
    s.gravity = {0, -120};
    s.startSize = 22;
    s.startSizeVar = 8;
    s.endSize = 6;
    s.startColor = {0.9f, 0.45f, 0.1f, 0.8f};
    s.endColor = {0.6f, 0.1f, 0.5f, 0.2f};
    s.additive = true;
    auto* burst = new ParticleSystem(200, s);
    burst->setTexture(TextureCache::instance().addImage("dot.png"));
    burst->setRandomSeed(42);
    burst->setPosition(470, 170);
    root->addChild(burst);
    return burst;
}

// Everything but the particles: nothing in it moves, so two frames are the same.
Scene* buildStillScene() {
    auto* scene = new Scene();
    scene->addChild(new LayerColor({205, 225, 240, 255}));
    addSprites(scene);
    addButton(scene);
    addLabels(scene);
    addScrollStrip(scene);
    addHeartWindow(scene);
    addIrisWipe(scene);
    return scene;
}

Scene* buildTestScene() {
    Scene* scene = buildStillScene();
    addBurst(scene);
    return scene;
}

class EngineScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sdltest::window();
        sdltest::writeTestPictures();
    }
    void TearDown() override {
        Director::instance().reset();
        TextureCache::instance().removeAll();
    }
};

TEST_F(EngineScene, MatchesGoldenPicture) {
    // Twenty ticks: a third of a second into the burst.
    sdltest::Image frame = sdltest::renderScene(buildTestScene(), 20);
    ASSERT_EQ(frame.width, sdltest::kWidth);
    ASSERT_EQ(frame.height, sdltest::kHeight);

    const std::string golden = std::string(KELPO_GOLDEN_DIR) + "/engine_scene.png";
    const char* update = std::getenv("KELPO_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(sdltest::savePng(frame, golden));
        GTEST_SKIP() << "rewrote " << golden;
    }
    sdltest::Image expected = sdltest::loadImage(golden);
    ASSERT_GT(expected.width, 0) << "no golden picture at " << golden << " (KELPO_UPDATE_GOLDEN=1 writes it)";
    sdltest::Difference d = sdltest::compare(frame, expected, kChannelTolerance);
    const std::string actualPath = sdltest::scratchDir() + "engine_scene.actual.png";
    sdltest::savePng(frame, actualPath);
    EXPECT_LE(d.differingPixels, int(kDifferingShare * frame.width * frame.height))
        << "max channel delta " << d.maxChannelDelta << ", mean " << d.meanAbsDelta << "; this run's picture is "
        << actualPath;
}

// The heart-shaped hole of the iris shows the card; the rest of its square is black.
TEST_F(EngineScene, IrisWipeHasAHeartShapedHole) {
    sdltest::Image frame = sdltest::renderScene(buildTestScene(), 1);
    EXPECT_TRUE(sdltest::colourNear(frame.atPoint(160, 160), {220, 40, 40, 255}, 8) ||
                sdltest::colourNear(frame.atPoint(160, 160), {40, 180, 60, 255}, 8) ||
                sdltest::colourNear(frame.atPoint(160, 160), {40, 80, 220, 255}, 8) ||
                sdltest::colourNear(frame.atPoint(160, 160), {240, 200, 30, 255}, 8) ||
                sdltest::colourNear(frame.atPoint(160, 160), {255, 255, 255, 255}, 8));
    EXPECT_TRUE(sdltest::colourNear(frame.atPoint(20, 290), {0, 0, 0, 255}, 2));
    EXPECT_TRUE(sdltest::colourNear(frame.atPoint(290, 20), {0, 0, 0, 255}, 2));
}

// A picture saved through a render target decodes to what the same nodes look like on screen.
TEST_F(EngineScene, RenderTextureJpegMatchesTheScreen) {
    auto makeContent = [] {
        auto* root = new Node();
        root->addChild(new LayerColor({30, 60, 90, 255}, 320, 240));
        Sprite* c = cardWithChild({120, 130});
        c->setRotation(20);
        root->addChild(c);
        auto* label = new Label("Kelpo 123", kFont, 28);
        label->setPosition(200, 40);
        root->addChild(label);
        return root;
    };

    auto* scene = new Scene();
    scene->addChild(makeContent());
    sdltest::Image frame = sdltest::renderScene(scene, 1);

    RenderTexture target(320, 240);
    ASSERT_TRUE(target.begin({0, 0, 0, 255}));
    Node* content = makeContent();
    content->visit(*target.renderer(), Affine{});
    target.end();
    ASSERT_TRUE(target.saveToFile("rt.jpg"));
    delete content;

    sdltest::Image jpeg = sdltest::loadImage(sdltest::scratchDir() + "rt.jpg");
    ASSERT_EQ(jpeg.width, 320);
    ASSERT_EQ(jpeg.height, 240);
    sdltest::Image screen;
    screen.width = 320;
    screen.height = 240;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            Color4B c = frame.at(x, frame.height - 240 + y);
            screen.rgba.insert(screen.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    sdltest::Difference d = sdltest::compare(jpeg, screen, 48);
    EXPECT_LT(d.meanAbsDelta, 3.0);
    EXPECT_LE(d.differingPixels, 320 * 240 / 100);
}

// The drawing context lost under a running scene (the SDL renderer destroyed and made again) and
// the engine's resources made again: pictures, texts, the stencil copies, layers
// and a render target all come back, and the next frame is the frame before.
TEST_F(EngineScene, RecreatedRendererDrawsTheSameFrame) {
    Scene* scene = buildStillScene();
    auto* target = new RenderTexture(64, 64);
    scene->addChild(target);
    const sdltest::Image before = sdltest::renderScene(scene, 2);
    const size_t cached = TextureCache::instance().size();

    ASSERT_TRUE(sdltest::window().recreateRenderer());
    TextureCache::instance().reloadAll();
    Director::instance().mainLoop(1.0 / 60);
    const sdltest::Image after = sdltest::readFrame();

    EXPECT_EQ(TextureCache::instance().size(), cached);
    const sdltest::Difference d = sdltest::compare(before, after, 0);
    EXPECT_EQ(d.differingPixels, 0) << "max channel delta " << d.maxChannelDelta;
    // The render target was made again: it can be drawn into and saved.
    ASSERT_TRUE(target->begin({255, 0, 0, 255}));
    target->end();
    ASSERT_TRUE(target->saveToFile("restored.jpg"));
    const sdltest::Image saved = sdltest::loadImage(sdltest::scratchDir() + "restored.jpg");
    ASSERT_EQ(saved.width, 64);
    EXPECT_TRUE(sdltest::colourNear(saved.at(32, 32), {255, 0, 0, 255}, 8));
}

}  // namespace
