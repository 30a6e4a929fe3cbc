/*
 * Turns the driver's arguments into Options through the shared parser. parseOptions gives that
 * parser readOwnOption, which handles the switches peculiar to the driver and the script name. An
 * error travels back as text, and an empty string means the word was accepted.
 */
#include "tools/drive/options.h"

#include "tools/session_io/printable.h"
#include "tools/session_io/shared_options.h"

namespace drive {

using session_io::badValue;
using session_io::isValueAt;
using session_io::needsValue;
using session_io::printable;
using session_io::unknownOption;

namespace {

bool readRenderMode(const std::string& text, RenderMode& out) {
    if (text == "offscreen") out = RenderMode::Offscreen;
    else if (text == "software") out = RenderMode::Software;
    else if (text == "none") out = RenderMode::None;
    else return false;
    return true;
}

// The driver's own options and its script; "" or the error.
std::string readOwnOption(const std::vector<std::string>& args, size_t& i, Options& o) {
    // The reference is bound before i moves, so after ++i it still names the option and badValue
    // can report both option and value. On success i rests on the value just used: in "--render
    // none game.txt" it goes from 0 to 1.
    const std::string& a = args[i];
    if (a == "--no-jvm") {
        o.noJvm = true;
        return {};
    }
    if (a == "--render") {
        if (!isValueAt(args, i + 1)) return needsValue(a);
        const std::string& v = args[++i];
        return readRenderMode(v, o.render) ? "" : badValue(a, v);
    }
    if (a.rfind("--", 0) == 0) return unknownOption(a);
    if (!o.script.empty()) return "more than one script: '" + printable(a) + "'";
    o.script = a;
    return {};
}

}  // namespace

bool takesValue(const std::string& option) {
    return session_io::findSharedOption(option) || option == "--render";
}

const char* usage() {
    return "usage: kelpo-drive [--width W] [--height H] [--lang CODE] [--store FILE] [--content DIR|FILE.zip]\n"
           "                   [--seed N] [--clock EPOCH] [--render offscreen|software|none] [--no-jvm]\n"
           "                   [SCRIPT]\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    return session_io::parseCommandLine<Options>(args, readOwnOption);
}

}  // namespace drive
