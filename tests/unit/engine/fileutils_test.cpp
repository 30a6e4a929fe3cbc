// Content lookup in order, missing names, names that would leave the content dirs, the writable dir.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"
#include "temp_dir.h"

namespace {

// Two content dirs share one name, and a file lies beside them where a lookup could reach it just
// by leaving them.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The content dirs belong to a singleton, so the previous ones are kept for TearDown.
        saved_ = files().getContentDirs();
        dir_.write("first/both.png", "1");
        dir_.write("second/both.png", "2");
        dir_.write("second/se/only2.mp3", "x");
        dir_.write("outside.png", "secret");
        // A directory named like a picture, to show that existing under the name is not enough.
        std::filesystem::create_directories(dir_.file("first/adir.png"));
        // One dir is given without a trailing slash and one with it; both must give paths with a
        // single slash.
        files().setContentDirs({dir_.file("first"), dir_.file("second/")});
        eng::setLogHook([this](eng::LogLevel, const char*, const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        files().setContentDirs(saved_);
        // The hook writes to lines_ through this fixture, so it must go before the fixture does.
        eng::clearLogHook();
    }
    static eng::FileUtils& files() { return eng::FileUtils::instance(); }

    test::TempDir dir_;
    std::vector<std::string> saved_;
    std::vector<std::string> lines_;
};

TEST_F(FileUtilsTest, SearchesTheContentDirsInOrder) {
    // The name exists in both dirs, so the result shows that the earlier one wins.
    EXPECT_EQ(files().fullPathForFilename("both.png"), dir_.file("first/both.png"));
    EXPECT_EQ(files().fullPathForFilename("se/only2.mp3"), dir_.file("second/se/only2.mp3"));
    EXPECT_EQ(files().fullPathForFilename("missing.png"), "");
    EXPECT_EQ(files().fullPathForFilename("adir.png"), "") << "a directory is not content";
    EXPECT_TRUE(lines_.empty()) << "a plain miss is the caller's to report";
}

TEST_F(FileUtilsTest, RefusesNamesThatLeaveTheContentDirs) {
    // The first two names lead to a file that does exist, so an empty result means refusal and not
    // a miss. The explicit length 3 keeps the zero byte, at which a plain literal would have been
    // cut to "a".
    const std::vector<std::string> refused = {
        "../outside.png", "se/../../outside.png", "..", "a/..", dir_.file("outside.png"), "", std::string("a\0b", 3),
    };
    for (const std::string& name : refused) {
        lines_.clear();
        EXPECT_EQ(files().fullPathForFilename(name), "") << name;
        // One line although there are two content dirs: the name is refused once, not once per
        // dir.
        EXPECT_EQ(lines_.size(), 1u) << "refusal is logged: " << name;
    }
    // Two dots matter just as a whole path component, so "a..b.png" and "..hidden" pass.
    for (const char* name : {"a..b.png", "..hidden", "se/only2.mp3", "./both.png"})
        EXPECT_TRUE(eng::FileUtils::isSafeContentName(name)) << name;
}

TEST_F(FileUtilsTest, WritableDirIsCreatedAndEndsWithSlash) {
    std::string saved = files().getWritablePath();
    ASSERT_TRUE(files().setWritablePath(dir_.file("w/deep/er")));
    // The slash is added by the setter, so callers can append a file name directly.
    EXPECT_EQ(files().getWritablePath(), dir_.file("w/deep/er/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir_.file("w/deep/er")));
    // A path that cannot be a directory is refused and the old one kept.
    EXPECT_FALSE(files().setWritablePath(dir_.file("outside.png/sub")));
    EXPECT_EQ(files().getWritablePath(), dir_.file("w/deep/er/"));
    files().setWritablePath(saved);
}

}  // namespace
