#include <gtest/gtest.h>

#include "engine/backends/null/NullTextureSource.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/TextureCache.h"
#include "engine_fixture.h"

using namespace eng;

namespace {

// Counts loads so a test can see a picture is read only once.
class CountingSource : public NullTextureSource {
public:
    int loads = 0;
    TexturePtr loadImage(const std::string& path, const std::string& name) override {
        ++loads;
        return NullTextureSource::loadImage(path, name);
    }
};

}  // namespace

using TextureCacheTest = EngineFixture;

TEST_F(TextureCacheTest, SizeComesFromThePictureFile) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int w, h;
    };
    const Case cases[] = {
        {"wide.png", testimg::png(40, 30), 40, 30},
        {"tall.png", testimg::png(3, 257), 3, 257},
        {"photo.jpg", testimg::jpegHeader(1136, 640), 1136, 640},
    };
    for (const auto& c : cases) {
        testimg::write(contentDir_ / c.name, c.bytes);
        TexturePtr t = TextureCache::instance().addImage(c.name);
        EXPECT_FALSE(t->isMissing()) << c.name;
        EXPECT_EQ(t->width(), c.w) << c.name;
        EXPECT_EQ(t->height(), c.h) << c.name;
        EXPECT_EQ(t->name(), c.name);
        Sprite sprite(c.name);
        EXPECT_EQ(sprite.getContentSize(), Size(float(c.w), float(c.h))) << c.name;
    }
}

TEST_F(TextureCacheTest, LoadsEachPictureOnceAndReturnsTheSameTexture) {
    CountingSource source;
    TextureCache::instance().setSource(&source);
    addPng("a.png", 8, 8);
    TexturePtr first = TextureCache::instance().addImage("a.png");
    TexturePtr second = TextureCache::instance().addImage("a.png");
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(source.loads, 1);
    TextureCache::instance().setSource(nullptr);
}

TEST_F(TextureCacheTest, MissingOrUnreadablePictureIsLoggedOnceAndDrawnAsStandIn) {
    testimg::write(contentDir_ / "broken.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    std::vector<uint8_t> cut = testimg::png(4, 4);
    cut.resize(14);  // ends inside the header
    testimg::write(contentDir_ / "cut.png", cut);
    for (const char* name : {"nowhere.png", "broken.png", "cut.png"}) {
        LogCapture log;
        TexturePtr t = TextureCache::instance().addImage(name);
        TexturePtr again = TextureCache::instance().addImage(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(t->isMissing()) << name;
        EXPECT_EQ(t->name(), name);
        EXPECT_EQ(t->width(), NullTextureSource::kMissingSize);
        EXPECT_EQ(t.get(), again.get());
        EXPECT_EQ(log.count(name), 1) << name;
    }
}

TEST_F(TextureCacheTest, SpriteOfMissingPictureKeepsTheAskedNameAndStillDraws) {
    auto* scene = runScene();
    auto* sprite = new Sprite("gone.png");
    scene->addChild(sprite);
    renderer_.clearOps();
    tick();
    EXPECT_EQ(sprite->textureName(), "gone.png");
    auto draws = drawsOf(renderer_.ops());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].texture, "gone.png");
}

TEST_F(TextureCacheTest, ChangingTheSourceDropsTexturesOfTheOldOne) {
    addPng("a.png", 8, 8);
    TexturePtr old = TextureCache::instance().addImage("a.png");
    CountingSource source;
    TextureCache::instance().setSource(&source);
    EXPECT_EQ(TextureCache::instance().textureForName("a.png"), nullptr);
    TextureCache::instance().addImage("a.png");
    EXPECT_EQ(source.loads, 1);
    TextureCache::instance().setSource(nullptr);
}
