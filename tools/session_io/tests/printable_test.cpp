#include <gtest/gtest.h>

#include <string>

#include "tools/session_io/printable.h"

namespace {

TEST(DrivePrintable, BoundsAndEscapes) {
    struct Case {
        std::string text;
        size_t limit;
        const char* shown;
    };
    const Case cases[] = {
        {"plain", 64, "plain"},
        {"魚 ok", 64, "魚 ok"},
        {"a\tb\n", 64, "a\\x09b\\x0A"},
        {"\xff\xc3(", 64, "\\xFF\\xC3("},        // a stray byte, a lead byte without its continuation
        {"\xed\xa0\x80", 64, "\\xED\\xA0\\x80"},  // an encoded surrogate
        {"\xc0\xaf", 64, "\\xC0\\xAF"},          // overlong '/'
        {"abcdef", 3, "abc... (6 bytes)"},
        {"ab魚", 4, "ab... (5 bytes)"},                // never cut inside a character
    };
    for (const Case& c : cases) EXPECT_EQ(session_io::printable(c.text, c.limit), c.shown) << c.text;
}

}  // namespace
