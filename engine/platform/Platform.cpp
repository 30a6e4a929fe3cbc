#include "engine/platform/Platform.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace eng {

std::tm Clock::localTime(std::time_t t) const {
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::time_t SystemClock::now() const { return std::time(nullptr); }

std::time_t ManualClock::now() const { return whole_; }

void ManualClock::set(std::time_t epoch) {
    whole_ = epoch;
    fraction_ = 0;
}

void ManualClock::advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    // The fraction is kept apart from the epoch so that it stays exact to ~1e-16 instead of the
    // ~1e-7 a double has at today's epoch.
    double carry = std::floor(seconds);
    fraction_ += seconds - carry;
    // 60 x (1/60) lands a hair below 1 in binary; a second that is all but complete has passed.
    if (fraction_ >= 1.0 - 1e-9) {
        fraction_ -= 1.0;
        carry += 1.0;
        if (fraction_ < 0) fraction_ = 0;
    }
    whole_ += static_cast<std::time_t>(carry);
}

SystemRandom::SystemRandom() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    engine_.seed(seed);
}

std::uint32_t SystemRandom::next32() { return static_cast<std::uint32_t>(engine_()); }

std::string DeviceInfo::languageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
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
