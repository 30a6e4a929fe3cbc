/*
 * Compares the JSON writer's whole output with the expected text, so separators and escapes count
 * byte for byte.
 */
#include <gtest/gtest.h>

#include "tools/session_io/json.h"

namespace {

TEST(DriveJson, NestingCommasEscapesAndNumbers) {
    session_io::JsonWriter w;
    // The product 1e300 * 1e300 overflows to infinity, which JSON cannot express, hence the null.
    w.beginObject()
        .key("s").value("a\"b\\c\n\x01 魚")
        .key("n").beginArray().value(1).value(-2LL).value(0.5).value(0.3f).value(1e300 * 1e300).endArray()
        .key("e").beginObject().endObject()
        .key("b").value(true)
        .key("z").null()
        .endObject();
    EXPECT_EQ(w.str(), R"({"s":"a\"b\\c\n\u0001 魚","n":[1,-2,0.5,0.3,null],"e":{},"b":true,"z":null})");
}

TEST(DriveJson, BrokenUtf8BecomesReplacementCharacters) {
    session_io::JsonWriter w;
    // The lead byte \xc3 is replaced alone; the '(' after it survives.
    w.beginObject().key("k\xff").value("\xc3(\xf0\x9f\x90\x9f").endObject();
    EXPECT_EQ(w.str(), R"({"k\ufffd":"\ufffd(🐟"})");
}

}  // namespace
