/*
 * Checks the driver's option parser from outside: a table of command lines compared by error text
 * alone, then one line whose parsed fields are read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/drive/options.h"

namespace {

TEST(DriveOptions, MissingAndOutOfRangeValuesNameTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The first two rows show that an option is not taken as another's value. 16385 fails where
    // 16384 in the last row passes, and an empty error means the line was accepted.
    const Case cases[] = {
        {{"--lang", "--store", "x.sqlite"}, "--lang needs a value"},
        {{"--store", "--no-jvm"}, "--store needs a value"},
        {{"--seed"}, "--seed needs a value"},
        {{"--width", "2147483647"}, "bad value for --width: '2147483647'"},
        {{"--height", "16385"}, "bad value for --height: '16385'"},
        {{"--clock", "9223372036854775807"}, "bad value for --clock: '9223372036854775807'"},
        {{"--clock", "-1"}, "bad value for --clock: '-1'"},
        {{"--render", "gl\x1b"}, "bad value for --render: 'gl\\x1B'"},
        {{"--fast"}, "unknown option --fast"},
        {{"--width", "16384", "--height", "1", "--clock", "0", "--lang", "ja", "s.drive"}, ""},
    };
    for (const Case& c : cases) {
        // Names a failing row by its first argument, so each row needs at least one.
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(drive::parseOptions(c.args).error, c.error);
    }
    const drive::Options o = drive::parseOptions({"--lang", "ja", "--store", "x.sqlite", "s.drive"}).options;
    EXPECT_EQ(o.lang, "ja");
    EXPECT_EQ(o.store, "x.sqlite");
    EXPECT_EQ(o.script, "s.drive");
}

}  // namespace
