// Content by name from both kinds (a folder of dirs in order, one zip archive): what is found,
// what is refused, damaged and unreadable archives; the writable dir.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/backends/null/RecordingAudioBackend.h"
#include "engine/platform/Log.h"
#include "engine/resources/ContentArchive.h"
#include "engine/resources/ContentFolder.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ImageSize.h"
#include "engine/resources/TextureCache.h"
#include "image_files.h"
#include "temp_dir.h"
#include "tests/zip_files.h"

namespace {

// Checks content lookup, picture reading, archive errors and the choice of the writable folder on
// real files in temporary folders. ContentTest runs its cases once per Kind: SetUp lays out the
// files, installs them on the shared FileUtils as two folders or as one zip, and the tests read
// through content(). The archive tests alter the bytes of a zip on disk and open it again. The
// order of writable folders is tested on local FileUtils objects, so that no choice carries over
// between cases.
std::string text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

enum class Kind { Folder, Archive };
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Kind.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(Kind kind, std::ostream* os) { *os << (kind == Kind::Folder ? "folder" : "archive"); }

class ContentTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        // Must come before the content is replaced below; TearDown puts this source back.
        saved_ = files().contentSource();
        // Width and height differ, so a reader that swaps them fails.
        const std::vector<uint8_t> png = testimg::png(3, 5);
        // A JPEG whose size comes after 10 KB of metadata, beyond the first read of a header.
        std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE1, 0x28, 0x00};
        // The segment's length field, 0x2800, counts its own two bytes, which are already written,
        // so 0x2800 - 2 = 10238 zeros follow. The next marker then starts at 6 + 10238 = 10244.
        jpeg.resize(jpeg.size() + 0x2800 - 2, 0);
        const std::vector<uint8_t> frame = testimg::jpegHeader(7, 9);
        // Leaves out the first two bytes, the start-of-image marker, since the picture already
        // opens with one.
        jpeg.insert(jpeg.end(), frame.begin() + 2, frame.end());
        const std::string jpegText(jpeg.begin(), jpeg.end());
        dir_.write("second/long.jpg", jpegText);
        // The two files named both.png hold different bytes, which shows which folder answered.
        dir_.write("first/both.png", "1");
        dir_.write("first/pic.png", std::string(png.begin(), png.end()));
        dir_.write("second/both.png", "2");
        dir_.write("second/se/only2.mp3", "x");
        // A real file beside the content folders: a name that climbs out to it would find
        // something, so a refusal cannot be mistaken for a plain miss.
        dir_.write("outside.png", "secret");
        std::filesystem::create_directories(dir_.file("first/adir.png"));
        ::mkfifo(dir_.file("first/fifo.png").c_str(), 0600);  // opening it must not wait for a writer
        if (GetParam() == Kind::Folder) {
            // One folder is given with a trailing slash and one without; both forms must work.
            files().setContentDirs({dir_.file("first"), dir_.file("second/")});
        } else {
            // The same content as the folders give, with the first folder's bytes for both.png.
            // The trailing slash makes adir.png a directory entry. The fifo has no counterpart, so
            // fifo.png is simply absent here.
            ASSERT_TRUE(testzip::write(dir_.file("content.zip"), {{"both.png", "1"},
                                                                  {"pic.png", std::string(png.begin(), png.end())},
                                                                  {"se/only2.mp3", "x"},
                                                                  {"long.jpg", jpegText},
                                                                  {"adir.png/", ""}}));
            std::string error;
            ASSERT_TRUE(files().setContentArchive(dir_.file("content.zip"), error)) << error;
        }
        // Installed last, so that lines_ holds only what the test itself causes.
        eng::setLogHook([this](eng::LogLevel, const char*, const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        files().setContent(saved_);
        eng::clearLogHook();
    }
    static eng::FileUtils& files() { return eng::FileUtils::instance(); }
    // Looks the source up at each call, so it follows whatever content is installed at that
    // moment.
    static const eng::ContentSource& content() { return files().content(); }

    test::TempDir dir_;
    std::shared_ptr<const eng::ContentSource> saved_;
    std::vector<std::string> lines_;
};

