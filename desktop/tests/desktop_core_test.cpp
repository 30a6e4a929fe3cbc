// The desktop program's pieces without a window: command line, frame pacing, window scale and
// which addresses may reach the desktop's opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/frame_clock.h"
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
                                      "--screenshot", "a.png", "--open-urls", "--no-jvm"});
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
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_TRUE(o.openUrls);
    EXPECT_TRUE(o.noJvm);
}

TEST(DesktopOptions, OffscreenWithoutFramesRunsOneSecond) {
    EXPECT_EQ(parseOptions({"--offscreen"}).options.frames, 60);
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
