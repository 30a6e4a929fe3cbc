// Platform services: the settable clock, the seeded random source, the device language, the log.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace {

// Each row advances a new clock count times by step and compares whole seconds: 59 steps of 1/60
// still give 0, the 60th gives 1, and 3 × 2.5 = 7.5 gives 7.
TEST(ManualClock, FractionsAccumulateIntoWholeSeconds) {
    struct Case {
        double step;
        int count;
        std::int64_t expected;  // seconds after the start
    };
    // Adding 0.1 ten times in plain doubles gives 0.9999999999999999, which would truncate to 0,
    // so the clock has to absorb rounding. The last row checks the same over 2,592,000 steps, a
    // whole day at 30 steps a second.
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
    // Had the 0.75 survived, the next 0.5 would carry the clock to 201; it must stay at 200.
    clock.set(200);
    clock.advance(0.5);
    EXPECT_EQ(clock.now(), 200);
    // 200.5 - 1 = 199.5: the whole part goes down and the fraction stays positive.
    clock.advance(-1.0);
    EXPECT_EQ(clock.now(), 199);
    EXPECT_DOUBLE_EQ(clock.fraction(), 0.5);
}

// Epochs are 64-bit whatever time_t is (32 bits on 32-bit ARM): 2038 is an ordinary year.
TEST(ManualClock, AdvancesBeyond64BitsStopAtTheirEnds) {
    using Limits = std::numeric_limits<std::int64_t>;
    struct Case {
        std::int64_t start;
        double seconds;
        std::int64_t expected;
    };
    // Huge steps stop at the limits instead of wrapping. From five below the maximum, 5.5 lands
    // exactly on it. In the 1e18 row the sum has to be made in integers, because doubles of that
    // size are 128 apart and would lose the 100.
    const Case cases[] = {
        {1767225600, 1e300, Limits::max()},   {1767225600, -1e300, Limits::min()},
        {Limits::max(), 1, Limits::max()},    {Limits::min(), -1, Limits::min()},
        {Limits::max() - 5, 5.5, Limits::max()}, {Limits::max(), -1, Limits::max() - 1},
        {100, 1e18, 100 + 1000000000000000000LL},
        {2147483647, 1, 2147483648LL},  // past 2038-01-19 03:14:07 UTC
        {2147483647, 253402300799.0 - 2147483647.0, 253402300799LL},
    };
    for (const Case& c : cases) {
        eng::ManualClock clock(c.start);
        clock.advance(c.seconds);
        EXPECT_EQ(clock.now(), c.expected) << c.start << " + " << c.seconds;
    }
}

TEST(Clock, LocalTimeFollowsTZ) {
    const char* saved = std::getenv("TZ");
    // Copied, because the setenv below may invalidate the pointer from getenv. The pointer itself
    // then only tells whether TZ was set at all.
    std::string savedTz = saved ? saved : "";
    setenv("TZ", "Asia/Tokyo", 1);
    // Makes the C library read TZ again; changing the variable alone need not affect conversions.
    tzset();
    eng::ManualClock clock(1767225600);  // 2026-01-01 00:00:00 UTC
    std::tm t = clock.localTime(clock.now());
    EXPECT_EQ(t.tm_year + 1900, 2026);
    EXPECT_EQ(t.tm_mon, 0);
    EXPECT_EQ(t.tm_mday, 1);
    // Tokyo is nine hours ahead of UTC and has no summer time.
    EXPECT_EQ(t.tm_hour, 9);
    if (saved) setenv("TZ", savedTz.c_str(), 1); else unsetenv("TZ");
    tzset();
}

