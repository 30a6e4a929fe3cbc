#include <gtest/gtest.h>

#include "engine/backends/null/NullTextureSource.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/Animation.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/TextureCache.h"
#include "engine_fixture.h"

using namespace eng;

namespace {

// Counts loads so a test can see a picture is read only once.
class CountingSource : public NullTextureSource {
public:
    int loads = 0;
    TexturePtr loadImage(const std::string& name) override {
        ++loads;
        return NullTextureSource::loadImage(name);
    }
};

// Pictures that note when they are prepared, the way the SDL backend decodes a waiting picture.
class PreparedTexture : public Texture {
public:
    using Texture::Texture;
    void prepare() const override { prepared = true; }
    mutable bool prepared = false;
};

class PreparingSource : public NullTextureSource {
public:
    TexturePtr loadImage(const std::string& name) override {
        TexturePtr sized = NullTextureSource::loadImage(name);
        return sized ? std::make_shared<PreparedTexture>(name, sized->width(), sized->height()) : nullptr;
    }
};

bool prepared(const std::string& name) {
    auto t = std::dynamic_pointer_cast<const PreparedTexture>(TextureCache::instance().textureForName(name));
    return t && t->prepared;
}

}  // namespace

using TextureCacheTest = EngineFixture;

// The first frame of a scene is not held up by pictures it does not draw; they are prepared at
// the start of the next tick, before any play, for a scene run, pushed or shown again.
TEST_F(TextureCacheTest, AScenesPicturesArePreparedInTheTickAfterItsEntry) {
    PreparingSource source;
    TextureCache& cache = TextureCache::instance();
    cache.setSource(&source);
    for (const char* name : {"first.png", "later.png", "pushed.png", "again.png"}) addPng(name, 8, 8);
    auto* first = new Scene;
    first->addChild(new Sprite("first.png"));
    TexturePtr later = cache.addImage("later.png");
    Director::instance().runWithScene(first);
    EXPECT_FALSE(prepared("later.png")) << "not before the scene's first frame";
    tick();
    EXPECT_FALSE(prepared("later.png"));
    tick();
    EXPECT_TRUE(prepared("first.png"));
    EXPECT_TRUE(prepared("later.png"));

    auto* pushed = new Scene;
    pushed->addChild(new Sprite("pushed.png"));
    Director::instance().pushScene(pushed, 0);
    ticks(2);
    EXPECT_TRUE(prepared("pushed.png"));

    TexturePtr again = cache.addImage("again.png");
    tick();
    EXPECT_FALSE(prepared("again.png")) << "added in play: nothing entered";
    Director::instance().popScene();
    ticks(2);
    EXPECT_TRUE(prepared("again.png")) << "the scene below shown again";
    cache.setSource(nullptr);
}

TEST_F(TextureCacheTest, SizeComesFromThePictureFile) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int w, h;
    };
    // Width and height differ in each case, so swapping them would fail. 257 does not fit in one
    // byte: reading just the low byte would give 1.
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
    // Both handles are still held here, so equal addresses mean one texture and not a reused
    // allocation.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(source.loads, 1);
    TextureCache::instance().setSource(nullptr);
}

// A picture made in code under a name takes that name's place: a picture file of the same name
// and an earlier picture made in code are both replaced, for every later lookup.
TEST_F(TextureCacheTest, ATextureAddedAgainUnderItsNameReplacesTheOldOne) {
    CountingSource source;
    TextureCache::instance().setSource(&source);
    addPng("shot.png", 8, 8);
    TexturePtr file = TextureCache::instance().addImage("shot.png");
    TexturePtr made = TextureCache::instance().addTexture("shot.png", 2, 3, std::vector<uint8_t>(2 * 3 * 4, 255));
    TexturePtr again = TextureCache::instance().addTexture("shot.png", 5, 1, std::vector<uint8_t>(5 * 1 * 4, 255));
    EXPECT_NE(file.get(), made.get());
    EXPECT_NE(made.get(), again.get());
    EXPECT_EQ(TextureCache::instance().textureForName("shot.png").get(), again.get());
    TexturePtr looked = TextureCache::instance().addImage("shot.png");
    EXPECT_EQ(looked.get(), again.get());
    EXPECT_EQ(looked->width(), 5);
    EXPECT_EQ(looked->height(), 1);
    EXPECT_EQ(source.loads, 1);  // the file was read once, before it was replaced
    TextureCache::instance().setSource(nullptr);
}

