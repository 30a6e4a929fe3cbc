#include "tools/drive/options.h"

#include <charconv>

#include "engine/platform/Limits.h"
#include "tools/drive/printable.h"

namespace drive {

namespace {

template <class T>
bool parseInt(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool isOption(const std::string& option) {
    for (const char* known : {"--width", "--height", "--lang", "--store", "--content", "--seed", "--clock", "--render"})
        if (option == known) return true;
    return false;
}

}  // namespace

const char* usage() {
    return "usage: kelpo-drive [--width W] [--height H] [--lang CODE] [--store FILE] [--content DIR]\n"
           "                   [--seed N] [--clock EPOCH] [--render offscreen|software|none] [--no-jvm]\n"
           "                   [SCRIPT]\n";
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
        if (a == "--no-jvm") {
            o.noJvm = true;
            continue;
        }
        if (a.rfind("--", 0) != 0) {
            if (!o.script.empty()) return fail("more than one script: '" + printable(a) + "'");
            o.script = a;
            continue;
        }
        if (!isOption(a)) return fail("unknown option " + printable(a));
        // "--lang --store x": the next option is not this one's value.
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return fail(a + " needs a value");
        const std::string& v = args[++i];
        bool good = !v.empty();
        if (a == "--width") {
            good = parseInt(v, o.width) && o.width > 0 && o.width <= eng::kMaxWindowPoints;
        } else if (a == "--height") {
            good = parseInt(v, o.height) && o.height > 0 && o.height <= eng::kMaxWindowPoints;
        } else if (a == "--lang") {
            o.lang = v;
        } else if (a == "--store") {
            o.store = v;
        } else if (a == "--content") {
            o.content = v;
        } else if (a == "--seed") {
            good = parseInt(v, o.seed);
        } else if (a == "--clock") {
            good = parseInt(v, o.clock) && o.clock >= eng::kEarliestEpoch && o.clock <= eng::kLatestEpoch;
        } else if (a == "--render") {
            if (v == "offscreen") o.render = RenderMode::Offscreen;
            else if (v == "software") o.render = RenderMode::Software;
            else if (v == "none") o.render = RenderMode::None;
            else good = false;
        }
        if (!good) return fail("bad value for " + a + ": '" + printable(v) + "'");
    }
    return out;
}

}  // namespace drive
