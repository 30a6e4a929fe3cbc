/*
 * Runs drive-script lines through parseLine and compares what comes back, then checks the JSON
 * writer on one document. A parsed line has one of three outcomes: ok without a command, ok with a
 * command, or not ok with a message and no command. For good lines the arguments arrive sorted by
 * kind, numbers in one list and words in another, next to the op and the line number the caller
 * passed in. The tables hold one script line per row, so a new command or error needs only a new
 * row.
 */
#include <gtest/gtest.h>

#include "tools/drive/json.h"
#include "tools/drive/script.h"

namespace {

using drive::Op;
using drive::parseLine;

// Nothing to run is a success, so a caller has to look at command as well as ok() before using the
// result. The lone "\r" is what an empty line of a CRLF file leaves once the newline is split off.
TEST(DriveScript, BlankAndCommentLinesGiveNothing) {
    for (const char* text : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
        drive::ParsedLine p = parseLine(text, 1);
        EXPECT_TRUE(p.ok()) << text;
        EXPECT_FALSE(p.command) << text;
    }
}

// Each list keeps the order of the line, but how words and numbers were mixed is lost: "host
// AndAlertClosed 2 1" becomes words {AndAlertClosed} and numbers {2, 1}. The type word of a set
// line appears in neither list.
struct GoodCase {
    const char* text;
    Op op;
    std::vector<double> numbers;
    std::vector<std::string> words;
};

TEST(DriveScript, GoodLines) {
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
        {"scene", Op::Scene, {}, {}},
        {"screenshot out/title.png", Op::Screenshot, {}, {"out/title.png"}},
        {"files", Op::Files, {}, {}},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.text);
        drive::ParsedLine p = parseLine(c.text, 4);
        // Both checks are ASSERTs because the lines below read through p.command. The first row to
        // fail therefore ends the test, and later rows are not tried.
        ASSERT_TRUE(p.ok()) << p.error;
        ASSERT_TRUE(p.command);
        EXPECT_EQ(p.command->op, c.op);
        EXPECT_EQ(p.command->line, 4);
        // Exact comparison of doubles works here because the fractions in the table, such as 12.5
        // and 0.25, have exact binary forms.
        EXPECT_EQ(p.command->numbers, c.numbers);
        EXPECT_EQ(p.command->words, c.words);
    }
}

// The numbers list holds doubles, so 3 looks the same for all three types; valueType alone keeps
// them apart.
TEST(DriveScript, SetKeepsTheValueType) {
    EXPECT_EQ(parseLine("set k int 3", 1).command->valueType, drive::ValueType::Int);
    EXPECT_EQ(parseLine("set k float 3", 1).command->valueType, drive::ValueType::Float);
    EXPECT_EQ(parseLine("set k double 3", 1).command->valueType, drive::ValueType::Double);
}

struct BadCase {
    const char* text;
    const char* mentions;  // part of the message
};

// Limits show in pairs with the good table: "frames 0" passes and "frames -1" does not, "set k int
// -1" passes and 4294967296, which is 2 to the 32nd, does not. The count in "takes N" covers
// everything after the command for answer, but only what follows the callback name for host.
TEST(DriveScript, MalformedLinesNameTheLineAndTheProblem) {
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
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.text);
        drive::ParsedLine p = parseLine(c.text, 17);
        EXPECT_FALSE(p.ok());
        EXPECT_FALSE(p.command);
        // rfind with position 0 can match only at the start, so this tests a prefix, and 0u is the
        // index of that match. The 17 has to equal the line number given to parseLine above.
        EXPECT_EQ(p.error.rfind("line 17: ", 0), 0u) << p.error;
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
    }
}

TEST(DriveJson, NestingCommasEscapesAndNumbers) {
    drive::JsonWriter w;
    w.beginObject()
        .key("s").value("a\"b\\c\n\x01 魚")
        .key("n").beginArray().value(1).value(-2LL).value(0.5).value(0.3f).value(1e300 * 1e300).endArray()
        .key("e").beginObject().endObject()
        .key("b").value(true)
        .key("z").null()
        .endObject();
    EXPECT_EQ(w.str(), R"({"s":"a\"b\\c\n\u0001 魚","n":[1,-2,0.5,0.3,null],"e":{},"b":true,"z":null})");
}

}  // namespace
