// The placeholder set: every listed file is written, decodes, has its listed size, and the
// pictures that must differ (languages, animation frames) do; the generator skips what is
// up to date and rejects bad manifests with the line at fault.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "canvas.h"
#include "generate.h"
#include "manifest.h"
#include "trim.h"

namespace fs = std::filesystem;

namespace {

// The process id keeps test programs running at the same time apart, and `name` keeps the tests
// within one process apart. Removing the directory first clears anything left by an earlier
// process that had the same id. The caller has to delete the directory when done.
fs::path freshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("kelpo-content-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Reads in binary mode, so the result can be compared byte for byte. A file that cannot be opened
// gives an empty string rather than an error.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

uint32_t be32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint8_t(b[at + 3]);
}

// A picture as the game sees it: a trimmed file's pixels placed where its trim chunk (right after
// IHDR: width, height, x, y) puts them in the whole picture, transparent around them.
struct Picture {
    int width = 0, height = 0;
    content::Trim file;  // where the file's own pixels lie
    std::vector<uint8_t> rgba;
    int alpha(int x, int y) const { return rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3]; }
};

bool loadPicture(const fs::path& path, Picture& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const std::string bytes = readBytes(path);
    out.file = {0, 0, s->w, s->h};
    out.width = s->w, out.height = s->h;
    if (bytes.size() >= 57 && bytes.compare(37, 4, "trIM") == 0) {
        out.width = int(be32(bytes, 41)), out.height = int(be32(bytes, 45));
        out.file.x = int(be32(bytes, 49)), out.file.y = int(be32(bytes, 53));
    }
    out.rgba.assign(size_t(out.width) * size_t(out.height) * 4, 0);
    const bool fits = out.file.x + s->w <= out.width && out.file.y + s->h <= out.height;
    for (int y = 0; fits && y < s->h; ++y) {
        const size_t at = (size_t(out.file.y + y) * size_t(out.width) + size_t(out.file.x)) * 4;
        std::copy_n(static_cast<const uint8_t*>(s->pixels) + y * s->pitch, size_t(s->w) * 4,
                    out.rgba.begin() + std::ptrdiff_t(at));
    }
    SDL_FreeSurface(s);
    return fits;
}

const char* kPictureHeader = "file\tpattern\twidth\theight\tkind\tlang\tdraw\ttext\n";
const char* kSoundHeader = "file\tkind\tseconds\twave\tnotes\tuse\n";

// Problems come back in the report's `errors`. The generator id is the same for each call, so two
// runs into one directory differ only in their manifests and `force`.
content::Report generate(const fs::path& pictures, const fs::path& sounds, const fs::path& out, bool force = false) {
    content::Options o;
    o.pictureManifest = pictures.string();
    o.soundManifest = sounds.string();
    o.outDir = out.string();
    o.generatorId = "test";
    o.force = force;
    return content::generateContent(o);
}

// The real manifests, generated once for the whole suite.
class FullSet : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the suite's first test. The manifests are read again
    // here, apart from the generator's own run, so that the tests can hold the files on disk
    // against the listed rows.
    static void SetUpTestSuite() {
        out_ = new fs::path(freshDir("full"));
        report_ = new content::Report(generate(KELPO_CONTENT_PICTURES, KELPO_CONTENT_SOUNDS, *out_));
        pictures_ = new content::Parsed<content::PictureSpec>(content::readPictureManifest(KELPO_CONTENT_PICTURES));
        sounds_ = new content::Parsed<content::SoundSpec>(content::readSoundManifest(KELPO_CONTENT_SOUNDS));
    }
    static void TearDownTestSuite() {
        // This has to come before the deletes, since it still reads the path behind `out_`.
        fs::remove_all(*out_);
        delete out_, delete report_, delete pictures_, delete sounds_;
    }

    // Every pair of pictures in each group must differ, pixel for pixel (the encoder is
    // deterministic, so identical pixels would give identical files).
    static void expectGroupsDiffer(const std::map<std::string, std::vector<std::string>>& groups) {
        // Starting `j` after `i` compares each pair once and never a file with itself: a group of
        // four files takes six comparisons.
        for (const auto& [group, files] : groups)
            for (size_t i = 0; i < files.size(); ++i)
                for (size_t j = i + 1; j < files.size(); ++j)
                    EXPECT_NE(readBytes(*out_ / files[i]), readBytes(*out_ / files[j]))
                        << group << ": " << files[i] << " and " << files[j] << " look the same";
    }

    // These are static because GoogleTest builds a new fixture object for each test, while the
    // generated set has to outlive them all. The tests only read them.
    static fs::path* out_;
    static content::Report* report_;
    static content::Parsed<content::PictureSpec>* pictures_;
    static content::Parsed<content::SoundSpec>* sounds_;
};

