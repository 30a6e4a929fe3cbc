#include "desktop/options.h"

#include <charconv>
#include <cmath>

namespace desktop {

namespace {

// Far above any screen, low enough that pixel sizes stay well inside int.
constexpr int kMaxPoints = 16384;
constexpr float kMaxScale = 8;

template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool takesValue(const std::string& option) {
    for (const char* known : {"--width", "--height", "--scale", "--frames", "--lang", "--store", "--content", "--screenshot"})
        if (option == known) return true;
    return false;
}

}  // namespace

const char* usage() {
    return "usage: kelpo [--width W] [--height H] [--scale S] [--lang CODE] [--store FILE]\n"
           "             [--content DIR] [--offscreen] [--frames N] [--screenshot FILE]\n"
           "             [--open-urls] [--no-jvm]\n"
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
        if (a.rfind("--", 0) != 0) return fail("unexpected argument '" + a + "'");
        if (!takesValue(a)) return fail("unknown option " + a);
        if (i + 1 >= args.size()) return fail(a + " needs a value");
        const std::string& v = args[++i];
        bool good = !v.empty();
        if (a == "--width") {
            good = parseNumber(v, o.width) && o.width > 0 && o.width <= kMaxPoints;
        } else if (a == "--height") {
            good = parseNumber(v, o.height) && o.height > 0 && o.height <= kMaxPoints;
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
        } else if (a == "--screenshot") {
            o.screenshot = v;
        }
        if (!good) return fail("bad value for " + a + ": '" + v + "'");
    }
    if (o.offscreen && o.frames == 0) o.frames = 60;
    return out;
}

}  // namespace desktop
