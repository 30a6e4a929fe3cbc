// The sound facade: calls reach the backend by the name the game used, missing files are skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/backends/null/RecordingAudioBackend.h"
#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"
#include "temp_dir.h"

namespace {

// Puts a recording backend behind the shared AudioEngine and reads back which calls arrived, in
// what order and with what arguments. The fixture writes two small files into a temporary folder
// and makes it the content of the shared FileUtils, so the engine resolves names there. Engine,
// FileUtils and log hook outlive a test, so SetUp saves the old content source and TearDown undoes
// what was installed.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.write("button16.mp3", "fx");
        dir_.write("382.mp3", "music");
        saved_ = eng::FileUtils::instance().contentSource();
        eng::FileUtils::instance().setContentDirs({dir_.path()});
        audio().setBackend(&backend_);
        // The engine remembers the names it has reported. A miss from an earlier test would
        // otherwise stay unlogged here, and the count of one would fail.
        audio().resetMissingLog();
        eng::setLogHook([this](eng::LogLevel, const char*, const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        // The engine outlives backend_, which dies with the fixture, so it must let go of the
        // pointer first.
        audio().setBackend(nullptr);
        eng::FileUtils::instance().setContent(saved_);
        eng::clearLogHook();
    }
    static eng::AudioEngine& audio() { return eng::AudioEngine::instance(); }
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const auto& c : backend_.calls()) out.push_back(c.kind);
        return out;
    }

    test::TempDir dir_;
    std::shared_ptr<const eng::ContentSource> saved_;
    eng::RecordingAudioBackend backend_;
    std::vector<std::string> lines_;
};

TEST_F(AudioTest, RecordsEveryCallByTheNameAsked) {
    audio().preloadEffect("button16.mp3");
    int a = audio().playEffect("button16.mp3");
    int b = audio().playEffect("button16.mp3");
    audio().setEffectsVolume(0.8f);
    audio().preloadBackgroundMusic("382.mp3");
    audio().playBackgroundMusic("382.mp3", true);
    audio().setBackgroundMusicVolume(0.5f);
    audio().stopBackgroundMusic(true);
    audio().end();
    EXPECT_EQ(kinds(), (std::vector<std::string>{"preload-effect", "effect", "effect", "effects-volume", "preload-music",
                                                 "music", "music-volume", "stop-music", "shutdown"}));
    const auto& calls = backend_.calls();
    // Indexes follow the list above: 1 is the first effect, 5 the music, 6 its volume, 7 the stop.
    EXPECT_EQ(calls[1].file, "button16.mp3");
    EXPECT_TRUE(calls[5].loop);
    EXPECT_EQ(calls[6].volume, 0.5f);
    EXPECT_TRUE(calls[7].release);
    // 0 means that nothing played; two plays of one file get different ids.
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(backend_.takeCalls().size(), 9u);
    EXPECT_TRUE(backend_.calls().empty());
}

TEST_F(AudioTest, MusicPlaysExactlyAsAsked) {
    audio().playBackgroundMusic("382.mp3", false);
    audio().stopBackgroundMusic();
    audio().playBackgroundMusic("382.mp3", true);
    const auto& calls = backend_.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FALSE(calls[0].loop);
    EXPECT_FALSE(calls[1].release);
    EXPECT_TRUE(calls[2].loop);
}

TEST_F(AudioTest, MissingFileIsSkippedAndLoggedOnce) {
    EXPECT_EQ(audio().playEffect("nope.mp3"), 0);
    EXPECT_EQ(audio().playEffect("nope.mp3"), 0);
    audio().playBackgroundMusic("nope_bgm.mp3", true);
    audio().preloadEffect("../382.mp3");
    EXPECT_TRUE(backend_.calls().empty());
    size_t mentions = 0;
    // Each match adds 1. "nope_bgm.mp3" does not contain "nope.mp3", so the music's miss is not
    // counted.
    for (const auto& l : lines_) mentions += l.find("nope.mp3") != std::string::npos;
    EXPECT_EQ(mentions, 1u);
}

TEST_F(AudioTest, AfterEndTheNextCallGoesThroughAgain) {
    // end() shuts the backend down but leaves it attached.
    audio().end();
    audio().playEffect("button16.mp3");
    EXPECT_EQ(kinds(), (std::vector<std::string>{"shutdown", "effect"}));
}

TEST_F(AudioTest, VolumesAreClampedAndNoBackendIsSilent) {
    audio().setEffectsVolume(3.0f);
    audio().setBackgroundMusicVolume(-1.0f);
    EXPECT_EQ(backend_.calls()[0].volume, 1.0f);
    EXPECT_EQ(backend_.calls()[1].volume, 0.0f);
    audio().setBackend(nullptr);
    // The file exists, so the 0 comes from the missing backend alone.
    EXPECT_EQ(audio().playEffect("button16.mp3"), 0);
    audio().stopBackgroundMusic(true);
    audio().end();
}

}  // namespace