fs::path* FullSet::out_ = nullptr;
content::Report* FullSet::report_ = nullptr;
content::Parsed<content::PictureSpec>* FullSet::pictures_ = nullptr;
content::Parsed<content::SoundSpec>* FullSet::sounds_ = nullptr;

TEST_F(FullSet, WritesEveryRowWithoutErrors) {
    // A fatal check, whose message is evaluated only on failure, so `front()` is never called on
    // an empty list.
    ASSERT_TRUE(pictures_->errors.empty()) << pictures_->errors.front();
    ASSERT_TRUE(sounds_->errors.empty()) << sounds_->errors.front();
    for (const std::string& e : report_->errors) ADD_FAILURE() << e;
    // The output directory started empty, so nothing can be skipped as up to date and the written
    // count must equal the number of rows.
    EXPECT_EQ(report_->written, report_->pictures + report_->sounds);
    // An empty manifest would let the tests that loop over the items pass without checking
    // anything.
    EXPECT_FALSE(pictures_->items.empty());
    EXPECT_FALSE(sounds_->items.empty());
}

TEST_F(FullSet, EveryPictureIsAPngOfItsListedSize) {
    for (const content::PictureSpec& p : pictures_->items) {
        fs::path file = *out_ / p.file;
        ASSERT_EQ(readBytes(file).substr(0, 8), "\x89PNG\r\n\x1a\n") << p.file;
        Picture picture;
        ASSERT_TRUE(loadPicture(file, picture)) << p.file << ": " << IMG_GetError();
        EXPECT_EQ(picture.width, p.width) << p.file;
        EXPECT_EQ(picture.height, p.height) << p.file;
    }
}

// A file holds its picture's visible pixels and one transparent pixel around them where the
// picture has room, nothing more: every other row and column it left out was fully transparent.
TEST_F(FullSet, EveryPictureIsCutToItsVisiblePixelsAndAOnePixelRing) {
    int trimmed = 0;
    for (const content::PictureSpec& p : pictures_->items) {
        Picture pic;
        ASSERT_TRUE(loadPicture(*out_ / p.file, pic)) << p.file;
        const content::Trim& f = pic.file;
        trimmed += f.width != pic.width || f.height != pic.height;
        int x0 = pic.width, y0 = pic.height, x1 = -1, y1 = -1;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x)
                if (pic.alpha(x, y) > 0)
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        if (x1 < 0) {  // nothing visible: one pixel is kept
            EXPECT_TRUE(f.width == 1 && f.height == 1) << p.file;
            continue;
        }
        EXPECT_EQ(f.x, std::max(0, x0 - 1)) << p.file;
        EXPECT_EQ(f.y, std::max(0, y0 - 1)) << p.file;
        EXPECT_EQ(f.x + f.width, std::min(pic.width, x1 + 2)) << p.file;
        EXPECT_EQ(f.y + f.height, std::min(pic.height, y1 + 2)) << p.file;
    }
    EXPECT_GT(trimmed, 0);
}

TEST_F(FullSet, PicturesThatCarryWordsOrShapesAreNotBlank) {
    for (const content::PictureSpec& p : pictures_->items) {
        if (p.draw.get("style") == "transparent") continue;  // an invisible hit area by design
        Picture pic;
        ASSERT_TRUE(loadPicture(*out_ / p.file, pic)) << p.file;
        bool opaqueSomewhere = false;
        for (int y = 0; y < pic.height && !opaqueSomewhere; ++y)
            for (int x = 0; x < pic.width && !opaqueSomewhere; ++x) opaqueSomewhere = pic.alpha(x, y) > 128;
        EXPECT_TRUE(opaqueSomewhere) << p.file << " is empty";
    }
}

