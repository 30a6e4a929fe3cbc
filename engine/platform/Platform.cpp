/*
 * Implements the built-in random source and language lookup, and holds the process-wide table of
 * services in use. Language codes come from an override, then the installed locale source, then
 * the environment, each asked only when the one before gave nothing. The table starts out pointing
 * at built-in objects that live in a function-local static, so resetPlatform can restore them at
 * any time.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>

namespace eng {

SystemRandom::SystemRandom() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    engine_.seed(seed);
}

std::uint32_t SystemRandom::next32() { return static_cast<std::uint32_t>(engine_()); }

std::string DeviceInfo::languageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // The first separator ends the code, so "zh-Hant" gives "zh"; any other non-letter before
        // it rejects the whole name.
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "c" || code == "posix") return "";
    return code;
}

namespace {
std::atomic<DeviceInfo::LocaleSource> gLocaleSource{nullptr};  // set by the backend, read by the engine thread

// The rule of the C library's message catalogue: the first variable that is set decides.
std::string environmentLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string code = DeviceInfo::languageOfLocale(value);
        // A set variable ends the search even without a language: LC_ALL=C gives "en" although
        // LANG may be ja_JP.
        return code.empty() ? "en" : code;
    }
    return "en";
}
}  // namespace

void DeviceInfo::setLocaleSource(LocaleSource source) { gLocaleSource = source; }

std::vector<std::string> DeviceInfo::languageCodes() const {
    if (!override_.empty()) return {override_};
    std::vector<std::string> codes;
    if (const LocaleSource source = gLocaleSource.load())
        for (const std::string& locale : source()) {
            std::string code = languageOfLocale(locale);
            // Regions collapse and order holds: "en-US", "ja_JP", "en-GB" give "en", "ja".
            if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
        }
    // Keeps the list non-empty, which languageCode() needs for its front().
    if (codes.empty()) codes.push_back(environmentLanguage());
    return codes;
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
