// The desktop program's pieces without a window: command line, frame pacing, window scale and
// which addresses may reach the desktop's opener.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/frame_clock.h"
#include "desktop/new_game.h"
#include "desktop/options.h"
#include "desktop/url_opener.h"
#include "desktop/window_scale.h"

namespace desktop {
namespace {

// -- Command line -----------------------------------------------------------------------------------

TEST(DesktopOptions, DefaultsAndEveryOption) {
    ParsedOptions none = parseOptions({});
    ASSERT_EQ(none.error, "");
    EXPECT_EQ(none.options.width, 640);
    EXPECT_EQ(none.options.height, 1136);
    EXPECT_EQ(none.options.scale, 0);
    EXPECT_EQ(none.options.frames, 0);

    ParsedOptions all = parseOptions({"--width", "768", "--height", "1024", "--scale", "0.5", "--lang", "ja",
                                      "--store", "s.sqlite", "--content", "dir", "--offscreen", "--frames", "30",
                                      "--screenshot", "a.png", "--screenshot-at", "10", "b.png", "--new-game",
                                      "--open-urls", "--no-jvm"});
    ASSERT_EQ(all.error, "");
    const Options& o = all.options;
    EXPECT_EQ(o.width, 768);
    EXPECT_EQ(o.height, 1024);
    EXPECT_FLOAT_EQ(o.scale, 0.5f);
    EXPECT_EQ(o.lang, "ja");
    EXPECT_EQ(o.store, "s.sqlite");
    EXPECT_EQ(o.content, "dir");
    EXPECT_TRUE(o.offscreen);
    EXPECT_EQ(o.frames, 30);
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].frame, 0);  // the last frame
    EXPECT_EQ(o.screenshots[0].file, "a.png");
    EXPECT_EQ(o.screenshots[1].frame, 10);
    EXPECT_EQ(o.screenshots[1].file, "b.png");
    EXPECT_TRUE(o.newGame);
    EXPECT_TRUE(o.openUrls);
    EXPECT_TRUE(o.noJvm);
}

TEST(DesktopOptions, OffscreenWithoutFramesRunsOneSecondOrToTheLastScreenshot) {
    EXPECT_EQ(parseOptions({"--offscreen"}).options.frames, 60);
    EXPECT_EQ(parseOptions({"--offscreen", "--screenshot-at", "1", "a.png", "--screenshot-at", "180", "b.png"})
                  .options.frames,
              180);
    EXPECT_EQ(parseOptions({"--frames", "100", "--screenshot-at", "101", "a.png"}).error,
              "--screenshot-at 101 is after the last frame (--frames 100)");
}

TEST(DesktopOptions, AnOptionInPlaceOfAValueIsAMissingValue) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--lang", "--store", "x"}, "--lang needs a value"},
        {{"--store", "--no-jvm"}, "--store needs a value"},
        {{"--frames"}, "--frames needs a value"},
        {{"--screenshot-at", "5"}, "--screenshot-at needs a frame number and a file"},
        {{"--screenshot-at", "5", "--offscreen"}, "--screenshot-at needs a frame number and a file"},
        {{"--screenshot-at", "0", "a.png"}, "bad value for --screenshot-at: '0'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        EXPECT_EQ(parseOptions(c.args).error, c.error);
    }
    // A bad value is echoed with its control bytes visible.
    EXPECT_EQ(parseOptions({"--width", "1\n2"}).error, "bad value for --width: '1\\x0A2'");
}

TEST(DesktopOptions, BadCommandLinesAreRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"--width"},                 // no value
        {"--width", "0"},            {"--height", "-5"},      {"--width", "12x"},
        {"--width", "99999999"},     {"--scale", "0"},        {"--scale", "nan"},
        {"--scale", "inf"},          {"--frames", "0"},       {"--frames", "many"},
        {"--lang", ""},              {"--fullscreen"},        {"game.script"},
    };
    for (const auto& args : cases) {
        ParsedOptions parsed = parseOptions(args);
        EXPECT_NE(parsed.error, "") << args[0] << (args.size() > 1 ? " " + args[1] : "");
    }
    EXPECT_EQ(parseOptions({"--fullscreen"}).error, "unknown option --fullscreen");
    EXPECT_TRUE(parseOptions({"--help"}).help);
}

// -- New game ---------------------------------------------------------------------------------------

class NewGame : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelpo-new-game-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    static void write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path dir_;
};