// Beyond a 32-bit time_t the calendar is still exact: date, weekday, day of the year, the zone's
// offset (its rule of an equivalent year, the same as the zone's rule for the years after its table).
TEST(Clock, LocalTimeBeyond2038) {
    const char* saved = std::getenv("TZ");
    std::string savedTz = saved ? saved : "";
    // Years and months are written as in a calendar, while the rest follows std::tm: weekday 0 is
    // Sunday and yday counts from 0, so 1 March 2100 is 31 + 28 = 59.
    struct Case {
        const char* tz;
        std::int64_t epoch;
        int year, month, day, hour, minute, weekday, yday, dst;
    };
    // For example, 4007836800 is midnight UTC on 1 January 2097. New York is five hours behind, so
    // it is still 19:00 on 31 December 2096, day 365 of a leap year.
    const Case cases[] = {
        {"UTC", 2147483647LL, 2038, 1, 19, 3, 14, 2, 18, 0},
        {"UTC", 2147483648LL + 60, 2038, 1, 19, 3, 15, 2, 18, 0},
        {"UTC", 2208988800LL, 2040, 1, 1, 0, 0, 0, 0, 0},
        {"UTC", 4107542399LL, 2100, 2, 28, 23, 59, 0, 58, 0},  // 2100 is not a leap year
        {"UTC", 4107542400LL, 2100, 3, 1, 0, 0, 1, 59, 0},
        {"UTC", 253402300799LL, 9999, 12, 31, 23, 59, 5, 364, 0},
        {"Asia/Tokyo", 2524575600LL, 2050, 1, 1, 0, 0, 6, 0, 0},
        // West of UTC on New Year's night: the local date is 31 December of a leap year.
        {"America/New_York", 4007836800LL, 2096, 12, 31, 19, 0, 1, 365, 0},
        {"America/New_York", 4102444800LL, 2099, 12, 31, 19, 0, 4, 364, 0},
        {"America/New_York", 2540116800LL, 2050, 6, 29, 8, 0, 3, 179, 1},  // summer time
        {"Europe/Berlin", 4117251600LL, 2100, 6, 21, 11, 0, 1, 171, 1},
    };
    for (const Case& c : cases) {
        setenv("TZ", c.tz, 1);
        tzset();
        eng::ManualClock clock(c.epoch);
        const std::tm t = clock.localTime(clock.now());
        EXPECT_EQ(t.tm_year + 1900, c.year) << c.tz << " " << c.epoch;
        EXPECT_EQ(t.tm_mon + 1, c.month) << c.tz << " " << c.epoch;
        EXPECT_EQ(t.tm_mday, c.day) << c.tz << " " << c.epoch;
        EXPECT_EQ(t.tm_hour, c.hour) << c.tz << " " << c.epoch;
        EXPECT_EQ(t.tm_min, c.minute) << c.tz << " " << c.epoch;
        EXPECT_EQ(t.tm_wday, c.weekday) << c.tz << " " << c.epoch;
        EXPECT_EQ(t.tm_yday, c.yday) << c.tz << " " << c.epoch;
        EXPECT_EQ(t.tm_isdst, c.dst) << c.tz << " " << c.epoch;
    }
    // An unset TZ is removed again and not set to an empty string, which the C library treats
    // differently.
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
    // This is the first output of std::mt19937 with its default seed 5489, so replacing the
    // generator or the way it is seeded fails here.
    EXPECT_EQ(fixed.next32(), 3499211612u);
}

TEST(Random, Lrand48StaysInItsRangeAndUsesIt) {
    eng::SeededRandom r(7);
    // In 64 bits: long is 32 bits on 32-bit ARM, where 1L << 31 overflows.
    std::int64_t low = 0x7fffffff, high = 0;
    for (int i = 0; i < 20000; ++i) {
        std::int64_t v = r.nextLrand48();
        // ASSERT stops at the first value out of range instead of reporting thousands of them.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, std::int64_t(1) << 31);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // 20000 draws over 2^31 values lie about 107,000 apart on average, so the extremes should come
    // well within 2^20 (1,048,576) of both ends. The fixed seed makes the outcome repeatable.
    EXPECT_LT(low, std::int64_t(1) << 20);
    EXPECT_GT(high, (std::int64_t(1) << 31) - (std::int64_t(1) << 20));
}

// This source takes no seed, so the limits are loose: among 1000 draws from 2^32 values even one
// repeat is unlikely. A source of only 31 bits would leave high false.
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
    // The code ends at the first underscore, dot or at sign. C and POSIX name no language, with or
    // without an encoding, and give an empty code.
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP.UTF-8", "ja"}, {"zh_TW.UTF-8", "zh"}, {"zh_CN", "zh"}, {"en_US@euro", "en"}, {"fr", "fr"},
        {"C", ""},             {"POSIX", ""},         {"C.UTF-8", ""},  {"", ""},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(eng::DeviceInfo::languageOfLocale(locale), code) << locale;
}