TEST_P(ContentTest, FindsEntriesByNameAndNothingElse) {
    struct Case {
        const char* name;
        bool found;
        const char* bytes;
    };
    const Case cases[] = {
        {"both.png", true, "1"},  // the first folder wins
        {"se/only2.mp3", true, "x"},
        {"missing.png", false, ""},
        {"adir.png", false, ""},  // a directory is not content
        {"fifo.png", false, ""},
    };
    for (const Case& c : cases) {
        // The planted byte shows that a failed read also empties its output: for a miss the
        // expected text is "", not "?".
        std::vector<uint8_t> bytes{'?'};
        EXPECT_EQ(content().read(c.name, bytes), c.found) << c.name;
        EXPECT_EQ(text(bytes), c.bytes) << c.name;
        EXPECT_EQ(content().contains(c.name), c.found) << c.name;
    }
    EXPECT_TRUE(lines_.empty()) << "a plain miss is the caller's to report";
    // A folder's entry can be streamed from its file; an archive's only from memory.
    EXPECT_EQ(content().filePath("se/only2.mp3"), GetParam() == Kind::Folder ? dir_.file("second/se/only2.mp3") : "");
}

TEST_P(ContentTest, ReadsAPrefixAndAPictureSize) {
    std::vector<uint8_t> head;
    // The last argument limits the read to the first 8 bytes of the file.
    ASSERT_TRUE(content().read("pic.png", head, 8));
    EXPECT_EQ(head.size(), 8u);
    eng::PictureGeometry g;
    ASSERT_TRUE(eng::readPictureGeometry(content(), "pic.png", g));
    EXPECT_EQ(g.widthPx, 3);
    EXPECT_EQ(g.heightPx, 5);
    // Without a trim chunk the texels are the whole picture.
    EXPECT_EQ(g.texels, (eng::PixelRect{0, 0, 3, 5}));
    ASSERT_TRUE(eng::readPictureGeometry(content(), "long.jpg", g));
    EXPECT_EQ(g.widthPx, 7);
    EXPECT_EQ(g.heightPx, 9);
    // both.png holds the single character 1, so its name promises a picture but no header can be
    // read.
    EXPECT_FALSE(eng::readPictureGeometry(content(), "both.png", g));
}

// A picture file past the size cap is refused before it is read whole (a 2 GiB sparse file with a
// valid header took 2.5 GB and 23 s); one at the cap is read.
TEST(PictureFile, LargerThanTheCapIsRefusedUnread) {
    test::TempDir dir;
    const std::vector<uint8_t> png = testimg::png(4, 4);
    dir.write("huge.png", std::string(png.begin(), png.end()));
    dir.write("fits.png", std::string(png.begin(), png.end()));
    // Growing the file keeps the valid PNG header at its front and adds zeros behind it, so only
    // the size can be the reason for the refusal. The cast is needed because 2 << 30 does not fit
    // a 32-bit int.
    std::filesystem::resize_file(dir.file("huge.png"), std::uintmax_t(2) << 30);  // sparse: no disk used
    // Exactly at the cap, which pins the limit as inclusive.
    std::filesystem::resize_file(dir.file("fits.png"), eng::kMaxPictureFileBytes);
    const eng::ContentFolder folder({dir.file("")});
    std::vector<std::string> lines;
    eng::setLogHook([&lines](eng::LogLevel, const char*, const std::string& line) { lines.push_back(line); });
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(eng::readPictureFile(folder, "huge.png", bytes));
    EXPECT_TRUE(bytes.empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("huge.png is larger than 64 MiB"), std::string::npos) << lines[0];
    EXPECT_TRUE(eng::readPictureFile(folder, "fits.png", bytes));
    EXPECT_EQ(bytes.size(), eng::kMaxPictureFileBytes);
    eng::clearLogHook();
}