// Words the scene lays over a button stay inside it, clear of its frame and of what the scene
// draws beside them: the settings' language labels inside their button's frame, the picture
// book's page and number words above the "1/6" the scene writes under them, its Prev and Next
// below their arrows and clear of the green button's edges.
TEST_F(FullSet, LanguageLabelsStayInsideTheirButtonsFrame) {
    struct Room {
        const char* pattern;
        int x0, y0, x1, y1;  // the pixels the words may cover
    };
    const Room rooms[] = {
        {"MmStBtnB110%d.png", 6, 6, 78, 42},
        {"ZkControlCenter%d000.png", 8, 7, 82, 44},
        {"ZkControlCenter%d100.png", 8, 7, 82, 44},
        {"ZkControlLeft%d000.png", 10, 52, 114, 92},
        {"ZkControlRight%d000.png", 10, 52, 114, 92},
    };
    for (const Room& room : rooms) {
        int checked = 0;
        for (const content::PictureSpec& p : pictures_->items) {
            if (p.pattern != room.pattern) continue;
            ++checked;
            Picture pic;
            ASSERT_TRUE(loadPicture(*out_ / p.file, pic)) << p.file;
            int outside = 0;
            for (int y = 0; y < pic.height; ++y)
                for (int x = 0; x < pic.width; ++x) {
                    bool inside = x >= room.x0 && y >= room.y0 && x < room.x1 && y < room.y1;
                    if (!inside && pic.alpha(x, y) > 32) ++outside;
                }
            EXPECT_EQ(outside, 0) << p.file << " (" << p.text << ") reaches out of its room";
        }
        EXPECT_EQ(checked, 4) << room.pattern;
    }
}

TEST_F(FullSet, EverySoundIsWavDataOfItsLength) {
    for (const content::SoundSpec& s : sounds_->items) {
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV((*out_ / s.file).c_str(), &spec, &buffer, &length), nullptr) << s.file << ": " << SDL_GetError();
        // The length is in bytes, and the factor 2 is the size of a 16-bit sample. At 44100 Hz in
        // mono, 8820 bytes give 8820 / (44100 * 1 * 2) = 0.1 seconds.
        double seconds = double(length) / (spec.freq * spec.channels * 2);
        EXPECT_NEAR(seconds, s.seconds, 0.01) << s.file;
        SDL_FreeWAV(buffer);
    }
}

// Gives each test its own directory with a sound manifest of one row, so a full run writes one
// file more than there are picture rows.
class SmallSet : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = freshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        writeText(dir_ / "sounds.tsv", std::string(kSoundHeader) + "beep.mp3\teffect\t0.1\tsine\t440\ta beep\n");
    }
    void TearDown() override { fs::remove_all(dir_); }

    content::Report run(const std::string& rows, bool force = false) {
        writeText(dir_ / "pictures.tsv", std::string("# comment\n") + kPictureHeader + rows);
        return generate(dir_ / "pictures.tsv", dir_ / "sounds.tsv", dir_ / "out", force);
    }

    fs::path dir_;
};

const std::string kThreeRows =
    "a.png\ta.png\t40\t30\tbutton\t2\tcolor=3080d0\tOK\n"
    "b.png\tb.png\t20\t20\tstars\t0\tn=2;of=5\t-\n"
    "c.png\tc.png\t64\t64\tparticle\t0\tstyle=bubble\t-\n";

TEST_F(SmallSet, SkipsWhatIsUpToDateAndRedrawsOnlyChangedRows) {
    content::Report first = run(kThreeRows);
    ASSERT_TRUE(first.errors.empty()) << first.errors.front();
    // Three pictures and the one sound.
    EXPECT_EQ(first.written, 4);

    content::Report again = run(kThreeRows);
    EXPECT_EQ(again.written, 0);
    EXPECT_EQ(again.skipped, 4);

    std::string changed = kThreeRows;
    // "OK" occurs only in the text column of the first row, so just that row changes.
    changed.replace(changed.find("OK"), 2, "Go");
    EXPECT_EQ(run(changed).written, 1);

    fs::remove(dir_ / "out" / "b.png");  // a deleted picture comes back
    // The manifest is the same as in the run before, so the one file written is the missing
    // picture.
    EXPECT_EQ(run(changed).written, 1);
    EXPECT_TRUE(fs::exists(dir_ / "out" / "b.png"));

    EXPECT_EQ(run(changed, /*force=*/true).written, 4);
}

