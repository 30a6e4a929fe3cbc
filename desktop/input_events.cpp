/*
 * Turns a script into a list of input commands, each stamped with the step it belongs to. One pass
 * keeps a running step count in lastFrame: time lines advance it, input lines copy it. The first
 * bad line stops the pass, and commands read before it stay in the result, so error has to be
 * checked first.
 */
#include "desktop/input_events.h"

#include <cmath>

namespace desktop {

namespace {

using session_io::LineRead;

bool isInput(session_io::Op op) {
    using session_io::Op;
    switch (op) {
    case Op::Down: case Op::Move: case Op::Up: case Op::Tap: case Op::Back:
    case Op::Background: case Op::Foreground: case Op::Host: case Op::Advance:
        return true;
    default: return false;
    }
}

}  // namespace

InputEvents readInputEvents(std::istream& in) {
    InputEvents out;
    std::string text;
    int number = 0;
    for (LineRead read; (read = session_io::readScriptLine(in, text)) != LineRead::End;) {
        ++number;
        if (read == LineRead::TooLong) {
            out.error = "line " + std::to_string(number) + ": too long";
            return out;
        }
        session_io::ParsedLine line = session_io::parseLine(text, number);
        if (!line.ok()) {
            out.error = line.error;
            return out;
        }
        if (!line.command) continue;
        const session_io::Command& c = *line.command;
        // From the starting step 1, `frames 30` then `tap` puts the tap at 31; a following `wait
        // 0.5` adds 30 more, ending at 61.
        if (c.op == session_io::Op::Frames) out.lastFrame += (long long)c.numbers[0];
        else if (c.op == session_io::Op::Wait) out.lastFrame += std::llround(c.numbers[0] * 60);
        else if (isInput(c.op)) out.commands.push_back({out.lastFrame, c});
        else {
            out.error = "line " + std::to_string(number) + ": not an input line (frames, wait, down, move, up, tap, "
                        "back, background, advance, foreground, host)";
            return out;
        }
    }
    return out;
}

}  // namespace desktop