TEST_F(TextureCacheTest, MissingOrUnreadablePictureIsLoggedOnceAndDrawnAsStandIn) {
    testimg::write(contentDir_ / "broken.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    std::vector<uint8_t> cut = testimg::png(4, 4);
    // In a PNG, 14 bytes cover the 8-byte signature, the 4-byte chunk length and 2 of the 4 type
    // letters, so the file looks like a PNG but stops before its width and height.
    cut.resize(14);  // ends inside the header
    testimg::write(contentDir_ / "cut.png", cut);
    for (const char* name : {"nowhere.png", "broken.png", "cut.png"}) {
        // A new capture for each name keeps the count of one separate from the names before it.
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
    // Drops what was recorded earlier, so the single draw expected below comes from this tick.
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
    // The test still holds the old texture, so null here means the cache dropped its entry, not
    // that the texture died.
    EXPECT_EQ(TextureCache::instance().textureForName("a.png"), nullptr);
    TextureCache::instance().addImage("a.png");
    EXPECT_EQ(source.loads, 1);
    TextureCache::instance().setSource(nullptr);
}

// Leaving a scene lets go of what nobody holds: the pictures of the scene that went and those
// loaded and dropped. A picture held by a node of a scene still on the stack (covered by a push),
// by an animation or by anyone else stays, and is the same texture when asked for again.
TEST_F(TextureCacheTest, LeavingASceneLetsGoOfTexturesNobodyHolds) {
    CountingSource source;
    TextureCache& cache = TextureCache::instance();
    cache.setSource(&source);
    for (const char* name : {"below.png", "top.png", "dropped.png", "kept.png", "frame.png"}) addPng(name, 8, 8);
    Scene* below = runScene();
    below->addChild(new Sprite("below.png"));
    auto* top = new Scene;
    top->addChild(new Sprite("top.png"));
    cache.addImage("dropped.png");
    TexturePtr kept = cache.addImage("kept.png");
    AnimationCache::instance().addAnimation(Animation({"frame.png"}, 0.1f), "blink");
    // Taken after all five pictures were asked for, so any later rise is a repeated read.
    const int loaded = source.loads;

    Director::instance().pushScene(top, 0);
    tick();
    EXPECT_EQ(cache.textureForName("dropped.png"), nullptr) << "loaded, then held by nobody";
    for (const char* held : {"below.png", "top.png", "kept.png", "frame.png"})
        EXPECT_NE(cache.textureForName(held), nullptr) << held;
    // This request must be answered from the cache: the load count compared after the pop includes
    // it.
    EXPECT_EQ(cache.addImage("kept.png").get(), kept.get());

    Director::instance().popScene();
    tick();
    EXPECT_EQ(cache.textureForName("top.png"), nullptr) << "its scene is gone";
    EXPECT_NE(cache.textureForName("below.png"), nullptr);
    EXPECT_EQ(source.loads, loaded) << "nothing held was read again";
    cache.addImage("top.png");
    EXPECT_EQ(source.loads, loaded + 1) << "one let go is read again when asked for";
    // The animation cache outlives the test as well, and its entry would go on holding frame.png.
    AnimationCache::instance().removeAll();
    cache.setSource(nullptr);
}

TEST_F(TextureCacheTest, MissingPictureIsLoggedOnceEvenAfterItsStandInWasLetGo) {
    LogCapture log;
    runScene();
    // The returned handle is discarded, which leaves no holder outside the cache when the scene
    // changes.
    TextureCache::instance().addImage("nowhere.png");
    runScene();  // the first scene is left: the stand-in goes
    EXPECT_EQ(TextureCache::instance().textureForName("nowhere.png"), nullptr);
    EXPECT_TRUE(TextureCache::instance().addImage("nowhere.png")->isMissing());
    EXPECT_EQ(log.count("nowhere.png"), 1);
}
