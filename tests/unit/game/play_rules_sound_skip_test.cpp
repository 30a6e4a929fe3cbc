// The sound-skip window: which switch and flag values let the birth and catch sounds play.
#include <gtest/gtest.h>

#include "game/play/rules/sound_skip.h"

namespace {

TEST(PlaySoundSkip, SoundsNeedEffectsOnAndNoWindow) {
    struct {
        int soundOn, skip;
        bool plays, enters;
    } cases[] = {{1, 0, true, true}, {1, 1, false, false}, {0, 0, false, true},
                 {0, 1, false, false}, {2, 0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.soundOn << "/" << c.skip);
        EXPECT_EQ(kelpo::playsSkippableEffect(c.soundOn, c.skip), c.plays);
        EXPECT_EQ(kelpo::entranceMoves(c.skip), c.enters);
    }
}

}  // namespace
