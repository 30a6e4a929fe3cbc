// Platform services the game takes from the operating system: the wall clock, the 32-bit random
// source and the device language. Each sits behind an interface so that tests and the driver can
// put a settable clock, a seeded generator or a fixed language in place.
#pragma once

#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <utility>

namespace eng {

// -- Clock ---------------------------------------------------------------------------------------
class Clock {
public:
    virtual ~Clock() = default;
    // Whole seconds since the epoch, as time() gives them.
    virtual std::time_t now() const = 0;
    // Calendar fields in the local time zone (TZ), as localtime() gives them.
    std::tm localTime(std::time_t t) const;
};

class SystemClock : public Clock {
public:
    std::time_t now() const override;
};

// A clock that moves only when told. Fractions of a second accumulate so that sixty advances of
// 1/60 s move now() by exactly one second.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::time_t epoch = 0) { set(epoch); }
    std::time_t now() const override;
    void set(std::time_t epoch);
    void advance(double seconds);
    // The part of a second accumulated but not yet visible in now(), 0..1.
    double fraction() const { return fraction_; }

private:
    std::time_t whole_ = 0;
    double fraction_ = 0;
};

// -- Random --------------------------------------------------------------------------------------
class Random {
public:
    virtual ~Random() = default;
    // Uniform over the whole 32-bit range, as arc4random() gives.
    virtual std::uint32_t next32() = 0;
    // Uniform over [0, 2^31), as lrand48() gives.
    long nextLrand48() { return static_cast<long>(next32() >> 1); }
};

class SystemRandom : public Random {
public:
    SystemRandom();
    std::uint32_t next32() override;

private:
    std::mt19937 engine_;
};

// The same seed gives the same sequence on every machine (std::mt19937 is fully specified).
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t next32() override { return static_cast<std::uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

// -- Device --------------------------------------------------------------------------------------
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    // Lower-case ISO 639 code ("ja", "en", "zh"): the one set for tests, else the language of
    // LC_ALL, LC_MESSAGES or LANG, else "en".
    virtual std::string languageCode() const;
    void setLanguageCode(std::string code) { override_ = std::move(code); }
    void clearLanguageCode() { override_.clear(); }

    // The language part of a locale name: "ja_JP.UTF-8" -> "ja"; "C", "POSIX" or "" -> "".
    static std::string languageOfLocale(const std::string& locale);

private:
    std::string override_;
};

// -- The services in use -------------------------------------------------------------------------
// Every pointer is non-null. A test or program may point any of them at its own object, which must
// outlive its use; resetPlatform() puts the built-in services back.
struct Platform {
    Clock* clock;
    Random* random;
    DeviceInfo* device;
};

Platform& platform();
void resetPlatform();

}  // namespace eng
