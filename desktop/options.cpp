/*
 * Turns the command line into an Options value or a single error message. parseCommandLine walks
 * the arguments and calls readOwnOption for the options that belong to this program alone; the
 * others, such as --width, are left to it. Checks that need several options at once run only after
 * the walk, so the order in which the player types them does not matter. The default length of an
 * offscreen run is settled last, from the screenshots collected on the way.
 */
#include "desktop/options.h"

#include <algorithm>
#include <cmath>

#include "tools/session_io/printable.h"
#include "tools/session_io/shared_options.h"

namespace desktop {

namespace {

using session_io::badValue;
using session_io::isOneOf;
using session_io::isValueAt;
using session_io::needsValue;
using session_io::parseNumber;
using session_io::printable;
using session_io::unknownOption;

constexpr float kMaxScale = 8;

// Has to agree with the branches in readOwnOption: a name missing here is reported as unknown, and
// one listed without a branch would be accepted with its value dropped.
bool takesValue(const std::string& option) {
    return isOneOf(option,
                   {"--scale", "--frames", "--screenshot", "--screenshot-at", "--record", "--events"});
}

}  // namespace

const char* usage() {
    return "usage: kelpo [options]\n"
           "  --width W --height H    window in points (default 640 x 1136); wider than tall is refused\n"
           "  --scale S               window pixels per point (default: the largest up to 1 that fits)\n"
           "  --lang CODE             device language (ja, en, zh, ...), read only on an empty store\n"
           "  --store FILE            the stored game (default ~/.local/share/kelpo/UserDefault.sqlite)\n"
           "  --new-game              start on an empty store; the old one is moved aside, never deleted\n"
           "  --content DIR|FILE.zip  the real pictures, sounds and fonts, a folder or one zip archive\n"
           "                          (default: the build's placeholders)\n"
           "  --open-urls             open the http(s) addresses the game asks for with xdg-open\n"
           "  --no-jvm                no Java host: host calls are skipped, advertisements close at once\n"
           "  --log-sounds            print every sound the game plays on standard output\n"
           "  --offscreen             no window: run the frames back to back (default 60)\n"
           "  --frames N              end the run after N frames\n"
           "  --screenshot FILE       write the last frame as a PNG\n"
           "  --screenshot-at N FILE  write frame N (counted from 1) as a PNG; may be repeated\n"
           "  --record SCRIPT         write what the player does as a kelpo-drive script\n"
           "  --seed N                a seeded random source (--record draws one)\n"
           "  --clock EPOCH           a wall clock from EPOCH that moves one frame a tick\n"
           "  --events SCRIPT         play a kelpo-drive script's input lines into the window\n"
           "  --help                  this text\n"
           "mouse = finger, Escape = back key, minimise/restore = background/foreground\n";
}

namespace {

// The desktop program's own options; "" or the error.
std::string readOwnOption(const std::vector<std::string>& args, size_t& i, Options& o) {
    // i comes in on the option and is left on the last argument used: unmoved for a flag, one
    // further for a value, two for --screenshot-at.
    const std::string& a = args[i];
    if (a == "--offscreen") { o.offscreen = true; return {}; }
    if (a == "--open-urls") { o.openUrls = true; return {}; }
    if (a == "--no-jvm") { o.noJvm = true; return {}; }
    if (a == "--log-sounds") { o.logSounds = true; return {}; }
    if (a == "--new-game") { o.newGame = true; return {}; }
    if (a.rfind("--", 0) != 0) return "unexpected argument '" + printable(a) + "'";
    // Asked before looking for a value, so a misspelled option is called unknown rather than told
    // that it needs one.
    if (!takesValue(a)) return unknownOption(a);
    if (a == "--screenshot-at" && !(isValueAt(args, i + 1) && isValueAt(args, i + 2)))
        return a + " needs a frame number and a file";
    if (!isValueAt(args, i + 1)) return needsValue(a);
    const std::string& v = args[++i];
    // This start value is the whole check for the file options, which refuse an empty name; the
    // numeric branches overwrite it with their own range test.
    bool good = !v.empty();
    if (a == "--scale") {
        good = parseNumber(v, o.scale) && std::isfinite(o.scale) && o.scale > 0 && o.scale <= kMaxScale;
    } else if (a == "--frames") {
        good = parseNumber(v, o.frames) && o.frames > 0;
    } else if (a == "--record") {
        o.record = v;
    } else if (a == "--events") {
        o.events = v;
    } else if (a == "--screenshot") {
        // Frame 0 stands for the last frame, whichever that turns out to be; numbered shots start
        // at 1, so the two cannot clash.
        o.screenshots.push_back({0, v});
    } else if (a == "--screenshot-at") {
        Screenshot shot;
        // i is on the frame number here and the file is one further: for `--screenshot-at 30
        // a.png`, v is "30" and args[i + 1] is "a.png". The check above has already made sure that
        // both are there.
        good = parseNumber(v, shot.frame) && shot.frame > 0 && !args[i + 1].empty();
        shot.file = args[++i];
        if (good) o.screenshots.push_back(shot);
    }
    return good ? "" : badValue(a, v);
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions out = session_io::parseCommandLine<Options>(args, readOwnOption);
    // Help or an earlier error wins over the combined checks below, which would otherwise judge
    // half-read options.
    if (out.help || !out.error.empty()) return out;
    Options& o = out.options;
    // The game lays itself out for a phone held upright; wider than tall it would be stretched
    // (the logo cut off, the aquarium a strip), so such a window is refused rather than letterboxed.
    if (o.width > o.height)
        return out.fail("the game is portrait: a window of " + std::to_string(o.width) + " x " + std::to_string(o.height) +
                        " points is wider than it is tall (try --width " + std::to_string(o.height) + " --height " +
                        std::to_string(o.width) + ")");
    // Stays 0 when there are no numbered shots, since --screenshot counts as frame 0 and so never
    // conflicts with --frames.
    long long lastShot = 0;
    for (const Screenshot& shot : o.screenshots) lastShot = std::max(lastShot, shot.frame);
    // frames is 0 when no limit was given, and then there is nothing to compare. With --frames 50,
    // shots at 30 and 80 fail because of the 80; a shot at 50 itself is fine.
    if (o.frames > 0 && lastShot > o.frames)
        return out.fail("--screenshot-at " + std::to_string(lastShot) + " is after the last frame (--frames " +
                    std::to_string(o.frames) + ")");
    // Offscreen, the run lasts one second or until its last screenshot (with --events: until the
    // last event or screenshot, counted once the events are read).
    if (o.offscreen && o.frames == 0 && o.events.empty()) o.frames = std::max(60LL, lastShot);
    return out;
}

}  // namespace desktop
