// Content lookup in order, missing names, names that would leave the content dirs, the writable dir.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"
#include "temp_dir.h"

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = files().getContentDirs();
        dir_.write("first/both.png", "1");
        dir_.write("second/both.png", "2");
        dir_.write("second/se/only2.mp3", "x");
        dir_.write("outside.png", "secret");
        std::filesystem::create_directories(dir_.file("first/adir.png"));
        files().setContentDirs({dir_.file("first"), dir_.file("second/")});
        eng::setLogHook([this](eng::LogLevel, const char*, const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        files().setContentDirs(saved_);
        eng::clearLogHook();
    }
    static eng::FileUtils& files() { return eng::FileUtils::instance(); }

    test::TempDir dir_;
    std::vector<std::string> saved_;
    std::vector<std::string> lines_;
};

TEST_F(FileUtilsTest, SearchesTheContentDirsInOrder) {
    EXPECT_EQ(files().fullPathForFilename("both.png"), dir_.file("first/both.png"));
    EXPECT_EQ(files().fullPathForFilename("se/only2.mp3"), dir_.file("second/se/only2.mp3"));
    EXPECT_EQ(files().fullPathForFilename("missing.png"), "");
    EXPECT_EQ(files().fullPathForFilename("adir.png"), "") << "a directory is not content";
    EXPECT_TRUE(lines_.empty()) << "a plain miss is the caller's to report";
}

TEST_F(FileUtilsTest, RefusesNamesThatLeaveTheContentDirs) {
    const std::vector<std::string> refused = {
        "../outside.png", "se/../../outside.png", "..", "a/..", dir_.file("outside.png"), "", std::string("a\0b", 3),
    };
    for (const std::string& name : refused) {
        lines_.clear();
        EXPECT_EQ(files().fullPathForFilename(name), "") << name;
        EXPECT_EQ(lines_.size(), 1u) << "refusal is logged: " << name;
    }
    for (const char* name : {"a..b.png", "..hidden", "se/only2.mp3", "./both.png"})
        EXPECT_TRUE(eng::FileUtils::isSafeContentName(name)) << name;
}

TEST_F(FileUtilsTest, WritableDirIsCreatedAndEndsWithSlash) {
    std::string saved = files().getWritablePath();
    ASSERT_TRUE(files().setWritablePath(dir_.file("w/deep/er")));
    EXPECT_EQ(files().getWritablePath(), dir_.file("w/deep/er/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir_.file("w/deep/er")));
    // A path that cannot be a directory is refused and the old one kept.
    EXPECT_FALSE(files().setWritablePath(dir_.file("outside.png/sub")));
    EXPECT_EQ(files().getWritablePath(), dir_.file("w/deep/er/"));
    files().setWritablePath(saved);
}

// Which folder the game writes to: a program's choice, then the platform's, then the XDG rule;
// each case on a FileUtils of its own.
TEST_F(FileUtilsTest, WritableDirPrefersTheProgramThenThePlatformThenXdg) {
    struct XdgDataHome {
        const char* old = std::getenv("XDG_DATA_HOME");
        std::string saved = old ? old : "";
        explicit XdgDataHome(const std::string& dir) { setenv("XDG_DATA_HOME", dir.c_str(), 1); }
        ~XdgDataHome() { old ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME"); }
    } xdgDataHome(dir_.file("xdg"));
    const std::string xdg = dir_.file("xdg/kelpo/"), program = dir_.file("program/"), app = dir_.file("app/");
    enum Step { Program, Platform, PlatformWithoutFolder, Ask };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string expected;
    };
    const Case cases[] = {
        {"nothing set: the XDG rule", {}, xdg},
        {"the platform's folder", {Platform}, app},
        {"a platform without a folder: the XDG rule", {PlatformWithoutFolder}, xdg},
        {"the program's over the platform's", {Platform, Program}, program},
        {"the program's, the platform speaking later", {Program, Platform}, program},
        {"the platform speaking after the rules chose", {Ask, Platform}, app},
    };
    for (const Case& c : cases) {
        eng::FileUtils files;
        int asked = 0;
        for (Step step : c.steps) {
            if (step == Program) {
                EXPECT_TRUE(files.setWritablePath(dir_.file("program"))) << c.name;
            }
            if (step == Platform || step == PlatformWithoutFolder)
                files.setPlatformWritableDir([&, step] {
                    ++asked;
                    return step == Platform ? dir_.file("app") : std::string();
                });
            if (step == Ask) files.getWritablePath();
        }
        EXPECT_EQ(files.getWritablePath(), c.expected) << c.name;
        EXPECT_EQ(files.getWritablePath(), c.expected) << c.name;
        EXPECT_LE(asked, 1) << c.name << ": the platform is asked once";
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.name;
    }
}

TEST_F(FileUtilsTest, ThePlatformIsAskedOnlyWhenAFolderIsWanted) {
    eng::FileUtils files;
    int asked = 0;
    files.setPlatformWritableDir([&] {
        ++asked;
        return dir_.file("app");
    });
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(std::filesystem::exists(dir_.file("app"))) << "nothing is made before it is needed";
    ASSERT_TRUE(files.setWritablePath(dir_.file("program")));
    EXPECT_EQ(files.getWritablePath(), dir_.file("program/"));
    EXPECT_EQ(asked, 0) << "a program's folder needs no answer from the platform";
}

}  // namespace
