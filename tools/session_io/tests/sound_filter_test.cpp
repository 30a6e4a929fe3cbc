#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/null/RecordingAudioBackend.h"
#include "tools/session_io/sound_filter.h"

namespace {

using session_io::soundKept;

TEST(SoundFilter, EveryRecordedKindIsAKindNotAPrefix) {
    for (std::string_view kind : eng::sound_kind::kAll) EXPECT_TRUE(session_io::isSoundKind(kind)) << kind;
    for (const char* word : {"levelup", "effects", "preload", "", "Effect"})
        EXPECT_FALSE(session_io::isSoundKind(word)) << word;
}

TEST(SoundFilter, KindsMatchWholeOtherWordsBeginFileNamesAndBothMustHold) {
    struct Case {
        std::vector<std::string> words;
        const char* kind;
        const char* file;
        bool kept;
    };
    const Case cases[] = {
        {{}, "effects-volume", "", true},
        {{"effect"}, "effect", "levelup.mp3", true},
        {{"effect"}, "preload-effect", "levelup.mp3", false},
        {{"levelup"}, "preload-effect", "levelup.mp3", true},
        {{"levelup"}, "effect", "button.mp3", false},
        {{"levelup.mp3"}, "effect", "levelup.mp3", true},
        {{"levelup.mp3x"}, "effect", "levelup.mp3", false},
        // a kind's name is the kind, even where a file begins with it
        {{"music"}, "effect", "music01.mp3", false},
        {{"music"}, "music", "title.mp3", true},
        // a prefix never keeps a call without a file
        {{"m"}, "music-volume", "", false},
        // kinds with kinds and prefixes with prefixes are either; a kind with a prefix is both
        {{"effect", "music"}, "music", "title.mp3", true},
        {{"effect", "music"}, "preload-music", "title.mp3", false},
        {{"title", "button"}, "effect", "button.mp3", true},
        {{"effect", "title"}, "effect", "title.mp3", true},
        {{"effect", "title"}, "preload-effect", "title.mp3", false},
        {{"effect", "title"}, "effect", "button.mp3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words) + " " + c.kind + " " + c.file);
        EXPECT_EQ(soundKept(c.words, c.kind, c.file), c.kept);
    }
}

}  // namespace