TEST_P(ContentTest, RefusesNamesThatLeaveTheContent) {
    // "a/.." would end up inside the content and is still refused: a ".." component is enough. The
    // temporary file's name is an absolute path. The explicit length 3 keeps the zero byte in the
    // last name, which would otherwise end at "a".
    const std::vector<std::string> refused = {
        "../outside.png", "se/../../outside.png", "..", "a/..", dir_.file("outside.png"), "", std::string("a\0b", 3),
    };
    for (const std::string& name : refused) {
        // Starts the count anew for each name: read logs one line and contains another, which
        // makes the two expected below.
        lines_.clear();
        std::vector<uint8_t> bytes;
        EXPECT_FALSE(content().read(name, bytes)) << name;
        EXPECT_FALSE(content().contains(name)) << name;
        EXPECT_EQ(lines_.size(), 2u) << "each refusal is logged: " << name;
    }
    // Two dots are refused only as a whole component, so "a..b.png" and "..hidden" pass, as does a
    // leading "./".
    for (const char* name : {"a..b.png", "..hidden", "se/only2.mp3", "./both.png"})
        EXPECT_TRUE(eng::ContentSource::isSafeName(name)) << name;
}

// A name the content lacks is the same from either kind: the picture's stand-in and a skipped
// sound, each logged once; what it holds is read.
TEST_P(ContentTest, AMissingEntryIsAStandInAndASkippedSoundLoggedOnce) {
    eng::TextureCache& cache = eng::TextureCache::instance();
    cache.setSource(nullptr);
    // The cache is shared between tests, so pictures and reported misses left by an earlier one
    // must go before lines are counted.
    cache.removeAll();
    eng::RecordingAudioBackend backend;
    eng::AudioEngine::instance().setBackend(&backend);
    eng::AudioEngine::instance().resetMissingLog();

    EXPECT_EQ(cache.addImage("pic.png")->width(), 3);
    EXPECT_TRUE(cache.addImage("gone.png")->isMissing());
    // Also forgets which misses were logged, so the next request for gone.png logs a second line.
    cache.removeAll();
    EXPECT_TRUE(cache.addImage("gone.png")->isMissing());
    eng::AudioEngine::instance().playEffect("se/only2.mp3");
    eng::AudioEngine::instance().playEffect("se/gone.mp3");
    eng::AudioEngine::instance().playEffect("se/gone.mp3");
    // The backend is local to this test, so the shared engine must drop it before the function
    // returns.
    eng::AudioEngine::instance().setBackend(nullptr);
    cache.removeAll();

    // Of three plays only the one whose file exists reaches the backend.
    ASSERT_EQ(backend.calls().size(), 1u);
    EXPECT_EQ(backend.calls()[0].file, "se/only2.mp3");
    size_t pictureLines = 0, soundLines = 0;
    for (const std::string& line : lines_) {
        pictureLines += line.find("gone.png") != std::string::npos;
        soundLines += line.find("se/gone.mp3") != std::string::npos;
    }
    EXPECT_EQ(pictureLines, 2u) << "once, and once again after removeAll";
    EXPECT_EQ(soundLines, 1u);
}

// The last argument names the instances, which gives tests such as
// Kinds/ContentTest.ReadsAPrefixAndAPictureSize/Folder.
INSTANTIATE_TEST_SUITE_P(Kinds, ContentTest, ::testing::Values(Kind::Folder, Kind::Archive),
                         [](const auto& info) { return info.param == Kind::Folder ? "Folder" : "Archive"; });

