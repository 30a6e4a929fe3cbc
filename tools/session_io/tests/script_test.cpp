/*
 * Checks how lines of a session script are read, parsed and classified. parseLine turns one line
 * and its number into a command, an error or neither, and most tests run a table of lines through
 * it and compare the result. readScriptLine is checked on its own: it takes lines of bounded
 * length from a stream and leaves a trailing carriage return in place, which parseLine ignores.
 * needsGame is asked last, with the op of a parsed command. No command is carried out, so the
 * tests share no state.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/session_io/script.h"

namespace {

using session_io::Op;
using session_io::parseLine;

// The third outcome besides a command and an error: ok() is true and command is empty, so a caller
// has to test command before using it. The lone carriage return is what an empty line of a CRLF
// file looks like once it is cut at the newline.
TEST(DriveScript, BlankAndCommentLinesGiveNothing) {
    for (const char* text : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
        session_io::ParsedLine p = parseLine(text, 1);
        EXPECT_TRUE(p.ok()) << text;
        EXPECT_FALSE(p.command) << text;
    }
}

// One line and the command expected from it. Arguments are sorted by kind and keep their order
// only within it: host AndAlertClosed 2 1 gives words {AndAlertClosed} and numbers {2, 1}. The
// type word of set appears in neither list and has a test of its own.
struct GoodCase {
    const char* text;
    Op op;
    std::vector<double> numbers;
    std::vector<std::string> words;
};

TEST(DriveScript, GoodLines) {
    // A second word can be part of the command: dump store SYS_ becomes DumpStore with the single
    // word SYS_. The numbers are compared exactly, which works because the values here are all
    // representable as doubles.
    const GoodCase cases[] = {
        {"launch", Op::Launch, {}, {}},
        {"set push_local_time int -1", Op::Set, {-1}, {"push_local_time"}},
        {"set UDEF_SAVE_X_00 float 12.5", Op::Set, {12.5}, {"UDEF_SAVE_X_00"}},
        {"set totalgameTime double 1e3", Op::Set, {1000}, {"totalgameTime"}},
        {"frames 0", Op::Frames, {0}, {}},
        {"frames 120   # two seconds", Op::Frames, {120}, {}},
        {"wait 0.5", Op::Wait, {0.5}, {}},
        {"clock 1767225600", Op::Clock, {1767225600}, {}},
        {"advance -30", Op::Advance, {-30}, {}},
        {"  down 10 20.5", Op::Down, {10, 20.5}, {}},
        {"move 0 0", Op::Move, {0, 0}, {}},
        {"up 1 2", Op::Up, {1, 2}, {}},
        {"cancel", Op::Cancel, {}, {}},
        {"tap 320\t568", Op::Tap, {320, 568}, {}},
        {"swipe 0 0 100 200 0.25", Op::Swipe, {0, 0, 100, 200, 0.25}, {}},
        {"tap-tag -7", Op::TapTag, {-7}, {}},
        {"back", Op::Back, {}, {}},
        {"background", Op::Background, {}, {}},
        {"foreground", Op::Foreground, {}, {}},
        {"host AndAlertClosed 2 1", Op::Host, {2, 1}, {"AndAlertClosed"}},
        {"host AndTwitterNotInstall 0", Op::Host, {0}, {"AndTwitterNotInstall"}},
        {"host AdfuriPopClosedEXITCancel", Op::Host, {}, {"AdfuriPopClosedEXITCancel"}},
        {"answer SearchYTIntent_GO -1", Op::Answer, {-1}, {"SearchYTIntent_GO"}},
        {"dump store", Op::DumpStore, {}, {}},
        {"dump store SYS_", Op::DumpStore, {}, {"SYS_"}},
        {"dump tree", Op::DumpTree, {}, {}},
        {"dump node 300", Op::DumpNode, {300}, {}},
        {"dump node -1 texture opacity children", Op::DumpNode, {-1}, {"texture", "opacity", "children"}},
        {"dump calls", Op::DumpCalls, {}, {}},
        {"dump sounds", Op::DumpSounds, {}, {}},
        {"dump sounds effect levelup", Op::DumpSounds, {}, {"effect", "levelup"}},
        {"scene", Op::Scene, {}, {}},
        {"screenshot out/title.png", Op::Screenshot, {}, {"out/title.png"}},
        {"files", Op::Files, {}, {}},
        {"seed 4294967295", Op::Seed, {4294967295.0}, {}},
        {"lang ja", Op::Lang, {}, {"ja"}},
        {"window 768 1024", Op::Window, {768, 1024}, {}},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.text);
        session_io::ParsedLine p = parseLine(c.text, 4);
        // Fatal, because the checks below dereference command; the first bad row therefore ends
        // the test and later rows are not tried.
        ASSERT_TRUE(p.ok()) << p.error;
        ASSERT_TRUE(p.command);
        EXPECT_EQ(p.command->op, c.op);
        EXPECT_EQ(p.command->line, 4);
        EXPECT_EQ(p.command->numbers, c.numbers);
        EXPECT_EQ(p.command->words, c.words);
    }
}

TEST(DriveScript, SetKeepsTheValueType) {
    EXPECT_EQ(parseLine("set k int 3", 1).command->valueType, session_io::ValueType::Int);
    EXPECT_EQ(parseLine("set k float 3", 1).command->valueType, session_io::ValueType::Float);
    EXPECT_EQ(parseLine("set k double 3", 1).command->valueType, session_io::ValueType::Double);
}

struct BadCase {
    const char* text;
    const char* mentions;  // part of the message
};

TEST(DriveScript, MalformedLinesNameTheLineAndTheProblem) {
    // 1e300 is a valid double, so set k float 1e300 fails on range, while 1e400 overflows a double
    // and is reported as not a number. The argument count for host depends on the callback:
    // AndAlertClosed takes 2, AdfuriPopClosed 0.
    const BadCase cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"launch now", "takes 0"},
        {"frames", "takes 1"},
        {"frames -1", "out of range"},
        {"frames 1.5", "whole number"},
        {"frames ten", "whole number"},
        {"wait -1", "not be negative"},
        {"wait nan", "number"},
        {"wait inf", "number"},
        {"clock 17.5", "whole number"},
        {"tap 1", "takes 2"},
        {"tap 1 y", "must be a number: 'y'"},
        {"down 1 2 3", "takes 2"},
        {"swipe 0 0 1 1", "takes 5"},
        {"swipe 0 0 1 1 -2", "not be negative"},
        {"tap-tag 1.5", "whole number"},
        {"set k", "takes 3"},
        {"set k string 1", "int, float or double"},
        {"set k int 1.5", "whole number"},
        {"set k int 4294967296", "out of range"},
        {"set k float x", "must be a number"},
        {"host", "needs a callback name"},
        {"host NoSuchCallback", "unknown host callback 'NoSuchCallback'"},
        {"host AndAlertClosed 2", "takes 2"},
        {"host AndAlertClosed 2 x", "whole number"},
        {"host AdfuriPopClosed 1", "takes 0"},
        {"answer SearchYTIntent_GO", "takes 2"},
        {"answer SearchYTIntent_GO yes", "whole number"},
        {"dump", "needs store"},
        {"dump everything", "unknown dump"},
        {"dump tree 1", "takes no argument"},
        {"dump node", "needs a tag"},
        {"dump node top", "tag must be a whole number"},
        {"dump node 300 colour", "unknown node field 'colour'"},
        {"dump store A B", "at most a prefix"},
        {"screenshot", "takes 1"},
        // Values the game's clock, tick counter or a float cannot hold.
        {"wait 1e300", "seconds is out of range: '1e300'"},
        {"swipe 0 0 1 1 1e300", "seconds is out of range"},
        {"clock 9223372036854775807", "epoch is out of range"},
        {"clock -9223372036854775808", "epoch is out of range"},
        {"clock 253402300800", "epoch is out of range"},
        {"clock -1", "epoch is out of range"},
        {"advance 1e300", "seconds is out of range"},
        {"advance -1e300", "seconds is out of range"},
        {"set k float 1e300", "value is out of range"},
        {"set k float -3.5e38", "value is out of range"},
        {"set k float inf", "must be a number"},
        {"set k double 1e400", "must be a number"},
        {"tap 1e300 0", "x is out of range"},
        {"seed -1", "seed is out of range"},
        {"seed 4294967296", "seed is out of range"},
        {"lang", "takes 1"},
        {"window 640", "takes 2"},
        {"window 0 1136", "width is out of range"},
        {"window 640 16385", "height is out of range"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.text);
        session_io::ParsedLine p = parseLine(c.text, 17);
        EXPECT_FALSE(p.ok());
        EXPECT_FALSE(p.command);
        // rfind with position 0 can match only at the start, so the message has to begin with the
        // line number, not merely contain it.
        EXPECT_EQ(p.error.rfind("line 17: ", 0), 0u) << p.error;
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
    }
}

// Counterparts of the out-of-range rows above: clock 253402300799 is accepted where 253402300800
// is refused, and a float takes 3.4e38 but not -3.5e38, as its largest finite value is about
// 3.403e38.
TEST(DriveScript, LimitsThemselvesAreAccepted) {
    for (const char* text : {"wait 35791394", "clock 0", "clock 253402300799", "advance -253402300799",
                             "set k float 3.4e38", "set k double 1e300", "tap -1e9 1e9"}) {
        session_io::ParsedLine p = parseLine(text, 1);
        EXPECT_TRUE(p.ok()) << text << ": " << p.error;
    }
}

TEST(DriveScript, EchoedTokensAreBoundedAndShowControlBytes) {
    // 4 bytes of jump and 1048576 of x make the 1048580 in the message: the size told is that of
    // the whole token, not of the part shown.
    const std::string huge = "jump" + std::string(1 << 20, 'x');
    const std::string error = parseLine(huge, 3).error;
    EXPECT_LT(error.size(), 200u) << error.substr(0, 300);
    EXPECT_NE(error.find("(1048580 bytes)"), std::string::npos) << error;

    // Printed raw, ESC [2J would clear a terminal that shows the error. 0x7F lies above the
    // printable ASCII characters, so a check for bytes below the space alone would miss it.
    EXPECT_EQ(parseLine("tap 1 \x1b[2J", 3).error, "line 3: y must be a number: '\\x1B[2J'");
    EXPECT_EQ(parseLine("set k string\x7f 1", 3).error, "line 3: type must be int, float or double: 'string\\x7F'");
}

TEST(DriveScript, LinesAreReadUpToABound) {
    // The bound does not count the newline: kMaxLineBytes of x still make a line, one more y gives
    // TooLong. The newline is dropped but the carriage return of the first line stays, and the
    // empty second line is a Line, not End.
    std::istringstream in("launch\r\n\nframes 1" + std::string("\n") + std::string(session_io::kMaxLineBytes, 'x') +
                          "\n" + std::string(session_io::kMaxLineBytes + 1, 'y') + "\nscene\n");
    std::string text;
    const std::pair<session_io::LineRead, std::string> expected[] = {
        {session_io::LineRead::Line, "launch\r"}, {session_io::LineRead::Line, ""},
        {session_io::LineRead::Line, "frames 1"},  {session_io::LineRead::Line, std::string(session_io::kMaxLineBytes, 'x')},
    };
    for (const auto& [read, line] : expected) {
        EXPECT_EQ(session_io::readScriptLine(in, text), read);
        EXPECT_EQ(text, line);
    }
    EXPECT_EQ(session_io::readScriptLine(in, text), session_io::LineRead::TooLong);

    std::istringstream last("scene");  // a last line without '\n'
    EXPECT_EQ(session_io::readScriptLine(last, text), session_io::LineRead::Line);
    EXPECT_EQ(text, "scene");
    // End comes only on the call after the unterminated line, so that line is not lost.
    EXPECT_EQ(session_io::readScriptLine(last, text), session_io::LineRead::End);
}

TEST(DriveScript, CommandsThatNeedTheGame) {
    struct Case {
        const char* text;
        bool needs;
    };
    // The answer depends on the op alone, so the lines need only parse: answer accepts the name X,
    // where host refuses names it does not know. The dumps have separate ops, which lets dump
    // store do without the game while dump tree needs it.
    const Case cases[] = {
        {"set k int 1", false}, {"launch", false},     {"clock 0", false},       {"advance 1", false},
        {"answer X 1", false},  {"dump store", false}, {"dump sounds", false},   {"scene", false},
        {"files", false},       {"frames 1", true},    {"wait 1", true},         {"down 1 1", true},
        {"move 1 1", true},     {"up 1 1", true},      {"cancel", true},         {"tap 1 1", true},
        {"swipe 0 0 1 1 1", true}, {"tap-tag 1", true}, {"back", true},          {"background", true},
        {"foreground", true},   {"host AdfuriPopClosed", true}, {"dump tree", true}, {"dump node 5", true}, {"push-book", true}, {"dump calls", true},
        {"screenshot a.png", true},
    };
    for (const Case& c : cases) {
        session_io::ParsedLine p = parseLine(c.text, 1);
        ASSERT_TRUE(p.command) << c.text;
        EXPECT_EQ(session_io::needsGame(p.command->op), c.needs) << c.text;
    }
}

}  // namespace
