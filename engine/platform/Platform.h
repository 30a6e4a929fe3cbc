// Platform services the game takes from the operating system: the wall clock, the 32-bit random
// source and the device language. Each sits behind an interface so that tests and the driver can
// put a settable clock, a seeded generator or a fixed language in place.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Clock.h"

namespace eng {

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
    // The device's preferred locales, most wanted first ("ja_JP", "zh-Hant", "en-US"), from the
    // system: a backend that can ask it installs one (the SDL backend, SdlLocales.h). Empty: the
    // system names none. One for the whole process, shared by every DeviceInfo.
    using LocaleSource = std::vector<std::string> (*)();
    static void setLocaleSource(LocaleSource source);

    virtual ~DeviceInfo() = default;
    // Lower-case ISO 639 codes ("ja", "en", "zh") of the device's languages, most wanted first,
    // never empty, no code twice: the one set for tests (and --lang) alone; else those of the
    // locale source; where it names none, the language of LC_ALL, LC_MESSAGES or LANG; else "en".
    virtual std::vector<std::string> languageCodes() const;
    // The first of languageCodes().
    std::string languageCode() const { return languageCodes().front(); }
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
