/*
 * Supplies the default clock, random source and device language through one shared table of
 * pointers. Callers reach the services through platform(), so replacing a pointer there redirects
 * later calls. The defaults are static objects, which lets resetPlatform restore them at any time.
 */
#include "engine/platform/Platform.h"

#include <cctype>
#include <cstdlib>

namespace eng {

SystemRandom::SystemRandom() {
    std::random_device device;
    // Four device values are mixed to fill the generator's large state.
    std::seed_seq seed{device(), device(), device(), device()};
    engine_.seed(seed);
}

std::uint32_t SystemRandom::next32() { return static_cast<std::uint32_t>(engine_()); }

std::string DeviceInfo::languageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        // A non-letter before the first separator rejects the whole name: "e2_X" gives "".
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Tested after cutting and lower-casing, so "C.UTF-8" also counts as no language.
    if (code == "c" || code == "posix") return "";
    return code;
}

std::string DeviceInfo::languageCode() const {
    if (!override_.empty()) return override_;
    // The first variable that is set decides, as for the C library's message catalogue.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string code = languageOfLocale(value);
        // A set variable ends the search even without a language: LC_ALL=C gives "en" although
        // LANG is ja_JP.
        return code.empty() ? "en" : code;
    }
    return "en";
}

namespace {

struct Builtins {
    SystemClock clock;
    SystemRandom random;
    DeviceInfo device;
};

Builtins& builtins() {
    static Builtins b;
    return b;
}

}  // namespace

Platform& platform() {
    static Platform p{&builtins().clock, &builtins().random, &builtins().device};
    return p;
}

void resetPlatform() {
    Platform& p = platform();
    p.clock = &builtins().clock;
    p.random = &builtins().random;
    p.device = &builtins().device;
}

}  // namespace eng