TEST(DeviceInfo, EnvironmentThenOverride) {
    eng::DeviceInfo device;
    // LC_ALL takes precedence over the other locale variables, so the result does not depend on
    // the machine's settings. It is set after device is created, so it must be read at the call.
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(device.languageCode(), "ja");
    setenv("LC_ALL", "C", 1);
    // A locale that names no language falls back to English.
    EXPECT_EQ(device.languageCode(), "en");
    device.setLanguageCode("zh");
    EXPECT_EQ(device.languageCode(), "zh");
    unsetenv("LC_ALL");
}

// The system's list decides, in its order, without a code twice or a locale that names no
// language; where it names none, the environment does; a set code overrides both.
TEST(DeviceInfo, LocaleSourceThenEnvironmentThenOverride) {
    // Static, so the lambda can use it without a capture, and assigning to it changes what the
    // source returns next.
    static std::vector<std::string> system;
    eng::DeviceInfo::setLocaleSource([] { return system; });
    eng::DeviceInfo device;
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    // In the first row C is dropped, zh_CN repeats the zh of zh-Hant, and en-US is cut at its
    // hyphen. The last two rows yield no code from the system, so LC_ALL supplies ja.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"fr_FR", "C", "zh-Hant", "zh_CN", "en-US"}, {"fr", "zh", "en"}},
        {{"en"}, {"en"}},
        {{"C", "POSIX"}, {"ja"}},
        {{}, {"ja"}},
    };
    for (const auto& [locales, codes] : cases) {
        system = locales;
        EXPECT_EQ(device.languageCodes(), codes) << (locales.empty() ? "none" : locales.front());
    }
    system = {"fr_FR"};
    EXPECT_EQ(device.languageCode(), "fr");
    device.setLanguageCode("zh");
    EXPECT_EQ(device.languageCodes(), std::vector<std::string>{"zh"});
    // The source is shared by all DeviceInfo objects, so it is removed again for the tests that
    // follow.
    eng::DeviceInfo::setLocaleSource(nullptr);
    unsetenv("LC_ALL");
}

TEST(Platform, ServicesCanBeReplacedAndRestored) {
    eng::ManualClock clock(42);
    eng::SeededRandom random(3);
    eng::platform().clock = &clock;
    eng::platform().random = &random;
    EXPECT_EQ(eng::platform().clock->now(), 42);
    // A twin with the same seed shows that the platform really draws from the replacement.
    eng::SeededRandom same(3);
    EXPECT_EQ(eng::platform().random->next32(), same.next32());
    // The platform holds plain pointers to the local clock and generator, so it must be reset
    // before they go out of scope.
    eng::resetPlatform();
    EXPECT_NE(eng::platform().clock, &clock);
    // The restored clock tells real time, and 1600000000 is a moment in September 2020.
    EXPECT_GT(eng::platform().clock->now(), 1600000000);
}

TEST(Log, LevelsFilterAndTheHookCaptures) {
    EXPECT_EQ(eng::parseLogLevel("debug", eng::LogLevel::Warn), eng::LogLevel::Debug);
    EXPECT_EQ(eng::parseLogLevel("quiet", eng::LogLevel::Warn), eng::LogLevel::Quiet);
    // An unknown name or a null pointer gives the fallback passed as the second argument.
    EXPECT_EQ(eng::parseLogLevel("loud", eng::LogLevel::Warn), eng::LogLevel::Warn);
    EXPECT_EQ(eng::parseLogLevel(nullptr, eng::LogLevel::Error), eng::LogLevel::Error);

    std::vector<std::string> lines;
    eng::LogLevel saved = eng::logLevel();
    // The hook refers to the local lines, so it has to be cleared before they are destroyed.
    eng::setLogHook([&](eng::LogLevel, const char* tag, const std::string& m) { lines.push_back(std::string(tag) + ":" + m); });
    eng::setLogLevel(eng::LogLevel::Warn);
    eng::logInfo("T", "dropped %d", 1);
    eng::logWarn("T", "kept %d %s", 2, "two");
    eng::setLogLevel(eng::LogLevel::Quiet);
    // Quiet holds back even errors.
    eng::logError("T", "dropped too");
    eng::setLogLevel(eng::LogLevel::Debug);
    eng::logDebug("T", "%s", std::string(3000, 'y').c_str());  // longer than the stack buffer
    // The level and the hook are restored before the ASSERT below, which would leave the test
    // early on failure.
    eng::setLogLevel(saved);
    eng::clearLogHook();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "T:kept 2 two");
    // The two characters of the tag prefix plus all 3000 of the message: nothing was cut off.
    EXPECT_EQ(lines[1].size(), 3002u);
}

}  // namespace
