#include "desktop/options.h"

#include <charconv>
#include <algorithm>
#include <cmath>

#include "engine/platform/Limits.h"
#include "tools/drive/printable.h"

namespace desktop {

namespace {

constexpr float kMaxScale = 8;

template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool takesValue(const std::string& option) {
    for (const char* known : {"--width", "--height", "--scale", "--frames", "--lang", "--store", "--content", "--screenshot",
                             "--screenshot-at", "--seed", "--clock", "--record", "--events"})
        if (option == known) return true;
    return false;
}

}  // namespace

const char* usage() {
    return "usage: kelpo [--width W] [--height H] [--scale S] [--lang CODE] [--store FILE]\n"
           "             [--content DIR] [--new-game] [--offscreen] [--frames N]\n"
           "             [--screenshot FILE] [--screenshot-at N FILE]... [--open-urls] [--no-jvm]\n"
           "             [--seed N] [--clock EPOCH] [--record SCRIPT] [--events SCRIPT]\n"
           "  mouse = finger, Escape = back key, minimise/restore = background/foreground\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    Options& o = out.options;
    auto fail = [&](std::string message) {
        out.error = std::move(message);
        return out;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out.help = true;
            return out;
        }
        if (a == "--offscreen") { o.offscreen = true; continue; }
        if (a == "--open-urls") { o.openUrls = true; continue; }
        if (a == "--no-jvm") { o.noJvm = true; continue; }
        if (a == "--new-game") { o.newGame = true; continue; }
        if (a.rfind("--", 0) != 0) return fail("unexpected argument '" + drive::printable(a) + "'");
        if (!takesValue(a)) return fail("unknown option " + drive::printable(a));
        const size_t count = a == "--screenshot-at" ? 2 : 1;
        // "--lang --store x": the next option is not this one's value.
        for (size_t k = 1; k <= count; ++k)
            if (i + k >= args.size() || args[i + k].rfind("--", 0) == 0)
                return fail(a + (count == 1 ? " needs a value" : " needs a frame number and a file"));
        const std::string& v = args[++i];
        bool good = !v.empty();
        if (a == "--width") {
            good = parseNumber(v, o.width) && o.width > 0 && o.width <= eng::kMaxWindowPoints;
        } else if (a == "--height") {
            good = parseNumber(v, o.height) && o.height > 0 && o.height <= eng::kMaxWindowPoints;
        } else if (a == "--scale") {
            good = parseNumber(v, o.scale) && std::isfinite(o.scale) && o.scale > 0 && o.scale <= kMaxScale;
        } else if (a == "--frames") {
            good = parseNumber(v, o.frames) && o.frames > 0;
        } else if (a == "--lang") {
            o.lang = v;
        } else if (a == "--store") {
            o.store = v;
        } else if (a == "--content") {
            o.content = v;
        } else if (a == "--seed") {
            std::uint32_t seed = 0;
            good = parseNumber(v, seed);
            o.seed = seed;
        } else if (a == "--clock") {
            long long epoch = 0;
            good = parseNumber(v, epoch) && epoch >= eng::kEarliestEpoch && epoch <= eng::kLatestEpoch;
            o.clock = epoch;
        } else if (a == "--record") {
            o.record = v;
        } else if (a == "--events") {
            o.events = v;
        } else if (a == "--screenshot") {
            o.screenshots.push_back({0, v});
        } else if (a == "--screenshot-at") {
            Screenshot shot;
            good = parseNumber(v, shot.frame) && shot.frame > 0 && !args[i + 1].empty();
            shot.file = args[++i];
            if (good) o.screenshots.push_back(shot);
        }
        if (!good) return fail("bad value for " + a + ": '" + drive::printable(v) + "'");
    }
    long long lastShot = 0;
    for (const Screenshot& shot : o.screenshots) lastShot = std::max(lastShot, shot.frame);
    if (o.frames > 0 && lastShot > o.frames)
        return fail("--screenshot-at " + std::to_string(lastShot) + " is after the last frame (--frames " +
                    std::to_string(o.frames) + ")");
    // Offscreen, the run lasts one second or until its last screenshot (with --events: until the
    // last event or screenshot, counted once the events are read).
    if (o.offscreen && o.frames == 0 && o.events.empty()) o.frames = std::max(60LL, lastShot);
    return out;
}

}  // namespace desktop
