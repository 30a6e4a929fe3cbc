// What --content names: a folder, a zip archive by its name or by what it is, and the errors that
// name what cannot be used (the programs exit 2 on them).
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/FileUtils.h"
#include "tests/zip_files.h"
#include "tools/session_io/content_option.h"

namespace {

namespace fs = std::filesystem;

// Gives the tests one entry name, a.png, with different bytes in a folder and in an archive, so
// the bytes read back tell which source is in use. The content source belongs to the shared
// FileUtils instance, so it is saved before a test and put back after it.
class ContentOption : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the first ASSERT, since TearDown runs even when SetUp stops early and would
        // otherwise install an empty pointer.
        saved_ = eng::FileUtils::instance().contentSource();
        std::string pattern = (fs::temp_directory_path() / "kelpo-content-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so pattern holds the real directory name
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ / "folder");
        std::ofstream(dir_ / "folder" / "a.png") << "folder";
        ASSERT_TRUE(testzip::write((dir_ / "content.zip").string(), {{"a.png", "archive"}}));
        fs::copy_file(dir_ / "content.zip", dir_ / "content.pak");  // a zip by what it is
        std::ofstream(dir_ / "notes.txt") << "no archive";
        std::ofstream(dir_ / "text.zip") << "no archive either";
        ::mkfifo((dir_ / "fifo.zip").c_str(), 0600);
    }
    void TearDown() override {
        // Put back before the files go, so that the shared instance no longer refers to the
        // directory being removed.
        eng::FileUtils::instance().setContent(saved_);
        fs::remove_all(dir_);
    }
    // What the content gives for "a.png" after the option; "" when it has none.
    static std::string entry() {
        std::vector<uint8_t> bytes;
        if (!eng::FileUtils::instance().content().read("a.png", bytes)) return "";
        return {bytes.begin(), bytes.end()};
    }

    fs::path dir_;
    std::shared_ptr<const eng::ContentSource> saved_;
};

TEST_F(ContentOption, AFolderOrAnArchive) {
    struct Case {
        std::string option, placeholder, entry;
    };
    const Case cases[] = {
        {(dir_ / "folder").string(), "", "folder"},
        {(dir_ / "content.zip").string(), "", "archive"},
        {(dir_ / "content.pak").string(), "", "archive"},
        {"", (dir_ / "folder").string(), "folder"},
        {"", (dir_ / "content.zip").string(), "archive"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case installed; otherwise a call that changed nothing could
        // pass on the content left from the row before.
        eng::FileUtils::instance().setContentDirs({});
        std::string error;
        EXPECT_TRUE(session_io::useContentOption(c.option, c.placeholder, error)) << c.option << ": " << error;
        EXPECT_EQ(entry(), c.entry) << c.option;
    }
}

TEST_F(ContentOption, WhatCannotBeUsedIsNamedAndChangesNothing) {
    struct Case {
        std::string option, says;
    };
    // A missing path is judged by its name: missing.zip is reported as an archive, nowhere as a
    // directory. notes.txt exists, so it is tried as an archive in spite of its name. A plain
    // blocking open of fifo.zip for reading would hang the test, as nothing ever writes to it.
    const Case cases[] = {
        {(dir_ / "missing.zip").string(), "cannot read the content archive"},
        {(dir_ / "text.zip").string(), "cannot read the content archive"},
        {(dir_ / "notes.txt").string(), "cannot read the content archive"},
        {(dir_ / "fifo.zip").string(), "is not a file"},  // and no wait for a writer
        {(dir_ / "nowhere").string(), "the content directory"},
    };
    eng::FileUtils::instance().setContentDirs({(dir_ / "folder").string()});
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(session_io::useContentOption(c.option, "", error)) << c.option;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find(c.option), std::string::npos) << "names it: " << error;
        EXPECT_EQ(entry(), "folder") << "the content is kept after " << c.option;
    }
}

}  // namespace
