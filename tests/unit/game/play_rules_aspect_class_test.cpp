// The aspect class: both sides of 1.35 and 1.52, the common screens and a window without width.
#include <gtest/gtest.h>

#include "game/play/rules/aspect_class.h"

namespace {

TEST(PlayAspectClass, BranchesAtOnePointThreeFiveAndOnePointFiveTwo) {
    struct {
        float w, h;
        int expected;
    } cases[] = {
        {640, 1136, 0}, {768, 1024, 1}, {640, 960, 2}, {1080, 2400, 0}, {1000, 1000, 1},
        {640, 863, 1},  {640, 864, 2},  // 1.3484 | 1.35
        {20, 27, 2},                    // exactly 1.35
        {640, 972, 2},  {640, 973, 0},  // 1.51875 | 1.5203
        {25, 38, 0},                    // exactly 1.52
        {1136, 640, 1},                 // landscape
        {0, 960, 0},    {-5, 960, 0},   {0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(kelpo::aspectClassOf(c.w, c.h), c.expected);
    }
}

}  // namespace
