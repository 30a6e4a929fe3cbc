// Sound through SDL2_mixer on SDL's dummy device, and SDL events turned into touches, the back
// key, lifecycle calls, a lost drawing context and low memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/backends/sdl/SdlAudioBackend.h"
#include "engine/backends/sdl/SdlInput.h"
#include "engine/core/Director.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "sdl_test_support.h"
#include "tests/zip_files.h"

namespace {

using namespace eng;

// A tenth of a second of 16-bit mono silence in a WAV file's bytes.
std::string wavBytes() {
    const uint32_t rate = 22050, samples = rate / 10, bytes = samples * 2;
    std::string out;
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out += "data";
    u32(bytes);
    out.append(bytes, '\0');
    return out;
}

class SdlAudio : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        saved_ = FileUtils::instance().contentSource();
        const std::string dir = sdltest::scratchDir() + (GetParam() ? "audio-zip/" : "audio-folder/");
        std::filesystem::create_directories(dir + "se");
        if (GetParam()) {
            ASSERT_TRUE(testzip::write(dir + "sounds.zip", {{"se/tone.wav", wavBytes()}}));
            std::string error;
            ASSERT_TRUE(FileUtils::instance().setContentArchive(dir + "sounds.zip", error)) << error;
        } else {
            std::ofstream(dir + "se/tone.wav", std::ios::binary) << wavBytes();
            FileUtils::instance().setContentDirs({dir});
        }
    }
    void TearDown() override { FileUtils::instance().setContent(saved_); }
    std::shared_ptr<const ContentSource> saved_;
};

// From a folder and from an archive alike: effects load whole, music streams from the entry.
TEST_P(SdlAudio, PlaysContentAndSkipsMissingOnes) {
    sdl::SdlAudioBackend audio;
    SoundFile good{"se/tone.wav"};
    SoundFile missing{"gone.mp3"};
    SoundFile unnamed{""};

    EXPECT_GT(audio.playEffect(good), 0);
    EXPECT_TRUE(audio.isOpen());
    EXPECT_EQ(audio.playEffect(missing), 0);
    EXPECT_EQ(audio.playEffect(unnamed), 0);
    audio.playMusic(missing, true);  // skipped, no crash
    audio.playMusic(good, false);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.setMusicVolume(0.5f);
    audio.setEffectsVolume(0.2f);
    audio.stopMusic(true);

    // After shutdown the next sound opens the device again.
    audio.shutdown();
    EXPECT_FALSE(audio.isOpen());
    EXPECT_GT(audio.playEffect(good), 0);
    EXPECT_TRUE(audio.isOpen());
}

INSTANTIATE_TEST_SUITE_P(Content, SdlAudio, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Archive" : "Folder"; });

// Records what the dispatcher hands on.
struct Finger : TouchDelegate {
    // One letter for the kind of event (b, m, e or c) with its place in points, in order of
    // arrival.
    std::vector<std::pair<char, Vec2>> events;
    bool onTouchBegan(Touch& t) override {
        events.push_back({'b', t.location});
        return true;
    }
    void onTouchMoved(Touch& t) override { events.push_back({'m', t.location}); }
    void onTouchEnded(Touch& t) override { events.push_back({'e', t.location}); }
    void onTouchCancelled(Touch& t) override { events.push_back({'c', t.location}); }
};

struct BackKey : KeypadDelegate {
    // Stays null until a test sets it; keypadNode hands it out as the node this delegate belongs
    // to.
    Node* scene = nullptr;
    int presses = 0;
    void onKeyBack() override { ++presses; }
    Node* keypadNode() override { return scene; }
};

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // Motion and button data share one union inside SDL_Event, so the coordinates must go into the
    // member that matches the type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards,
// unlike the mouse's pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::window();
        // The director outlives each test and is given the address of a fixture member, so
        // TearDown must take it out again before the fixture is destroyed.
        Director::instance().getTouchDispatcher()->addTargetedDelegate(&finger_, 0, true);
    }
    void TearDown() override { Director::instance().getTouchDispatcher()->removeDelegate(&finger_); }
    Finger finger_;
};

