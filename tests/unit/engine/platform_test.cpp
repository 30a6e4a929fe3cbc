// Platform services: the settable clock, the seeded random source, the device language, the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace {

TEST(ManualClock, FractionsAccumulateIntoWholeSeconds) {
    struct Case {
        double step;
        int count;
        std::time_t expected;  // seconds after the start
    };
    const Case cases[] = {
        {1.0 / 60, 59, 0}, {1.0 / 60, 60, 1}, {1.0 / 60, 3600, 60}, {0.4, 2, 0}, {0.4, 3, 1},
        {0.1, 10, 1},      {2.5, 3, 7},       {1.0 / 30, 30 * 86400, 86400},
    };
    for (const Case& c : cases) {
        eng::ManualClock clock(1767225600);
        for (int i = 0; i < c.count; ++i) clock.advance(c.step);
        EXPECT_EQ(clock.now() - 1767225600, c.expected) << c.step << " x " << c.count;
    }
}

TEST(ManualClock, SetDropsTheFractionAndBackwardsWorks) {
    eng::ManualClock clock(100);
    clock.advance(0.75);
    clock.set(200);
    clock.advance(0.5);
    EXPECT_EQ(clock.now(), 200);
    clock.advance(-1.0);
    EXPECT_EQ(clock.now(), 199);
    EXPECT_DOUBLE_EQ(clock.fraction(), 0.5);
}

TEST(ManualClock, AdvancesBeyondTimeTStopAtItsEnds) {
    using Limits = std::numeric_limits<std::time_t>;
    struct Case {
        std::time_t start;
        double seconds;
        std::time_t expected;
    };
    const Case cases[] = {
        {1767225600, 1e300, Limits::max()},   {1767225600, -1e300, Limits::min()},
        {Limits::max(), 1, Limits::max()},    {Limits::min(), -1, Limits::min()},
        {Limits::max() - 5, 5.5, Limits::max()}, {Limits::max(), -1, Limits::max() - 1},
        {100, 1e18, 100 + 1000000000000000000LL},
    };
    for (const Case& c : cases) {
        eng::ManualClock clock(c.start);
        clock.advance(c.seconds);
        EXPECT_EQ(clock.now(), c.expected) << c.start << " + " << c.seconds;
    }
}

TEST(Clock, LocalTimeFollowsTZ) {
    const char* saved = std::getenv("TZ");
    std::string savedTz = saved ? saved : "";
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    eng::ManualClock clock(1767225600);  // 2026-01-01 00:00:00 UTC
    std::tm t = clock.localTime(clock.now());
    EXPECT_EQ(t.tm_year + 1900, 2026);
    EXPECT_EQ(t.tm_mon, 0);
    EXPECT_EQ(t.tm_mday, 1);
    EXPECT_EQ(t.tm_hour, 9);
    if (saved) setenv("TZ", savedTz.c_str(), 1); else unsetenv("TZ");
    tzset();
}

TEST(SeededRandom, SameSeedSameSequence) {
    eng::SeededRandom a(1), b(1), c(2);
    std::vector<uint32_t> sa, sb, sc;
    for (int i = 0; i < 100; ++i) {
        sa.push_back(a.next32());
        sb.push_back(b.next32());
        sc.push_back(c.next32());
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    // A fixed seed gives the same values on every machine: scenario expectations rely on it.
    eng::SeededRandom fixed(5489);
    EXPECT_EQ(fixed.next32(), 3499211612u);
}

TEST(Random, Lrand48StaysInItsRangeAndUsesIt) {
    eng::SeededRandom r(7);
    long low = 0x7fffffff, high = 0;
    for (int i = 0; i < 20000; ++i) {
        long v = r.nextLrand48();
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 1L << 31);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, 1L << 20);
    EXPECT_GT(high, (1L << 31) - (1L << 20));
}

TEST(SystemRandom, CoversBothHalvesOf32Bits) {
    eng::SystemRandom r;
    std::set<uint32_t> seen;
    bool high = false, low = false;
    for (int i = 0; i < 1000; ++i) {
        uint32_t v = r.next32();
        seen.insert(v);
        (v >= 0x80000000u ? high : low) = true;
    }
    EXPECT_TRUE(high && low);
    EXPECT_GT(seen.size(), 990u);
}

TEST(DeviceInfo, LanguageOfLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP.UTF-8", "ja"}, {"zh_TW.UTF-8", "zh"}, {"zh_CN", "zh"}, {"en_US@euro", "en"}, {"fr", "fr"},
        {"C", ""},             {"POSIX", ""},         {"C.UTF-8", ""},  {"", ""},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(eng::DeviceInfo::languageOfLocale(locale), code) << locale;
}

TEST(DeviceInfo, EnvironmentThenOverride) {
    eng::DeviceInfo device;
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(device.languageCode(), "ja");
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(device.languageCode(), "en");
    device.setLanguageCode("zh");
    EXPECT_EQ(device.languageCode(), "zh");
    unsetenv("LC_ALL");
}

TEST(Platform, ServicesCanBeReplacedAndRestored) {
    eng::ManualClock clock(42);
    eng::SeededRandom random(3);
    eng::platform().clock = &clock;
    eng::platform().random = &random;
    EXPECT_EQ(eng::platform().clock->now(), 42);
    eng::SeededRandom same(3);
    EXPECT_EQ(eng::platform().random->next32(), same.next32());
    eng::resetPlatform();
    EXPECT_NE(eng::platform().clock, &clock);
    EXPECT_GT(eng::platform().clock->now(), 1600000000);
}

TEST(Log, LevelsFilterAndTheHookCaptures) {
    EXPECT_EQ(eng::parseLogLevel("debug", eng::LogLevel::Warn), eng::LogLevel::Debug);
    EXPECT_EQ(eng::parseLogLevel("quiet", eng::LogLevel::Warn), eng::LogLevel::Quiet);
    EXPECT_EQ(eng::parseLogLevel("loud", eng::LogLevel::Warn), eng::LogLevel::Warn);
    EXPECT_EQ(eng::parseLogLevel(nullptr, eng::LogLevel::Error), eng::LogLevel::Error);

    std::vector<std::string> lines;
    eng::LogLevel saved = eng::logLevel();
    eng::setLogHook([&](eng::LogLevel, const char* tag, const std::string& m) { lines.push_back(std::string(tag) + ":" + m); });
    eng::setLogLevel(eng::LogLevel::Warn);
    eng::logInfo("T", "dropped %d", 1);
    eng::logWarn("T", "kept %d %s", 2, "two");
    eng::setLogLevel(eng::LogLevel::Quiet);
    eng::logError("T", "dropped too");
    eng::setLogLevel(eng::LogLevel::Debug);
    eng::logDebug("T", "%s", std::string(3000, 'y').c_str());  // longer than the stack buffer
    eng::setLogLevel(saved);
    eng::clearLogHook();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "T:kept 2 two");
    EXPECT_EQ(lines[1].size(), 3002u);
}

}  // namespace
