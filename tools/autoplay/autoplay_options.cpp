/*
 * Turns an argument list into one ParsedOptions holding settings, a help request or an error text.
 * parseOptions walks the arguments once: options that belong to the driver are set aside in
 * driveArgs, the rest are read on the spot by small readers of minutes, seed lists and seed
 * ranges. Rules between options are checked only after that walk, so the order on the command line
 * does not matter to them. The driver's parser runs last, and its result replaces the whole drive
 * part, after which this tool's own program name and render default are put back.
 */
#include "tools/autoplay/autoplay_options.h"

#include <algorithm>
#include <cmath>

#include "tools/session_io/command_line.h"
#include "tools/session_io/printable.h"

namespace autoplay {

namespace {

using session_io::parseNumber;
using session_io::printable;

// Minutes of game time: at most a year, so that no run asks for more than the game's clocks hold.
constexpr double kMaxMinutes = 366.0 * 24 * 60;

// The limit comes to 366 * 24 * 60 = 527040 minutes. Zero passes here because it is a fair value
// for --away; parseOptions refuses it for --session later.
bool minutes(const std::string& text, double& out) {
    return parseNumber(text, out) && std::isfinite(out) && out >= 0 && out <= kMaxMinutes;
}

// "1,2,3": at most 16 seeds, each a whole run.
bool seedList(const std::string& text, std::vector<unsigned>& out) {
    // Clearing first means a repeated --compare-seeds replaces the earlier list instead of adding
    // to it.
    out.clear();
    size_t start = 0;
    // The test is <= so that a text ending in a comma still yields a last, empty piece for
    // parseNumber to judge, rather than having it silently dropped.
    while (start <= text.size()) {
        // Without a further comma, find gives npos and min turns it into the text's end. For
        // "7,12" the commas are 1 and then 4, the pieces "7" and "12", and start ends at 5, past
        // the size of 4.
        const size_t comma = std::min(text.find(',', start), text.size());
        unsigned seed = 0;
        // The size is tested before the push, so 16 seeds pass and a seventeenth fails the whole
        // list. Repeated seeds are kept.
        if (!parseNumber(text.substr(start, comma - start), seed) || out.size() == 16) return false;
        out.push_back(seed);
        start = comma + 1;
    }
    return !out.empty();
}

// "A-B" (A <= B, at most kMaxLabSeeds seeds) or one seed "A".
bool seedRange(const std::string& text, unsigned& first, unsigned& last) {
    // The first dash splits the text, so a leading minus sign is taken as the separator and leaves
    // an empty first number.
    const size_t dash = text.find('-');
    if (dash == std::string::npos) {
        if (!parseNumber(text, first)) return false;
        last = first;
        return true;
    }
    // The order matters: first <= last has to hold before the unsigned subtraction, which would
    // otherwise wrap. The difference is one less than the number of seeds, hence the strict <:
    // 0-9999 differs by 9999 and is exactly 10000 seeds.
    return parseNumber(text.substr(0, dash), first) && parseNumber(text.substr(dash + 1), last) && first <= last &&
           last - first < kMaxLabSeeds;
}

}  // namespace

const char* usage() {
    return "usage: kelpo-autoplay [--store FILE] [--seed N] [--clock EPOCH] [--lang CODE] [--content DIR|FILE.zip]\n"
           "                      [--width W --height H] [--render none|offscreen] [--no-jvm]\n"
           "                      [--policy alternate|speed|rarity]\n"
           "                      [--session MIN --away MIN] [--until level N|creatures N|complete|minutes N]\n"
           "                      [--tweet] [--chart FILE] [--screenshots DIR]\n"
           "                      [--compare | --compare-seeds N,N,... | --seeds A-B] [--jobs N]\n"
           "                      [--tables FILE | --compare-tables A.tsv B.tsv] [--print-tables]\n"
           "  plays the game headless like a diligent player; one JSON line of the run on standard output\n"
           "  --seeds A-B: the balance lab, one game per seed, N processes at once (default: every\n"
           "  usable processor); the last line of standard output is the spread of the games, and\n"
           "  --chart draws it\n"
           "  --tables FILE: the balance tables the title writes, from a tab-separated file in the shape\n"
           "  --print-tables writes; --compare-tables plays two such files over the same --seeds\n";
}

// With a default clock of 1000 and a store last played at 5000 the run starts at 5000; with
// --clock 1000 it starts at 1000.
long long startClock(const Options& options, long long latestStored) {
    return options.clockGiven ? options.drive.clock : std::max(options.drive.clock, latestStored);
}

// Gives back the same words that --policy accepts. Alternate leaves the switch and shares the
// final return with any value outside the enum.
const char* policyName(Policy p) {
    switch (p) {
    case Policy::Speed: return "speed";
    case Policy::Rarity: return "rarity";
    case Policy::Alternate: break;
    }
    return "alternate";
}

// Writes a goal in the form --until takes, such as "level 5"; for Complete the value is ignored.
std::string goalText(const Goal& g) {
    switch (g.kind) {
    case Goal::Level: return "level " + std::to_string(g.value);
    case Goal::Creatures: return "creatures " + std::to_string(g.value);
    case Goal::Minutes: return "minutes " + std::to_string(g.value);
    case Goal::Complete: break;
    }
    return "complete";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    Options& o = out.options;
    o.drive.render = drive::RenderMode::None;  // no pixels unless asked
    std::vector<std::string> driveArgs;
    bool sessionGiven = false, awayGiven = false;
    // Returns a copy of out as it stands, so options read before the failure are still filled in;
    // a caller has to look at error before using them.
    auto fail = [&](std::string message) {
        out.error = std::move(message);
        return out;
    };
    // Moves i onto the value it returns, so the loop's own ++i then steps past it; on null i stays
    // put. The pointer leads into args, so it remains good after further calls.
    auto value = [&](size_t& i) -> const std::string* {
        if (!session_io::isValueAt(args, i + 1)) return nullptr;
        return &args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Ends the reading at once: later arguments are not looked at and the checks after the
        // loop do not run.
        if (a == "--help" || a == "-h") {
            out.help = true;
            return out;
        }
        if (a == "--no-jvm") { driveArgs.push_back(a); continue; }
        if (a == "--tweet") { o.tweet = true; continue; }
        if (a == "--compare") { o.compare = true; continue; }
        if (a == "--print-tables") { o.printTables = true; continue; }
        if (drive::takesValue(a)) {  // passed on to the driver's reading unchanged
            const std::string* v = value(i);
            if (!v) return fail(a + " needs a value");
            if (a == "--render" && *v == "software") return fail("bad value for --render: 'software' (none or offscreen)");
            // Remembered apart from the clock itself, since startClock must tell a chosen time
            // from the default one.
            if (a == "--clock") o.clockGiven = true;
            driveArgs.push_back(a);
            driveArgs.push_back(*v);
            continue;
        }
        // The value is taken before the option is known. Options without a value must therefore be
        // handled above this line, or they would swallow the argument after them.
        const std::string* v = value(i);
        if (a == "--policy") {
            if (!v) return fail("--policy needs a value");
            if (*v == "alternate") o.policy = Policy::Alternate;
            else if (*v == "speed") o.policy = Policy::Speed;
            else if (*v == "rarity") o.policy = Policy::Rarity;
            else return fail("bad value for --policy: '" + printable(*v) + "' (alternate, speed or rarity)");
        } else if (a == "--session" || a == "--away") {
            if (!v) return fail(a + " needs a value");
            // Binds to the field that belongs to the option, so one branch serves both; the flag
            // is chosen the same way below.
            double& m = a == "--session" ? o.sessionMinutes : o.awayMinutes;
            if (!minutes(*v, m)) return fail("bad value for " + a + ": '" + printable(*v) + "' (minutes)");
            (a == "--session" ? sessionGiven : awayGiven) = true;
        } else if (a == "--until") {
            if (!v) return fail("--until needs a value");
            if (*v == "complete") {
                o.until = {Goal::Complete, 0};
                continue;
            }
            // The word, the goal it sets and the inclusive range of its number. The upper bound
            // for minutes is kMaxMinutes as an int, 527040.
            const struct {
                const char* word;
                Goal::Kind kind;
                int min, max;
            } kinds[] = {{"level", Goal::Level, 2, 9}, {"creatures", Goal::Creatures, 1, 31},
                         {"minutes", Goal::Minutes, 1, int(kMaxMinutes)}};
            bool known = false;
            for (const auto& k : kinds) {
                if (*v != k.word) continue;
                known = true;
                // A second value for the same option: for "--until level 5", v is "level", n is
                // "5" and i ends on the "5".
                const std::string* n = value(i);
                int count = 0;
                if (!n) return fail(std::string("--until ") + k.word + " needs a number");
                if (!parseNumber(*n, count) || count < k.min || count > k.max)
                    return fail(std::string("bad value for --until ") + k.word + ": '" + printable(*n) + "' (" +
                                std::to_string(k.min) + " to " + std::to_string(k.max) + ")");
                o.until = {k.kind, count};
            }
            if (!known)
                return fail("bad value for --until: '" + printable(*v) + "' (level N, creatures N, complete or minutes N)");
        } else if (a == "--compare-seeds") {
            if (!v) return fail("--compare-seeds needs a value");
            if (!seedList(*v, o.compareSeeds))
                return fail("bad value for --compare-seeds: '" + printable(*v) + "' (seeds separated by commas)");
        } else if (a == "--seeds") {
            if (!v) return fail("--seeds needs a value");
            if (!seedRange(*v, o.firstSeed, o.lastSeed))
                return fail("bad value for --seeds: '" + printable(*v) + "' (A-B, A <= B, at most " +
                            std::to_string(kMaxLabSeeds) + " seeds)");
            // Set only once the range has been read, so lab being true implies firstSeed <=
            // lastSeed and seedCount() cannot overflow.
            o.lab = true;
        } else if (a == "--jobs") {
            if (!v) return fail("--jobs needs a value");
            // Zero is refused here, which keeps 0 free to mean "not given" in the check on --jobs
            // after the loop.
            if (!parseNumber(*v, o.jobs) || o.jobs < 1 || o.jobs > kMaxJobs)
                return fail("bad value for --jobs: '" + printable(*v) + "' (1 to " + std::to_string(kMaxJobs) + ")");
        } else if (a == "--tables") {
            if (!v) return fail("--tables needs a value");
            o.tablesFile = *v;
        } else if (a == "--compare-tables") {
            // The second file is asked for only when the first was there, so one message covers
            // either being absent.
            const std::string* b = v ? value(i) : nullptr;
            if (!b) return fail("--compare-tables needs two files");
            o.compareTablesA = *v;
            o.compareTablesB = *b;
        } else if (a == "--chart") {
            if (!v) return fail("--chart needs a value");
            o.chart = *v;
        } else if (a == "--screenshots") {
            if (!v) return fail("--screenshots needs a value");
            o.screenshots = *v;
        } else {
            return fail("unknown option " + printable(a));
        }
    }
    if (o.compare && !o.compareSeeds.empty()) return fail("--compare and --compare-seeds go apart: policies or seeds");
    if (o.lab && (o.compare || !o.compareSeeds.empty())) return fail("--seeds goes apart from --compare and --compare-seeds");
    if (o.comparingTables() && !o.lab) return fail("--compare-tables needs --seeds A-B (both tables play the same seeds)");
    if (o.comparingTables() && !o.tablesFile.empty()) return fail("--tables and --compare-tables go apart: one set or two");
    // Looks in the arguments set aside for the driver, because its parsed options alone cannot
    // show whether a value was given or is a default.
    const auto given = [&driveArgs](const char* option) {
        return std::find(driveArgs.begin(), driveArgs.end(), option) != driveArgs.end();
    };
    if (o.lab && given("--seed")) return fail("--seed and --seeds go apart: one game or one per seed");
    if (o.lab && given("--store")) return fail("--seeds plays every game on a store of its own: --store goes with one game");
    if (o.jobs && !o.lab && !o.compare && o.compareSeeds.empty())
        return fail("--jobs goes with --seeds, --compare or --compare-seeds");
    // The flags are compared and not the minutes, since "--away 0" is a valid choice that looks
    // the same as the default.
    if (sessionGiven != awayGiven) return fail("--session and --away go together");
    if (sessionGiven && o.sessionMinutes <= 0) return fail("bad value for --session: a session lasts more than 0 minutes");
    drive::ParsedOptions d = drive::parseOptions(driveArgs);
    if (!d.error.empty()) return fail(d.error);
    // The driver's own default is offscreen; here it is none unless asked.
    const bool renderGiven = given("--render");
    // This overwrites every drive setting, including the render mode chosen at the top, so the
    // program name and the default of no rendering have to follow it.
    o.drive = d.options;
    o.drive.program = "kelpo-autoplay";
    if (!renderGiven) o.drive.render = drive::RenderMode::None;
    // Has to come after the render mode is settled: --screenshots without any --render ends here
    // as well, because the mode is then None.
    if (!o.screenshots.empty() && o.drive.render != drive::RenderMode::Offscreen)
        return fail("--screenshots needs --render offscreen (there are no pixels to save otherwise)");
    return out;
}

}  // namespace autoplay