TEST_F(NewGame, TheStoreAndItsJournalMoveAsideTogether) {
    const std::string store = (dir_ / "UserDefault.sqlite").string();
    write(store, "db");
    write(store + "-wal", "wal");
    const std::time_t now = 1767225600;
    const MovedStore first = moveStoreAside(store, now);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.target.rfind(store + ".saved-2026", 0), 0u) << first.target;
    EXPECT_FALSE(std::filesystem::exists(store));
    EXPECT_FALSE(std::filesystem::exists(store + "-wal"));
    EXPECT_EQ(read(first.target), "db");
    EXPECT_EQ(read(first.target + "-wal"), "wal");

    // A second new game in the same second keeps both old games.
    write(store, "db2");
    const MovedStore second = moveStoreAside(store, now);
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_NE(second.target, first.target);
    EXPECT_EQ(read(second.target), "db2");
    EXPECT_EQ(read(first.target), "db");
}

TEST_F(NewGame, NoStoreIsNothingToMove) {
    const MovedStore moved = moveStoreAside((dir_ / "UserDefault.sqlite").string(), 0);
    EXPECT_TRUE(moved.ok);
    EXPECT_EQ(moved.target, "");
}

TEST_F(NewGame, AStoreWhoseJournalCannotMoveStaysWhereItWas) {
    const std::string store = (dir_ / "UserDefault.sqlite").string();
    write(store, "db");
    write(store + "-wal", "wal");
    // The journal's place beside the target is taken by a non-empty directory: that rename fails
    // (for root too), after the database and -wal have moved.
    std::filesystem::create_directories(store + "-shm");
    std::filesystem::create_directories(store + ".saved-20260101-000000-shm/x");
    setenv("TZ", "UTC", 1);
    tzset();
    const MovedStore moved = moveStoreAside(store, 1767225600);
    EXPECT_FALSE(moved.ok);
    EXPECT_NE(moved.error.find("cannot move"), std::string::npos) << moved.error;
    EXPECT_EQ(read(store), "db");
    EXPECT_EQ(read(store + "-wal"), "wal");
    EXPECT_FALSE(std::filesystem::exists(store + ".saved-20260101-000000"));
}

// -- Frame pacing -----------------------------------------------------------------------------------

constexpr double kStep = 1.0 / 60.0;

TEST(FrameClock, OneTickPerStepOfRealTime) {
    FrameClock clock(kStep, 4);
    int ticks = 0;
    // Two seconds of frames at 120 Hz, and a timer that wakes a hair early.
    for (int i = 0; i < 240; ++i) ticks += clock.advance(kStep / 2 - 1e-7);
    EXPECT_NEAR(ticks, 120, 1);
    FrameClock early(kStep, 4);
    EXPECT_EQ(early.advance(kStep - 1e-7), 1);
}

TEST(FrameClock, AStallRunsAFewTicksAndDropsTheRest) {
    FrameClock clock(kStep, 4);
    EXPECT_EQ(clock.advance(2.0), 4);
    // The dropped time does not come back in later frames.
    EXPECT_EQ(clock.advance(kStep), 1);
    EXPECT_EQ(clock.advance(0), 0);
}

TEST(FrameClock, ResetForgetsGatheredTime) {
    FrameClock clock(kStep, 4);
    EXPECT_EQ(clock.advance(kStep * 0.9), 0);
    EXPECT_NEAR(clock.untilNextTick(), kStep * 0.1, 1e-9);
    clock.reset();
    EXPECT_EQ(clock.advance(kStep * 0.9), 0);
    EXPECT_EQ(clock.advance(-1), 0);  // a clock that went back adds nothing
}

// -- Window scale -----------------------------------------------------------------------------------

TEST(WindowScale, LargestScaleUpToOneThatFits) {
    struct Case {
        int usableW, usableH;
        float scale;
    };
    const Case cases[] = {
        {2560, 1600, 1.0f},  // room to spare: never larger than the design
        {1920, 1040, 0.88f}, // (1040 - title bar) / 1136, rounded down
        {1280, 1400, 1.0f},
        {500, 2000, 0.78f},  // the width decides
        {100, 100, 0.1f},    // a tiny screen still gets a window
        {0, 0, 1.0f},        // unknown screen
    };
    for (const Case& c : cases) {
        const float s = fitScale(640, 1136, c.usableW, c.usableH);
        EXPECT_FLOAT_EQ(s, c.scale) << c.usableW << " x " << c.usableH;
        if (c.scale > 0.1f && c.scale < 1) {
            EXPECT_LE(640 * s, c.usableW);
            EXPECT_LE(1136 * s, c.usableH);
        }
    }
}

// -- Addresses --------------------------------------------------------------------------------------

TEST(UrlOpener, OnlyPlainHttpAndHttpsAddressesGoOut) {
    struct Case {
        const char* url;
        bool open;
    };
    const Case cases[] = {
        {"https://example.com/app?id=1&x=%20", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"market://details?id=x", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--version", false},
        {"https://example.com/\x7f", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isOpenableUrl(c.url), c.open) << c.url;
    EXPECT_FALSE(isOpenableUrl("https://example.com/" + std::string(5000, 'a')));
}

}  // namespace
}  // namespace desktop