// One creature or dish picture serves every language, so it carries no words, whatever a row
// may say in its text column.
TEST_F(SmallSet, CreaturesAndDishesAreDrawnWithoutWords) {
    // Each pair differs only in file names and text. The doubled backslash puts a backslash and an
    // `n` into the manifest, not a line break, so the row stays on one line.
    content::Report r = run(
        "named.png\tnamed.png\t200\t200\tcreature\t0\tshape=fish;color=3b5b8c\tカツオ\\nSkipjack tuna\n"
        "plain.png\tplain.png\t200\t200\tcreature\t0\tshape=fish;color=3b5b8c\t-\n"
        "dish_named.png\tdish_named.png\t320\t320\tdish\t0\tshape=fish;color=3b5b8c\tタタキ\n"
        "dish_plain.png\tdish_plain.png\t320\t320\tdish\t0\tshape=fish;color=3b5b8c\t-\n");
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_EQ(readBytes(dir_ / "out" / "named.png"), readBytes(dir_ / "out" / "plain.png"));
    EXPECT_EQ(readBytes(dir_ / "out" / "dish_named.png"), readBytes(dir_ / "out" / "dish_plain.png"));
}

TEST_F(SmallSet, RejectsBadManifestLinesNamingTheLine) {
    struct Case {
        const char* what;
        std::string row;
        const char* message;
    };
    const Case cases[] = {
        {"too few fields", "a.png\ta.png\t40\t30\tbutton\t2\tOK\n", "expected 8"},
        {"size not a number", "a.png\ta.png\tforty\t30\tbutton\t2\t-\tOK\n", "width and height"},
        {"size zero", "a.png\ta.png\t0\t30\tbutton\t2\t-\tOK\n", "width and height"},
        {"no such language", "a.png\ta.png\t40\t30\tbutton\t7\t-\tOK\n", "lang"},
        {"escapes the output directory", "../a.png\ta.png\t40\t30\tbutton\t2\t-\tOK\n", "bad file name"},
        {"hidden file", ".content-records\ta.png\t40\t30\tbutton\t2\t-\tOK\n", "bad file name"},
        {"listed twice", "a.png\ta.png\t40\t30\tbutton\t2\t-\tOK\na.png\ta.png\t40\t30\tbutton\t2\t-\tOK\n", "listed twice"},
    };
    // A good run first leaves a build stamp behind, so the first case also shows that a rejected
    // manifest takes an existing stamp away.
    ASSERT_TRUE(run(kThreeRows).errors.empty());
    for (const Case& c : cases) {
        content::Report r = run(c.row);
        EXPECT_FALSE(fs::exists(dir_ / "out" / content::kStampName)) << c.what;
        ASSERT_FALSE(r.errors.empty()) << c.what;
        EXPECT_NE(r.errors.front().find("pictures.tsv:"), std::string::npos) << c.what << ": " << r.errors.front();
        EXPECT_NE(r.errors.front().find(c.message), std::string::npos) << c.what << ": " << r.errors.front();
        // Zero includes the sound: one bad picture row stops the whole run, unlike a drawing
        // failure, which costs just that picture.
        EXPECT_EQ(r.written, 0) << c.what;
        // This is where `../a.png` would land, one level above the output directory.
        EXPECT_FALSE(fs::exists(dir_ / "a.png")) << c.what;
    }
}

