#include "desktop/input_events.h"

#include <cmath>

namespace desktop {

namespace {

bool isInput(drive::Op op) {
    using drive::Op;
    switch (op) {
    case Op::Down: case Op::Move: case Op::Up: case Op::Tap: case Op::Back:
    case Op::Background: case Op::Foreground: case Op::Host:
        return true;
    default: return false;
    }
}

}  // namespace

InputEvents readInputEvents(std::istream& in) {
    InputEvents out;
    std::string text;
    int number = 0;
    for (drive::LineRead read; (read = drive::readScriptLine(in, text)) != drive::LineRead::End;) {
        ++number;
        if (read == drive::LineRead::TooLong) {
            out.error = "line " + std::to_string(number) + ": too long";
            return out;
        }
        drive::ParsedLine line = drive::parseLine(text, number);
        if (!line.ok()) {
            out.error = line.error;
            return out;
        }
        if (!line.command) continue;
        const drive::Command& c = *line.command;
        if (c.op == drive::Op::Frames) out.lastFrame += (long long)c.numbers[0];
        else if (c.op == drive::Op::Wait) out.lastFrame += std::llround(c.numbers[0] * 60);
        else if (isInput(c.op)) out.commands.push_back({out.lastFrame, c});
        else {
            out.error = "line " + std::to_string(number) + ": not an input line (frames, wait, down, move, up, tap, "
                        "back, background, foreground, host)";
            return out;
        }
    }
    return out;
}

}  // namespace desktop
