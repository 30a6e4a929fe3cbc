/*
 * Turns one line of script text into a checked Command, or into an error message that names the
 * line. parseLine cuts off the comment, splits the rest into tokens and gives them to a
 * LineParser; parseCommand picks the command by the first token and calls the parser's checkers,
 * which append to numbers and words in the order they are called. The first failure is kept, and
 * with it the half-built command is dropped. Tokens are views into the caller's text, so that text
 * must outlive the parse, while the Command owns copies of its words.
 */
#include "tools/session_io/script.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/platform/Limits.h"
#include "tools/session_io/node_fields.h"
#include "tools/session_io/printable.h"

namespace session_io {

namespace {

// Splits on spaces, tabs and '\r', so a line ending in "\r\n" leaves no '\r' on its last token.
// There is no quoting: an argument can never contain a blank.
std::vector<std::string_view> tokenize(std::string_view text) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
        // Blanks at the end of the text leave i equal to start, which must not become an empty
        // token.
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

// Ticks are counted in int, as `frames` counts them: a wait or swipe lasts at most that long.
constexpr double kMaxSeconds = double(INT_MAX / 60);
// Touches are floats in points; far outside any window, still far inside a float.
constexpr double kMaxCoordinate = 1e9;

std::string quoted(std::string_view token) { return "'" + printable(token) + "'"; }

// Shortest form that reads back as the same double, so a limit of 1e9 shows as "1e+09"; 40 bytes
// hold the longest such text.
std::string numberText(double v) {
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ec == std::errc() ? end : buf);
}

// The whole token must be a number, so "1.5s" is refused. from_chars also reads "inf" and "nan",
// which the isfinite test turns away before they reach a range check that nan would pass.
std::optional<double> toNumber(std::string_view token) {
    double v = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "3.0" is refused because reading stops at the dot; a number too big for long long is refused
// too, through ec.
std::optional<long long> toInteger(std::string_view token) {
    long long v = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    if (ec != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return v;
}

// Builds one command while checking its arguments; the first problem wins.
class LineParser {
public:
    LineParser(std::vector<std::string_view> tokens, int line) : tokens_(std::move(tokens)), line_(line) {
        cmd_.line = line;
    }

    // An error leaves the command unset, so a caller never sees one whose arguments were only
    // partly read.
    ParsedLine result() {
        ParsedLine out;
        if (!error_.empty()) {
            out.error = "line " + std::to_string(line_) + ": " + error_;
        } else {
            out.command = cmd_;
        }
        return out;
    }

    // Later messages are dropped, so a caller may run several checks in a row and still report the
    // first problem.
    void fail(const std::string& message) {
        if (error_.empty()) error_ = message;
    }

    Command& cmd() { return cmd_; }
    std::string_view name() const { return tokens_[0]; }
    // Needs at least one token, the command's name; with none the subtraction would wrap round.
    // parseLine returns early on a blank line for this reason.
    size_t argCount() const { return tokens_.size() - 1; }
    // Counts from the first word after the name and checks no bounds: the argument count must be
    // checked before.
    std::string_view arg(size_t i) const { return tokens_[i + 1]; }

    // For "tap 5" the message is "tap takes 2 argument(s), got 1". The result is also false when
    // an earlier check has failed.
    bool expectCount(size_t n) {
        if (argCount() != n) fail(printable(name()) + " takes " + std::to_string(n) + " argument(s), got " +
                                  std::to_string(argCount()));
        return error_.empty();
    }

    void number(size_t i, const char* what, double min, double max) {
        if (!error_.empty()) return;
        std::optional<double> v = toNumber(arg(i));
        if (!v) return fail(std::string(what) + " must be a number: " + quoted(arg(i)));
        // A minimum of 0 gets a plainer message than the range text: "wait -1" says that seconds
        // must not be negative.
        if (*v < 0 && min == 0) return fail(std::string(what) + " must not be negative: " + quoted(arg(i)));
        if (*v < min || *v > max)
            return fail(std::string(what) + " is out of range: " + quoted(arg(i)) + " (" + numberText(min) + " to " +
                        numberText(max) + ")");
        cmd_.numbers.push_back(*v);
    }

    void integer(size_t i, const char* what, long long min = LLONG_MIN, long long max = LLONG_MAX) {
        if (!error_.empty()) return;
        std::optional<long long> v = toInteger(arg(i));
        if (!v) return fail(std::string(what) + " must be a whole number: " + quoted(arg(i)));
        if (*v < min || *v > max)
            return fail(std::string(what) + " is out of range: " + quoted(arg(i)) + " (" + std::to_string(min) +
                        " to " + std::to_string(max) + ")");
        // Kept as a double like every other number. That is exact up to 2^53, which covers the int
        // and 32-bit seed ranges, but not the whole default range.
        cmd_.numbers.push_back(double(*v));
    }

    void word(size_t i) { cmd_.words.emplace_back(arg(i)); }

private:
    std::vector<std::string_view> tokens_;
    int line_;
    Command cmd_;
    std::string error_;
};

struct Simple {
    const char* name;
    Op op;
};

// Commands that take no argument.
constexpr Simple kBare[] = {
    {"launch", Op::Launch},         {"cancel", Op::Cancel}, {"back", Op::Back},   {"background", Op::Background},
    {"foreground", Op::Foreground}, {"scene", Op::Scene},   {"files", Op::Files},
    {"push-book", Op::PushBook},
};

// "set k int 3" gives words {"k"}, valueType Int and numbers {3}; the type word itself is not
// stored.
void parseSet(LineParser& p) {
    if (!p.expectCount(3)) return;
    p.word(0);
    std::string_view type = p.arg(1);
    if (type == "int") {
        p.cmd().valueType = ValueType::Int;
        p.integer(2, "value", INT_MIN, INT_MAX);
    } else if (type == "float" || type == "double") {
        p.cmd().valueType = type == "float" ? ValueType::Float : ValueType::Double;
        // A float holds less than a double: a value beyond it would be stored as infinity.
        p.number(2, "value", type == "float" ? -FLT_MAX : -DBL_MAX, type == "float" ? FLT_MAX : DBL_MAX);
    } else {
        p.fail("type must be int, float or double: " + quoted(type));
    }
}

void parseHost(LineParser& p) {
    if (p.argCount() < 1) return p.fail("host needs a callback name");
    std::string_view method = p.arg(0);
    for (const HostCallback& cb : hostCallbacks()) {
        if (method != cb.method) continue;
        // argCount() includes the callback's name, hence the extra one: "host AndAlertClosed 1 0"
        // has three arguments for a callback that takes two.
        if (p.argCount() != size_t(cb.argCount) + 1) {
            return p.fail(printable(method) + " takes " + std::to_string(cb.argCount) + " argument(s), got " +
                          std::to_string(p.argCount() - 1));
        }
        p.word(0);
        // The callback's name is words[0] and its arguments fill numbers from index 0.
        for (int i = 0; i < cb.argCount; ++i) p.integer(size_t(i) + 1, "argument", INT_MIN, INT_MAX);
        return;
    }
    p.fail("unknown host callback " + quoted(method));
}

void parseDump(LineParser& p) {
    if (p.argCount() < 1) return p.fail("dump needs store, tree, node, calls or sounds");
    std::string_view what = p.arg(0);
    if (what == "store") {
        p.cmd().op = Op::DumpStore;
        if (p.argCount() > 2) return p.fail("dump store takes at most a prefix");
        if (p.argCount() == 2) p.word(1);
        return;
    }
    if (what == "sounds") {
        p.cmd().op = Op::DumpSounds;
        // Filter words are taken unchecked, since soundKept treats whatever is not a kind as the
        // start of a file name.
        for (size_t i = 1; i < p.argCount(); ++i) p.word(i);
        return;
    }
    if (what == "node") {
        p.cmd().op = Op::DumpNode;
        if (p.argCount() < 2) return p.fail("dump node needs a tag");
        p.integer(1, "tag", INT_MIN, INT_MAX);
        // Fields are optional and keep the order of the script; an unknown one stops the parse
        // here, before the command can run.
        for (size_t i = 2; i < p.argCount(); ++i) {
            if (!isNodeField(p.arg(i))) return p.fail("unknown node field '" + std::string(p.arg(i)) + "'");
            p.word(i);
        }
        return;
    }
    struct {
        const char* name;
        Op op;
    } const kinds[] = {{"tree", Op::DumpTree}, {"calls", Op::DumpCalls}};
    for (const auto& k : kinds) {
        if (what != k.name) continue;
        p.cmd().op = k.op;
        if (p.argCount() != 1) p.fail(std::string("dump ") + k.name + " takes no argument");
        return;
    }
    p.fail("unknown dump " + quoted(what));
}

// The op is set before the arguments are checked, which does no harm because result() drops the
// command on an error. A new command needs its branch here, or a row in kBare when it takes no
// argument.
void parseCommand(LineParser& p) {
    std::string_view name = p.name();
    for (const Simple& s : kBare) {
        if (name != s.name) continue;
        p.cmd().op = s.op;
        p.expectCount(0);
        return;
    }
    Command& c = p.cmd();
    if (name == "set") {
        c.op = Op::Set;
        parseSet(p);
    } else if (name == "frames") {
        c.op = Op::Frames;
        if (p.expectCount(1)) p.integer(0, "frame count", 0, INT_MAX);
    } else if (name == "wait") {
        c.op = Op::Wait;
        if (p.expectCount(1)) p.number(0, "seconds", 0, kMaxSeconds);
    } else if (name == "clock") {
        c.op = Op::Clock;
        if (p.expectCount(1)) p.integer(0, "epoch", eng::kEarliestEpoch, eng::kLatestEpoch);
    } else if (name == "advance") {
        c.op = Op::Advance;
        // Negative seconds are accepted, so the clock can be asked to go back; the limits are the
        // latest epoch in either direction.
        if (p.expectCount(1)) p.number(0, "seconds", -double(eng::kLatestEpoch), double(eng::kLatestEpoch));
    } else if (name == "down" || name == "move" || name == "up" || name == "tap") {
        c.op = name == "down" ? Op::Down : name == "move" ? Op::Move : name == "up" ? Op::Up : Op::Tap;
        if (p.expectCount(2)) {
            p.number(0, "x", -kMaxCoordinate, kMaxCoordinate);
            p.number(1, "y", -kMaxCoordinate, kMaxCoordinate);
        }
    } else if (name == "swipe") {
        c.op = Op::Swipe;
        if (p.expectCount(5)) {
            const char* what[] = {"x1", "y1", "x2", "y2"};
            // The order in numbers is x1, y1, x2, y2, seconds: "swipe 10 20 300 20 0.5" gives {10,
            // 20, 300, 20, 0.5}.
            for (size_t i = 0; i < 4; ++i) p.number(i, what[i], -kMaxCoordinate, kMaxCoordinate);
            p.number(4, "seconds", 0, kMaxSeconds);
        }
    } else if (name == "seed") {
        c.op = Op::Seed;
        if (p.expectCount(1)) p.integer(0, "seed", 0, UINT32_MAX);
    } else if (name == "lang") {
        c.op = Op::Lang;
        if (p.expectCount(1)) p.word(0);
    } else if (name == "window") {
        c.op = Op::Window;
        if (p.expectCount(2)) {
            p.integer(0, "width", 1, eng::kMaxWindowPoints);
            p.integer(1, "height", 1, eng::kMaxWindowPoints);
        }
    } else if (name == "tap-tag") {
        c.op = Op::TapTag;
        if (p.expectCount(1)) p.integer(0, "tag", INT_MIN, INT_MAX);
    } else if (name == "host") {
        c.op = Op::Host;
        parseHost(p);
    } else if (name == "answer") {
        c.op = Op::Answer;
        if (p.expectCount(2)) {
            p.word(0);
            p.integer(1, "answer", INT_MIN, INT_MAX);
        }
    } else if (name == "dump") {
        parseDump(p);
    } else if (name == "screenshot") {
        c.op = Op::Screenshot;
        if (p.expectCount(1)) p.word(0);
    } else {
        p.fail("unknown command " + quoted(name));
    }
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. parseHost
// checks names and argument counts against this list.
const std::vector<HostCallback>& hostCallbacks() {
    static const std::vector<HostCallback> kCallbacks = {
        {"AndAlertClosed", 2},          {"AndTwitterNotInstall", 1},       {"AdfuriPopClosed", 0},
        {"AdfuriPopClosedEXITCancel", 0}, {"AndroidSystemExitSoundStop", 0}, {"AndroidAidOnPush", 0},
    };
    return kCallbacks;
}

// The switch has no default, so a compiler can warn when a new Op is not sorted into either group;
// the return after it gives the stricter answer for a value outside the enum.
bool needsGame(Op op) {
    switch (op) {
    case Op::Set: case Op::Launch: case Op::Clock: case Op::Advance: case Op::Answer:
    case Op::DumpStore: case Op::DumpSounds: case Op::Scene: case Op::Files:
    case Op::Seed: case Op::Lang: case Op::Window:
        return false;
    case Op::Frames: case Op::Wait: case Op::Down: case Op::Move: case Op::Up: case Op::Cancel:
    case Op::Tap: case Op::Swipe: case Op::TapTag: case Op::Back: case Op::Background:
    case Op::Foreground: case Op::Host: case Op::DumpTree: case Op::DumpNode: case Op::DumpCalls: case Op::PushBook:
    case Op::Screenshot:
        return true;
    }
    return true;
}

// needsGame is false for these three as well, so a caller has to ask both questions.
bool beforeLaunchOnly(Op op) { return op == Op::Seed || op == Op::Lang || op == Op::Window; }

LineRead readScriptLine(std::istream& in, std::string& text) {
    text.clear();
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c == '\n') return LineRead::Line;
        // Tested before appending, so a line of exactly kMaxLineBytes still passes. On TooLong the
        // rest of the line stays in the stream, and the next call would start in its middle.
        if (text.size() == kMaxLineBytes) return LineRead::TooLong;
        text += char(c);
    }
    // A last line without '\n' still counts as a line. A blank line has already returned Line
    // above, with empty text.
    return text.empty() ? LineRead::End : LineRead::Line;
}

ParsedLine parseLine(std::string_view text, int lineNumber) {
    // The first '#' cuts the line even inside a word: "lang ja#x" reads as "lang ja". No argument
    // can hold one.
    if (size_t hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
    std::vector<std::string_view> tokens = tokenize(text);
    // Neither command nor error: ok() is true, so callers must test command before using it.
    if (tokens.empty()) return {};
    LineParser parser(std::move(tokens), lineNumber);
    parseCommand(parser);
    return parser.result();
}

}  // namespace session_io