TEST(ContentArchive, WhatIsNoArchiveIsAnErrorNamingIt) {
    test::TempDir dir;
    dir.write("not.zip", "plain text, no archive");
    std::filesystem::create_directories(dir.file("folder.zip"));
    auto saved = eng::FileUtils::instance().contentSource();
    // Three different failures: no file at all, a file that is no zip, and a directory.
    for (const std::string& path : {dir.file("missing.zip"), dir.file("not.zip"), dir.file("folder.zip")}) {
        std::string error;
        EXPECT_FALSE(eng::FileUtils::instance().setContentArchive(path, error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        // Compares the pointers: the very same source must still be installed, not an equal one.
        EXPECT_EQ(eng::FileUtils::instance().contentSource(), saved) << "the content is kept";
    }
}

// A stored entry whose bytes were changed on disk fails its checksum: it reads as unreadable,
// never as the damaged bytes.
TEST(ContentArchive, DamagedEntryIsNotRead) {
    test::TempDir dir;
    const std::string path = dir.file("damaged.zip");
    // The final false stores the entries uncompressed, so their text can be found as it is in the
    // file's bytes.
    ASSERT_TRUE(testzip::write(path, {{"good.txt", "kept as it is"}, {"bad.txt", "these bytes will change"}}, false));
    std::string bytes = test::readFile(path);
    const size_t at = bytes.find("these bytes");
    ASSERT_NE(at, std::string::npos);
    // One byte replaces another, so sizes and offsets still hold and only the checksum of bad.txt
    // no longer matches.
    bytes[at] = 'T';
    dir.write("damaged.zip", bytes);

    std::string error;
    auto archive = eng::ContentArchive::open(path, error);
    // Opening succeeds despite the damage, which shows up only when the entry is read.
    ASSERT_TRUE(archive) << error;
    std::vector<std::string> lines;
    eng::setLogHook([&](eng::LogLevel, const char*, const std::string& line) { lines.push_back(line); }, false);
    std::vector<uint8_t> read;
    EXPECT_TRUE(archive->read("good.txt", read));
    EXPECT_EQ(text(read), "kept as it is");
    EXPECT_FALSE(archive->read("bad.txt", read));
    // The vector still held the text of good.txt, so the failed read must have emptied it.
    EXPECT_TRUE(read.empty());
    eng::clearLogHook();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("bad.txt"), std::string::npos) << lines[0];
}

// An entry whose directory states 4 GB is refused before anything is allocated for it.
TEST(ContentArchive, EntryStatingAHugeSizeIsNotRead) {
    test::TempDir dir;
    const std::string path = dir.file("huge.zip");
    ASSERT_TRUE(testzip::write(path, {{"big.bin", std::string(1000, 'z')}}));
    std::string bytes = test::readFile(path);
    // The uncompressed size in the local header (offset 22) and the central directory (24).
    for (const auto& [signature, offset] : {std::pair<std::string, size_t>{"PK\x03\x04", 22}, {"PK\x01\x02", 24}}) {
        // The archive has one entry, so the first match of each signature is the header that
        // describes it.
        const size_t at = bytes.find(signature);
        ASSERT_NE(at, std::string::npos);
        // Zip numbers are little-endian, so these bytes read 0xFFFFFFF0 = 4294967280, the number
        // looked for in the log line. It stays below 0xFFFFFFFF, which zip reserves to point to a
        // 64-bit size.
        bytes.replace(at + offset, 4, "\xf0\xff\xff\xff");
    }
    dir.write("huge.zip", bytes);
    std::string error;
    auto archive = eng::ContentArchive::open(path, error);
    ASSERT_TRUE(archive) << error;
    std::vector<std::string> lines;
    eng::setLogHook([&](eng::LogLevel, const char*, const std::string& line) { lines.push_back(line); }, false);
    std::vector<uint8_t> read;
    EXPECT_FALSE(archive->read("big.bin", read));
    EXPECT_TRUE(read.empty());
    eng::clearLogHook();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("big.bin"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("4294967280"), std::string::npos) << "refused for its stated size: " << lines[0];
}

TEST(FileUtilsWritable, WritableDirIsCreatedAndEndsWithSlash) {
    test::TempDir dir;
    dir.write("outside.png", "x");
    eng::FileUtils& files = eng::FileUtils::instance();
    // This test changes the shared FileUtils, so the old path is kept and set again at the end.
    std::string saved = files.getWritablePath();
    // None of the three levels exists yet; all must be created.
    ASSERT_TRUE(files.setWritablePath(dir.file("w/deep/er")));
    EXPECT_EQ(files.getWritablePath(), dir.file("w/deep/er/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("w/deep/er")));
    // A path that cannot be a directory is refused and the old one kept.
    EXPECT_FALSE(files.setWritablePath(dir.file("outside.png/sub")));
    EXPECT_EQ(files.getWritablePath(), dir.file("w/deep/er/"));
    files.setWritablePath(saved);
}

// A scratch folder for the writable-folder cases.
class FileUtilsTest : public ::testing::Test {
protected:
    test::TempDir dir_;
};

// Which folder the game writes to: a program's choice, then the platform's, then the XDG rule;
// each case on a FileUtils of its own.
TEST_F(FileUtilsTest, WritableDirPrefersTheProgramThenThePlatformThenXdg) {
    struct XdgDataHome {
        const char* old = std::getenv("XDG_DATA_HOME");
        // The value is copied before the constructor's body calls setenv, which may invalidate the
        // pointer from getenv. After that, old only tells whether the variable was set.
        std::string saved = old ? old : "";
        explicit XdgDataHome(const std::string& dir) { setenv("XDG_DATA_HOME", dir.c_str(), 1); }
        // A variable that was not set before is removed again; setting it to "" would leave a
        // different environment.
        ~XdgDataHome() { old ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME"); }
    } xdgDataHome(dir_.file("xdg"));
    const std::string xdg = dir_.file("xdg/kelpo/"), program = dir_.file("program/"), app = dir_.file("app/");
    // Ask requests the path in the middle of a case, so that a choice is already made when the
    // next step comes.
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
        // A new object for each case, since a program's choice would otherwise win in the cases
        // after it.
        eng::FileUtils files;
        int asked = 0;
        for (Step step : c.steps) {
            if (step == Program) {
                EXPECT_TRUE(files.setWritablePath(dir_.file("program"))) << c.name;
            }
            // step is captured by copy because the callback runs after this turn of the loop has
            // ended; asked lives as long as the case and can be captured by reference.
            if (step == Platform || step == PlatformWithoutFolder)
                files.setPlatformWritableDir([&, step] {
                    ++asked;
                    return step == Platform ? dir_.file("app") : std::string();
                });
            // Only the effect counts: with {Ask, Platform} the XDG folder is chosen here, yet the
            // platform's must replace it afterwards.
            if (step == Ask) files.getWritablePath();
        }
        EXPECT_EQ(files.getWritablePath(), c.expected) << c.name;
        // The second call must give the same path without asking the platform again.
        EXPECT_EQ(files.getWritablePath(), c.expected) << c.name;
        // At most one rather than exactly one, because with a program's folder the platform need
        // not be asked.
        EXPECT_LE(asked, 1) << c.name << ": the platform is asked once";
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.name;
    }
}

TEST_F(FileUtilsTest, ThePlatformIsAskedOnlyWhenAFolderIsWanted) {
    eng::FileUtils files;
    int asked = 0;
    // Registering the callback must not run it; the checks that follow look at both the counter
    // and the disk.
    files.setPlatformWritableDir([&] {
        ++asked;
        return dir_.file("app");
    });
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(std::filesystem::exists(dir_.file("app"))) << "nothing is made before it is needed";
    // Set before the first getWritablePath, so the platform's answer is never needed.
    ASSERT_TRUE(files.setWritablePath(dir_.file("program")));
    EXPECT_EQ(files.getWritablePath(), dir_.file("program/"));
    EXPECT_EQ(asked, 0) << "a program's folder needs no answer from the platform";
}

}  // namespace