TEST_F(SmallSet, AnUnknownKindFailsThatPictureOnly) {
    content::Report r = run(kThreeRows + "d.png\td.png\t10\t10\thologram\t0\t-\t-\n");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors.front().find("d.png"), std::string::npos);
    // The three good pictures and the sound are still written.
    EXPECT_EQ(r.written, 4);
    EXPECT_FALSE(fs::exists(dir_ / "out" / "d.png"));
    // No build stamp after a failed run, so the build runs the generator again; the failed
    // picture is not recorded as done, so that run tries it again.
    EXPECT_FALSE(fs::exists(dir_ / "out" / content::kStampName));
    EXPECT_EQ(run(kThreeRows + "d.png\td.png\t10\t10\thologram\t0\t-\t-\n").errors.size(), 1u);
    // Without the failing row the run is clean again and the stamp returns, although the remaining
    // files were already written by the first run.
    EXPECT_TRUE(run(kThreeRows).errors.empty());
    EXPECT_TRUE(fs::exists(dir_ / "out" / content::kStampName));
}

// Words that cannot fit their box at a readable size, or a box outside the picture, fail that
// picture, naming it and the words; the same words in a box they fit are drawn.
TEST_F(SmallSet, WordsThatDoNotFitTheirBoxFailThePicture) {
    struct Case {
        std::string row;
        const char* error;
    };
    const Case cases[] = {
        {"long.png\tlong.png\t40\t40\tlabel\t2\tbox=0,0,40,10\tA caption far too long for its box\n",
         "long.png: 'A caption far too long for its box' does not fit: it needs"},
        {"tall.png\ttall.png\t90\t98\tlabel\t4\tbox=10,9,80,14\t编号\n", "tall.png: '编号' does not fit"},
        {"out.png\tout.png\t90\t98\tlabel\t2\tbox=10,60,80,120\tNo.\n",
         "out.png: the box of 'No.' reaches outside the 90 x 98 picture"},
    };
    for (const Case& c : cases) {
        content::Report r = run(kThreeRows + c.row);
        ASSERT_EQ(r.errors.size(), 1u) << c.row;
        EXPECT_EQ(r.errors.front().rfind(c.error, 0), 0u) << r.errors.front();
        EXPECT_FALSE(fs::exists(dir_ / "out" / content::kStampName)) << c.row;
    }
    EXPECT_TRUE(run(kThreeRows + "fits.png\tfits.png\t90\t98\tlabel\t4\tbox=10,9,80,40\t编号\n").errors.empty());
}

// The visible part and its ring, kept inside the picture; nothing visible keeps one pixel.
TEST(VisiblePart, IsTheVisiblePixelsAndOneMoreAround) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> visible;  // pixels of a 10 × 8 canvas given alpha > 0
        content::Trim part;
    } cases[] = {
        {"one pixel inside", {{4, 3}}, {3, 2, 3, 3}},
        {"a span to two edges", {{0, 5}, {9, 7}}, {0, 4, 10, 4}},
        {"the four corners", {{0, 0}, {9, 7}}, {0, 0, 10, 8}},
        {"nothing", {}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        content::Canvas canvas(10, 8);
        for (auto [x, y] : c.visible) canvas.blend(x, y, {1, 1, 1, 1}, 0.01f);  // barely visible still counts
        const content::Trim t = content::visiblePart(canvas);
        EXPECT_EQ(std::tie(t.x, t.y, t.width, t.height), std::tie(c.part.x, c.part.y, c.part.width, c.part.height))
            << c.what;
    }
}

TEST(SoundManifest, RejectsToneWithoutNotesAndUnknownWave) {
    fs::path dir = freshDir("sounds");
    writeText(dir / "s.tsv", std::string(kSoundHeader) + "a.mp3\teffect\t0.1\tsine\t-\tx\nb.mp3\teffect\t0.1\tbuzz\t440\tx\n");
    content::Parsed<content::SoundSpec> parsed = content::readSoundManifest((dir / "s.tsv").string());
    ASSERT_EQ(parsed.errors.size(), 2u);
    EXPECT_NE(parsed.errors[0].find(":2:"), std::string::npos) << parsed.errors[0];
    EXPECT_NE(parsed.errors[1].find("wave"), std::string::npos) << parsed.errors[1];
    fs::remove_all(dir);
}

TEST(PictureManifest, MissingFileIsAnError) {
    content::Parsed<content::PictureSpec> parsed = content::readPictureManifest("/nonexistent/manifest.tsv");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_NE(parsed.errors[0].find("cannot open"), std::string::npos);
}

}  // namespace