// The window is 640 × 1136 pixels for as many points: window y 0 is the top, points y 0 the bottom.
TEST_F(SdlInputTest, MouseBecomesOneTouchInPointsWithYUp) {
    sdl::SdlInput input(sdltest::window().sdl(), {640, 1136}, {});
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 36));
    input.handle(mouse(SDL_MOUSEMOTION, 120, 136));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 130, 1136));
    input.handle(mouse(SDL_MOUSEMOTION, 10, 10));  // no button held: nothing
    ASSERT_EQ(finger_.events.size(), 3u);
    // y is turned over against the height: 1136 - 36 = 1100, 1136 - 136 = 1000, and the bottom
    // edge gives 0.
    EXPECT_EQ(finger_.events[0], std::make_pair('b', Vec2(100, 1100)));
    EXPECT_EQ(finger_.events[1], std::make_pair('m', Vec2(120, 1000)));
    EXPECT_EQ(finger_.events[2], std::make_pair('e', Vec2(130, 0)));
}

TEST_F(SdlInputTest, OnlyTheFirstFingerTouches) {
    sdl::SdlInput input(sdltest::window().sdl(), {640, 1136}, {});
    input.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    input.handle(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger
    input.handle(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    input.handle(finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
    // Finger 7 is still the tracked one after finger 8 has come and gone, so its lift ends the
    // touch.
    input.handle(finger(SDL_FINGERUP, 7, 0.75f, 0.5f));
    ASSERT_EQ(finger_.events.size(), 2u);
    // Fractions are scaled, then y is turned over: 0.5 x 640 = 320 and 1136 - 0.25 x 1136 = 852.
    EXPECT_EQ(finger_.events[0], std::make_pair('b', Vec2(320, 852)));
    EXPECT_EQ(finger_.events[1], std::make_pair('e', Vec2(480, 568)));
}

// Minimising and the mobile events may both arrive: the game hears each change once, and a touch
// held at that moment is cancelled.
TEST_F(SdlInputTest, LifecycleChangesReachTheCallbacksOnce) {
    int background = 0, foreground = 0;
    sdl::SdlInput input(sdltest::window().sdl(), {640, 1136},
                        {[&] { ++background; }, [&] { ++foreground; }, nullptr, nullptr});
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    input.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    SDL_Event willBackground{};
    willBackground.type = SDL_APP_WILLENTERBACKGROUND;
    input.handle(willBackground);
    EXPECT_EQ(background, 1);
    EXPECT_TRUE(input.inBackground());
    ASSERT_EQ(finger_.events.size(), 2u);
    EXPECT_EQ(finger_.events[1].first, 'c');
    input.handle(mouse(SDL_MOUSEBUTTONUP, 10, 10));  // the cancelled touch has no end
    EXPECT_EQ(finger_.events.size(), 2u);

    input.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    SDL_Event didForeground{};
    didForeground.type = SDL_APP_DIDENTERFOREGROUND;
    input.handle(didForeground);
    EXPECT_EQ(foreground, 1);
    EXPECT_FALSE(input.inBackground());
}

SDL_Event ofType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Through SDL's own queue, as a phone delivers them: every event SDL sends around leaving and
// coming back reaches the game as one background and one foreground, in that order; both kinds
// of reset report a lost context; the system ending the app is a quit.
TEST_F(SdlInputTest, PhoneEventsFromSdlsQueue) {
    std::vector<std::string> heard;
    sdl::SdlInput input(sdltest::window().sdl(), {640, 1136},
                        {[&] { heard.push_back("background"); }, [&] { heard.push_back("foreground"); },
                         [&] { heard.push_back("quit"); }, [&] { heard.push_back("context"); }});
    input.pump();  // what the window sent of its own
    heard.clear();
    struct Case {
        const char* what;
        std::vector<SDL_Event> pushed;
        std::vector<std::string> expected;
        bool background;
    };
    const Case cases[] = {
        {"leaving",
         {ofType(SDL_APP_WILLENTERBACKGROUND), ofType(SDL_APP_DIDENTERBACKGROUND), windowEvent(SDL_WINDOWEVENT_MINIMIZED)},
         {"background"}, true},
        {"coming back",
         {ofType(SDL_APP_WILLENTERFOREGROUND), windowEvent(SDL_WINDOWEVENT_RESTORED), ofType(SDL_APP_DIDENTERFOREGROUND)},
         {"foreground"}, false},
        {"targets reset", {ofType(SDL_RENDER_TARGETS_RESET)}, {"context"}, false},
        {"device reset", {ofType(SDL_RENDER_DEVICE_RESET)}, {"context"}, false},
        {"low memory", {ofType(SDL_APP_LOWMEMORY)}, {}, false},
        {"terminating", {ofType(SDL_APP_TERMINATING)}, {"quit"}, false},
    };
    for (const Case& c : cases) {
        heard.clear();
        for (SDL_Event e : c.pushed) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        input.pump();
        EXPECT_EQ(heard, c.expected) << c.what;
        EXPECT_EQ(input.inBackground(), c.background) << c.what;
    }
    EXPECT_TRUE(input.quitRequested());
    // Android's back key reaches the game, not the system: SDL reads the hint as it starts.
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON), "1");
}

// Low memory lets go of the pictures only the cache holds; those a node shows stay the same
// objects, and one let go comes back, drawn as before, when it is asked for again.
TEST_F(SdlInputTest, LowMemoryDropsThePicturesNothingHolds) {
    sdltest::writeTestPictures();
    TextureCache& cache = TextureCache::instance();
    cache.removeAll();
    auto* scene = new Scene();
    auto* shown = new Sprite("card.png");
    shown->setPosition(100, 100);
    scene->addChild(shown);
    cache.addImage("button.png");
    cache.addImage("tile.png");
    const TexturePtr card = cache.textureForName("card.png");
    ASSERT_EQ(cache.size(), 3u);

    sdl::SdlInput input(sdltest::window().sdl(), {640, 1136}, {});
    SDL_Event low = ofType(SDL_APP_LOWMEMORY);
    ASSERT_EQ(SDL_PushEvent(&low), 1) << SDL_GetError();
    input.pump();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.textureForName("card.png"), card);
    EXPECT_EQ(cache.textureForName("button.png"), nullptr);
    EXPECT_EQ(cache.textureForName("tile.png"), nullptr);

    auto* again = new Sprite("tile.png");  // the stripes' dark frame and white first stripe
    again->setPosition(400, 400);
    scene->addChild(again);
    const sdltest::Image frame = sdltest::renderScene(scene, 1);
    EXPECT_TRUE(sdltest::colourNear(frame.atPoint(400 - 60 + 1, 400), {40, 40, 40, 255}, 8));
    EXPECT_TRUE(sdltest::colourNear(frame.atPoint(400 - 60 + 8, 400), {255, 255, 255, 255}, 8));
    EXPECT_TRUE(sdltest::colourNear(frame.atPoint(100 - 50 + 20, 100 + 40 - 20), {220, 40, 40, 255}, 8));
    Director::instance().reset();
}

TEST_F(SdlInputTest, EscapeAndAndroidBackAreTheBackKey) {
    auto* scene = new Scene();
    Director::instance().runWithScene(scene);
    BackKey key;
    key.scene = scene;
    Director::instance().getKeypadDispatcher()->addDelegate(&key);
    sdl::SdlInput input(sdltest::window().sdl(), {640, 1136}, {});
    // The first two keys count as back and the letter does not, which gives the two presses
    // expected below.
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_a}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        input.handle(e);
    }
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_ESCAPE;
    // Marks a key held down and repeating by itself; it must not add a third press.
    repeat.key.repeat = 1;
    input.handle(repeat);
    EXPECT_EQ(key.presses, 2);
    // The delegate is a local of this test, so it must be unregistered before it goes out of
    // scope.
    Director::instance().getKeypadDispatcher()->removeDelegate(&key);
    Director::instance().reset();

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.handle(quit);
    EXPECT_TRUE(input.quitRequested());
}

}  // namespace
