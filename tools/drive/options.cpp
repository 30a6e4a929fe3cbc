#include "tools/drive/options.h"

#include "tools/session_io/printable.h"

namespace drive {

using session_io::badValue;
using session_io::isHelpOption;
using session_io::isOneOf;
using session_io::isValueAt;
using session_io::needsValue;
using session_io::parseEpoch;
using session_io::parseSeed;
using session_io::parseWindowPoints;
using session_io::printable;
using session_io::unknownOption;

namespace {

bool isOption(const std::string& option) {
    return isOneOf(option, {"--width", "--height", "--lang", "--store", "--content", "--seed", "--clock", "--render"});
}

}  // namespace

const char* usage() {
    return "usage: kelpo-drive [--width W] [--height H] [--lang CODE] [--store FILE] [--content DIR|FILE.zip]\n"
           "                   [--seed N] [--clock EPOCH] [--render offscreen|software|none] [--no-jvm]\n"
           "                   [SCRIPT]\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    Options& o = out.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (isHelpOption(a)) return out.askHelp();
        if (a == "--no-jvm") {
            o.noJvm = true;
            continue;
        }
        if (a.rfind("--", 0) != 0) {
            if (!o.script.empty()) return out.fail("more than one script: '" + printable(a) + "'");
            o.script = a;
            continue;
        }
        if (!isOption(a)) return out.fail(unknownOption(a));
        if (!isValueAt(args, i + 1)) return out.fail(needsValue(a));
        const std::string& v = args[++i];
        bool good = !v.empty();
        if (a == "--width") {
            good = parseWindowPoints(v, o.width);
        } else if (a == "--height") {
            good = parseWindowPoints(v, o.height);
        } else if (a == "--lang") {
            o.lang = v;
        } else if (a == "--store") {
            o.store = v;
        } else if (a == "--content") {
            o.content = v;
        } else if (a == "--seed") {
            good = parseSeed(v, o.seed);
        } else if (a == "--clock") {
            good = parseEpoch(v, o.clock);
        } else if (a == "--render") {
            if (v == "offscreen") o.render = RenderMode::Offscreen;
            else if (v == "software") o.render = RenderMode::Software;
            else if (v == "none") o.render = RenderMode::None;
            else good = false;
        }
        if (!good) return out.fail(badValue(a, v));
    }
    return out;
}

}  // namespace drive
