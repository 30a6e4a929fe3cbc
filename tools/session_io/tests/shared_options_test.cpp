/*
 * Checks the options that programs share, from the command line to a program's own settings.
 * readSharedOption looks at one position of the arguments and tells whether the option is a shared
 * one separately from whether its value was good. Values collect in SharedValues, where what was
 * not given stays unset, and applySharedValues then overwrites only the given ones in a program's
 * options struct.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/session_io/shared_options.h"

namespace {

using session_io::SharedValues;

struct Read {
    bool shared = false;
    std::string error;
    SharedValues values;
    std::size_t at = 0;
};

Read readAt(const std::vector<std::string>& args) {
    Read r;
    r.shared = session_io::readSharedOption(args, r.at, r.values, r.error);
    return r;
}

TEST(SharedOptions, EveryRowHasItsNameValueAndHelp) {
    for (const session_io::SharedOption& o : session_io::kSharedOptions) {
        SCOPED_TRACE(std::string(o.name));
        EXPECT_TRUE(o.name.starts_with("--"));
        EXPECT_FALSE(o.value.empty());
        EXPECT_FALSE(o.help.empty());
        // Compares addresses, so a second row with the same name would fail, as the lookup can
        // give only one of the two. o has to stay a reference for this.
        EXPECT_EQ(session_io::findSharedOption(o.name), &o);
    }
    EXPECT_EQ(session_io::findSharedOption("--render"), nullptr);
    EXPECT_EQ(session_io::findSharedOption("--width="), nullptr);
}

TEST(SharedOptions, ValuesAreReadWithTheirRangesAndErrorsNameTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // A following word that starts with two dashes is not taken as the value, so --store --lang
    // lacks one; -1 has a single dash and is taken, then refused as a bad seed.
    const Case cases[] = {
        {{"--width", "16384"}, ""},
        {{"--width", "16385"}, "bad value for --width: '16385'"},
        {{"--height", "0"}, "bad value for --height: '0'"},
        {{"--seed", "4294967295"}, ""},
        {{"--seed", "4294967296"}, "bad value for --seed: '4294967296'"},
        {{"--seed", "-1"}, "bad value for --seed: '-1'"},
        {{"--clock", "0"}, ""},
        {{"--clock", "253402300800"}, "bad value for --clock: '253402300800'"},
        {{"--lang", ""}, "bad value for --lang: ''"},
        {{"--store", "--lang"}, "--store needs a value"},
        {{"--content"}, "--content needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const Read r = readAt(c.args);
        EXPECT_TRUE(r.shared);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(SharedOptions, AGoodValueIsKeptAndTheReadMovesOntoIt) {
    const Read seed = readAt({"--seed", "7", "--no-jvm"});
    EXPECT_EQ(seed.error, "");
    // Index 1 is the value itself, not the argument after it, so a caller's loop still has to step
    // on to reach --no-jvm.
    EXPECT_EQ(seed.at, 1u);
    EXPECT_EQ(seed.values.seed, 7u);
    EXPECT_FALSE(seed.values.clock);

    const Read other = readAt({"--render", "none"});
    EXPECT_FALSE(other.shared);
    EXPECT_EQ(other.at, 0u);

    // A program's options take only what was given.
    struct Options {
        int width = 640, height = 1136;
        std::string lang = "en", store, content;
        std::optional<std::uint32_t> seed;
        long long clock = 5;
    } o;
    SharedValues given;
    given.height = 2000;
    given.store = "s.sqlite";
    given.seed = 3;
    session_io::applySharedValues(given, o);
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 2000);
    EXPECT_EQ(o.lang, "en");
    EXPECT_EQ(o.store, "s.sqlite");
    EXPECT_EQ(o.seed, 3u);
    EXPECT_EQ(o.clock, 5);
}

}  // namespace
