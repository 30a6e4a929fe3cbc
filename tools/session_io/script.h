// The driver's script language: one command a line, '#' starts a comment. The desktop program
// records its sessions in it and plays its input lines back. Parsing is pure so that every
// malformed kind can be tested without running the game.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace session_io {

enum class Op {
    Set, Launch, Frames, Wait, Clock, Advance,
    Down, Move, Up, Cancel, Tap, Swipe, TapTag,
    Back, Background, Foreground, Host, Answer,
    DumpStore, DumpTree, DumpNode, DumpCalls, DumpSounds, Scene, Screenshot, Files,
    Seed, Lang, Window,
    PushBook,  // test hook: the picture book over the running scene, as the aquarium opens it
};

enum class ValueType { Int, Float, Double };

struct Command {
    Op op = Op::Launch;
    int line = 0;
    std::vector<double> numbers;     // numeric arguments in script order
    std::vector<std::string> words;  // key, method, prefix, file name, node fields or sound filters
    ValueType valueType = ValueType::Int;  // `set` only
};

// A parsed line: a command, nothing (blank or comment), or an error that names the line.
struct ParsedLine {
    std::optional<Command> command;
    std::string error;
    bool ok() const { return error.empty(); }
};

ParsedLine parseLine(std::string_view text, int lineNumber);

// One line of a script without its '\n'. A line longer than kMaxLineBytes is a mistake (no
// command needs more); it is not read further, so a runaway input never fills memory.
constexpr std::size_t kMaxLineBytes = 1 << 20;
enum class LineRead { Line, End, TooLong };
LineRead readScriptLine(std::istream& in, std::string& text);

// Commands that act on the running game (ticks, input, lifecycle, host callbacks, the tree, the
// host's calls, pixels): before `launch` they are a mistake in the script. The store, the clock,
// host answers, sounds, `scene` and `files` may be used before.
bool needsGame(Op op);

// What a run starts with (the random seed, the device language, the window size), as the
// command line gives it: only before `launch`, so that a recorded session carries its own start.
bool beforeLaunchOnly(Op op);

// The host callbacks a script may send and how many integer arguments each takes.
struct HostCallback {
    const char* method;
    int argCount;
};
const std::vector<HostCallback>& hostCallbacks();

}  // namespace session_io
