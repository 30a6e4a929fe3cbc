// The driver's script language: one command a line, '#' starts a comment. Parsing is pure so
// that every malformed kind can be tested without running the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

enum class Op {
    Set, Launch, Frames, Wait, Clock, Advance,
    Down, Move, Up, Cancel, Tap, Swipe, TapTag,
    Back, Background, Foreground, Host, Answer,
    DumpStore, DumpTree, DumpCalls, DumpSounds, Scene, Screenshot, Files,
    PushBook,  // test hook: the picture book over the running scene, as the aquarium opens it
};

enum class ValueType { Int, Float, Double };

struct Command {
    Op op = Op::Launch;
    int line = 0;
    std::vector<double> numbers;     // numeric arguments in script order
    std::vector<std::string> words;  // key, method, prefix or file name
    ValueType valueType = ValueType::Int;  // `set` only
};

// A parsed line: a command, nothing (blank or comment), or an error that names the line.
struct ParsedLine {
    std::optional<Command> command;
    std::string error;
    bool ok() const { return error.empty(); }
};

ParsedLine parseLine(std::string_view text, int lineNumber);

// The host callbacks a script may send and how many integer arguments each takes.
struct HostCallback {
    const char* method;
    int argCount;
};
const std::vector<HostCallback>& hostCallbacks();

}  // namespace drive
