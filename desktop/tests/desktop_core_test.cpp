// The desktop program's pieces without a window: command line, frame pacing, window scale and
// which addresses may reach the desktop's opener.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/input_events.h"
#include "desktop/session_recorder.h"
#include "desktop/store_problem.h"
#include "desktop/new_game.h"
#include "desktop/options.h"
#include "desktop/url_opener.h"
#include "desktop/window_scale.h"
#include "engine/store/StoreLock.h"

namespace desktop {
namespace {

// -- Command line -----------------------------------------------------------------------------------

TEST(DesktopOptions, DefaultsAndEveryOption) {
    // A refused line is told by its error text, so each group asserts that this is empty before it
    // looks at the options.
    ParsedOptions none = parseOptions({});
    ASSERT_EQ(none.error, "");
    EXPECT_EQ(none.options.width, 640);
    EXPECT_EQ(none.options.height, 1136);
    EXPECT_EQ(none.options.scale, 0);
    EXPECT_EQ(none.options.frames, 0);

    // Every value here differs from its default, so an option that is accepted but not stored
    // fails below. The size has to stay portrait, or the whole line would be refused.
    ParsedOptions all = parseOptions({"--width", "768", "--height", "1024", "--scale", "0.5", "--lang", "ja",
                                      "--store", "s.sqlite", "--content", "dir", "--offscreen", "--frames", "30",
                                      "--screenshot", "a.png", "--screenshot-at", "10", "b.png", "--new-game",
                                      "--open-urls", "--no-jvm"});
    ASSERT_EQ(all.error, "");
    const Options& o = all.options;
    EXPECT_EQ(o.width, 768);
    EXPECT_EQ(o.height, 1024);
    EXPECT_FLOAT_EQ(o.scale, 0.5f);
    EXPECT_EQ(o.lang, "ja");
    EXPECT_EQ(o.store, "s.sqlite");
    EXPECT_EQ(o.content, "dir");
    EXPECT_TRUE(o.offscreen);
    EXPECT_EQ(o.frames, 30);
    ASSERT_EQ(o.screenshots.size(), 2u);
    // --screenshot takes a file alone and stores frame 0 as the mark for the last frame.
    // --screenshot-at cannot produce that mark, since it refuses 0.
    EXPECT_EQ(o.screenshots[0].frame, 0);  // the last frame
    EXPECT_EQ(o.screenshots[0].file, "a.png");
    EXPECT_EQ(o.screenshots[1].frame, 10);
    EXPECT_EQ(o.screenshots[1].file, "b.png");
    EXPECT_TRUE(o.newGame);
    EXPECT_TRUE(o.openUrls);
    EXPECT_TRUE(o.noJvm);
    // Unset is not the same as 0: the next group passes --clock 0 and expects a value that is
    // present and zero.
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.clock);

    // 4294967295 is the largest seed that fits 32 bits. The loop below tries 4294967296, which
    // must be refused rather than wrap round to 0.
    ParsedOptions replayable = parseOptions({"--seed", "4294967295", "--clock", "0", "--record", "r.drive", "--events",
                                             "e.drive", "--offscreen"});
    ASSERT_EQ(replayable.error, "");
    EXPECT_EQ(replayable.options.seed, 4294967295u);
    EXPECT_EQ(replayable.options.clock, 0);
    EXPECT_EQ(replayable.options.record, "r.drive");
    EXPECT_EQ(replayable.options.events, "e.drive");
    // The events decide how long an offscreen run lasts.
    EXPECT_EQ(replayable.options.frames, 0);
    // Each pair is an option and a value outside its range. The expected message is built from the
    // pair itself, so the text has to name the option and quote the value as typed.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--seed", "-1"}, {"--seed", "4294967296"}, {"--clock", "-1"}, {"--clock", "253402300800"}})
        EXPECT_EQ(parseOptions(bad).error, "bad value for " + bad[0] + ": '" + bad[1] + "'");
}

// Each option of the help has a line saying what it does, and each is one the program takes.
TEST(DesktopOptions, TheHelpSaysWhatEachOptionDoes) {
    // The help text is read as a table: a line that starts with two spaces and `--` describes
    // options, and the others are passed over. The count at the end keeps a change of layout from
    // leaving nothing to check and still passing.
    std::istringstream help(usage());
    int options = 0;
    for (std::string line; std::getline(help, line);) {
        if (line.rfind("  --", 0) != 0) continue;
        // The search starts after the two spaces of the indent, which would match otherwise. The
        // next double space ends the option column and starts the description.
        const size_t gap = line.find("  ", 2);
        ASSERT_NE(gap, std::string::npos) << "no description: " << line;
        EXPECT_GT(line.find_first_not_of(' ', gap), gap) << line;
        std::istringstream words(line.substr(0, gap));
        for (std::string word; words >> word;) {
            // Words without `--` in the option column, such as the names of values, are not
            // options and are skipped.
            if (word.rfind("--", 0) != 0 || word == "--help") continue;
            ++options;
            // Two dummy values are enough for --screenshot-at, which takes the most. They may be
            // wrong or too many for another option, so other errors are accepted: a complaint that
            // is not "unknown" still shows that the name was recognised.
            const std::string error = parseOptions({word, "1", "2"}).error;
            EXPECT_EQ(error.find("unknown"), std::string::npos) << word << ": " << error;
        }
    }
    EXPECT_GT(options, 0) << "no option found in the help: the scan is broken";
}

// Nobody can close an offscreen run, so it needs an end: 60 ticks, or the latest screenshot if
// there are any, here the larger of 1 and 180. A --frames given by hand is not stretched to reach
// a screenshot: 101 after 100 is an error.
TEST(DesktopOptions, OffscreenWithoutFramesRunsOneSecondOrToTheLastScreenshot) {
    EXPECT_EQ(parseOptions({"--offscreen"}).options.frames, 60);
    EXPECT_EQ(parseOptions({"--offscreen", "--screenshot-at", "1", "a.png", "--screenshot-at", "180", "b.png"})
                  .options.frames,
              180);
    EXPECT_EQ(parseOptions({"--frames", "100", "--screenshot-at", "101", "a.png"}).error,
              "--screenshot-at 101 is after the last frame (--frames 100)");
}

// A word that starts with `--` is not taken as a value. Otherwise `--lang --store x` would set the
// language to "--store" and then stumble over x, far from the real mistake. A single dash is
// different: `--seed -1` above is a bad value, not a missing one.
TEST(DesktopOptions, AnOptionInPlaceOfAValueIsAMissingValue) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--lang", "--store", "x"}, "--lang needs a value"},
        {{"--store", "--no-jvm"}, "--store needs a value"},
        {{"--frames"}, "--frames needs a value"},
        {{"--screenshot-at", "5"}, "--screenshot-at needs a frame number and a file"},
        {{"--screenshot-at", "5", "--offscreen"}, "--screenshot-at needs a frame number and a file"},
        {{"--screenshot-at", "0", "a.png"}, "bad value for --screenshot-at: '0'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        EXPECT_EQ(parseOptions(c.args).error, c.error);
    }
    // A bad value is echoed with its control bytes visible.
    EXPECT_EQ(parseOptions({"--width", "1\n2"}).error, "bad value for --width: '1\\x0A2'");
}

// The game is portrait: a window wider than tall is refused with the size turned round as the
// hint; a square one is the widest still taken.
TEST(DesktopOptions, ALandscapeWindowIsRefused) {
    EXPECT_EQ(parseOptions({"--width", "1136", "--height", "640"}).error,
              "the game is portrait: a window of 1136 x 640 points is wider than it is tall (try --width 640 --height 1136)");
    // With one side given, the other keeps its default, and the check runs on the pair: 1137 x
    // 1136 is one point too wide, while 1136 x 1136 below is square and passes.
    EXPECT_EQ(parseOptions({"--width", "1137"}).error,
              "the game is portrait: a window of 1137 x 1136 points is wider than it is tall (try --width 1136 --height 1137)");
    // rfind from position 0 can match only at the start, so this compares the beginning of the
    // message and leaves the hint open.
    EXPECT_EQ(parseOptions({"--height", "639"}).error.rfind("the game is portrait: a window of 640 x 639 points", 0), 0u);
    EXPECT_EQ(parseOptions({"--width", "800", "--height", "800"}).error, "");
    EXPECT_EQ(parseOptions({"--width", "1136"}).error, "");
}

TEST(DesktopOptions, BadCommandLinesAreRefused) {
    // "12x" shows that the whole word must be a number, not just its start. "nan" and "inf" are
    // words the standard number parsers accept, and nan compares false with any limit, so a plain
    // range check can let it through.
    const std::vector<std::vector<std::string>> cases = {
        {"--width"},                 // no value
        {"--width", "0"},            {"--height", "-5"},      {"--width", "12x"},
        {"--width", "99999999"},     {"--scale", "0"},        {"--scale", "nan"},
        {"--scale", "inf"},          {"--frames", "0"},       {"--frames", "many"},
        {"--lang", ""},              {"--fullscreen"},        {"game.script"},
    };
    for (const auto& args : cases) {
        ParsedOptions parsed = parseOptions(args);
        EXPECT_NE(parsed.error, "") << args[0] << (args.size() > 1 ? " " + args[1] : "");
    }
    EXPECT_EQ(parseOptions({"--fullscreen"}).error, "unknown option --fullscreen");
    EXPECT_TRUE(parseOptions({"--help"}).help);
}

// -- New game ---------------------------------------------------------------------------------------

class NewGame : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable string, and afterwards
        // `pattern` holds the real name. Each test gets a directory of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "kelpo-new-game-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    static void write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path dir_;
};

// SQLite looks for the write-ahead log under the database's own name plus "-wal". Left behind, it
// would lie beside the next store, and the saved one would lack the changes still held in the log.
// So both must move, and under matching names.
TEST_F(NewGame, TheStoreAndItsJournalMoveAsideTogether) {
    const std::string store = (dir_ / "UserDefault.sqlite").string();
    write(store, "db");
    write(store + "-wal", "wal");
    const MovedStore first = moveStoreAside(store);
    ASSERT_TRUE(first.ok) << first.error;
    // Only the start of the new name is fixed here; what follows ".saved-" is left open.
    EXPECT_EQ(first.target.rfind(store + ".saved-", 0), 0u) << first.target;
    EXPECT_FALSE(std::filesystem::exists(store));
    EXPECT_FALSE(std::filesystem::exists(store + "-wal"));
    EXPECT_EQ(read(first.target), "db");
    EXPECT_EQ(read(first.target + "-wal"), "wal");

    // A second new game in the same second keeps both old games.
    write(store, "db2");
    // This store has no journal, as the first move took it along, so a missing "-wal" must not
    // fail the move.
    const MovedStore second = moveStoreAside(store);
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_NE(second.target, first.target);
    EXPECT_EQ(read(second.target), "db2");
    EXPECT_EQ(read(first.target), "db");
}

// Nothing to move counts as success, and the empty target is how a caller can tell it from a real
// move. The last check makes sure that looking for the store does not create it.
TEST_F(NewGame, NoStoreIsNothingToMove) {
    const MovedStore moved = moveStoreAside((dir_ / "UserDefault.sqlite").string());
    EXPECT_TRUE(moved.ok);
    EXPECT_EQ(moved.target, "");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "UserDefault.sqlite"));
}

// A store another program plays on, and a path that is no store at all, are refused: nothing moves.
TEST_F(NewGame, AHeldStoreOrSomethingElseAtThePathIsRefusedAndNothingMoves) {
    const std::string store = (dir_ / "UserDefault.sqlite").string();
    write(store, "db");
    write(store + "-wal", "wal");
    // The link leads to the same file under another name, so the second case passes only if the
    // lock is found through it.
    std::filesystem::create_symlink(store, dir_ / "link.sqlite");
    std::filesystem::create_directory(dir_ / "folder");
    write(dir_ / "folder" / "photo.jpg", "kept");
    struct Case {
        std::string path;
        const char* says;
    };
    const Case cases[] = {{store, "is in use by desktop_tests (process "},
                          {(dir_ / "link.sqlite").string(), "is in use by desktop_tests (process "},
                          {(dir_ / "folder").string(), "folder is a directory, not a store file"}};
    // The holder is another open file description, as another program's lock is.
    eng::StoreLock holder;
    // The lock must be held while the loop runs, and `holder` keeps it to the end of the test. A
    // lock that belongs to the whole process would not stand in the way of a second try from the
    // same program.
    ASSERT_EQ(holder.take(store), eng::StoreLock::Result::Taken);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const MovedStore moved = moveStoreAside(c.path);
        EXPECT_FALSE(moved.ok);
        EXPECT_NE(moved.error.find(c.says), std::string::npos) << moved.error;
    }
    EXPECT_EQ(read(store), "db");
    EXPECT_EQ(read(store + "-wal"), "wal");
    EXPECT_EQ(read(dir_ / "folder" / "photo.jpg"), "kept");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // The four are the store, its "-wal", the link and the folder. A lock file or a half-done move
    // would make the count differ.
    EXPECT_EQ(names.size(), 4u) << "nothing was added or renamed";
}

// Why a store cannot be written, as the player is told: what is in the way, by what is there.
TEST_F(NewGame, AStoreThatCannotBeWrittenSaysWhy) {
    // Both paths through a-file must name a-file itself, however deep they go. No
    // UserDefault.sqlite is ever written here: in the read-only row the flag alone decides, and in
    // the last row the folder passes each check, so only the general sentence is left.
    write(dir_ / "a-file", "");
    std::filesystem::create_directory(dir_ / "folder");
    const struct {
        std::string path;
        bool readOnly;
        std::string reason;
    } cases[] = {
        {(dir_ / "a-file" / "UserDefault.sqlite").string(), false, (dir_ / "a-file").string() + " is a file, not a folder"},
        {(dir_ / "a-file" / "deeper" / "UserDefault.sqlite").string(), false,
         (dir_ / "a-file").string() + " is a file, not a folder"},
        {(dir_ / "folder").string(), false, "it is a folder"},
        {(dir_ / "UserDefault.sqlite").string(), true,
         "it can be read but not written (a read-only file, folder or file system)"},
        {(dir_ / "UserDefault.sqlite").string(), false, "it could not be opened as a database"},
    };
    for (const auto& c : cases) EXPECT_EQ(storeProblem(c.path, c.readOnly), c.reason) << c.path;
}

// -- Window scale -----------------------------------------------------------------------------------

TEST(WindowScale, LargestScaleUpToOneThatFits) {
    struct Case {
        int usableW, usableH;
        float scale;
    };
    // The smaller of the two ratios counts, cut to two decimals and kept between 0.1 and 1. For
    // 500 x 2000 the width gives 500 / 640 = 0.78125, so 0.78; for 100 x 100 the height gives
    // about 0.088, which is raised to 0.1.
    const Case cases[] = {
        {2560, 1600, 1.0f},  // room to spare: never larger than the design
        {1920, 1040, 0.88f}, // (1040 - title bar) / 1136, rounded down
        {1280, 1400, 1.0f},
        {500, 2000, 0.78f},  // the width decides
        {100, 100, 0.1f},    // a tiny screen still gets a window
        {0, 0, 1.0f},        // unknown screen
    };
    for (const Case& c : cases) {
        const float s = fitScale(640, 1136, c.usableW, c.usableH);
        EXPECT_FLOAT_EQ(s, c.scale) << c.usableW << " x " << c.usableH;
        // The ends of the range need not fit: at 0.1 the window is still 64 x 113.6, taller than a
        // 100 x 100 screen, and an unknown screen has no size to compare with.
        if (c.scale > 0.1f && c.scale < 1) {
            EXPECT_LE(640 * s, c.usableW);
            EXPECT_LE(1136 * s, c.usableH);
        }
    }
}

// -- Addresses --------------------------------------------------------------------------------------

TEST(UrlOpener, OnlyPlainHttpAndHttpsAddressesGoOut) {
    struct Case {
        const char* url;
        bool open;
    };
    // The scheme is matched whatever its case, and something must follow it. Spaces, line breaks
    // and control bytes are refused even inside a good address, and so is a word that begins with
    // dashes, which a program started with it could read as an option.
    const Case cases[] = {
        {"https://example.com/app?id=1&x=%20", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"market://details?id=x", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--version", false},
        {"https://example.com/\x7f", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isOpenableUrl(c.url), c.open) << c.url;
    // Well formed but 5020 characters long, so length alone is the reason to refuse it. The exact
    // limit is not fixed here.
    EXPECT_FALSE(isOpenableUrl("https://example.com/" + std::string(5000, 'a')));
}

// -- Recording and replayable input -----------------------------------------------------------------

TEST(InputEvents, EachInputLineLandsOnTheStepItFollows) {
    // Counting starts at step 1, so `frames 59` leads to 60, where the tap lands. `wait 0.5` is 30
    // steps at 60 a second, which puts back and background on 90; three more give 93 for the next
    // two. Lines without steps between them share a step and keep their order.
    std::istringstream script("# a comment\nframes 59\ntap 1 2\nwait 0.5\nback\nbackground\nframes 3\n"
                              "foreground\nhost AndAlertClosed 2 1\nframes 10\n");
    InputEvents events = readInputEvents(script);
    ASSERT_EQ(events.error, "");
    const std::vector<std::pair<long long, session_io::Op>> want = {
        {60, session_io::Op::Tap}, {90, session_io::Op::Back}, {90, session_io::Op::Background},
        {93, session_io::Op::Foreground}, {93, session_io::Op::Host}};
    ASSERT_EQ(events.commands.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(events.commands[i].frame, want[i].first) << i;
        EXPECT_EQ(events.commands[i].command.op, want[i].second) << i;
    }
    // The closing `frames 10` has no command after it but still counts: 93 + 10.
    EXPECT_EQ(events.lastFrame, 103);
}

// `launch` and `set` are lines the recorder writes, yet they are refused here, because they set up
// a run instead of acting on one. The last check has a good first line, so the error must carry
// the number of the bad one, counted from 1.
TEST(InputEvents, LinesThatAreNoInputAreRefusedByLine) {
    for (const char* text : {"launch\n", "frames 1\ndump store\n", "set k int 1\n", "tap-tag 5\n", "jump\n"}) {
        std::istringstream script(text);
        EXPECT_NE(readInputEvents(script).error, "") << text;
    }
    std::istringstream second("frames 1\nscreenshot a.png\n");
    EXPECT_EQ(readInputEvents(second).error.rfind("line 2:", 0), 0u);
}

TEST(SessionRecorder, StoredValuesAreWrittenSoTheyReadBackExactly) {
    using eng::StoreType;
    struct Case {
        eng::StoreEntry entry;
        const char* line;
    };
    // Entries carry their number as a double whatever their type. -2147483648 is the lowest 32-bit
    // integer and must come out without a decimal point. double(0.1f) is not quite 0.1, so the
    // text 0.1 proves the value was narrowed to float before printing. The last three keys cannot
    // stand as one word in a script and give an empty line.
    const Case cases[] = {
        {{"sound_on_flg", StoreType::Int, 0}, "set sound_on_flg int 0"},
        {{"TopTimeIN", StoreType::Int, -2147483648.0}, "set TopTimeIN int -2147483648"},
        {{"mon_time", StoreType::Float, double(0.1f)}, "set mon_time float 0.1"},
        {{"UDEF_SAVE_X_00", StoreType::Float, double(320.25f)}, "set UDEF_SAVE_X_00 float 320.25"},
        {{"totalgameTime", StoreType::Double, 0.1}, "set totalgameTime double 0.1"},
        {{"has space", StoreType::Int, 1}, ""},
        {{"hash#key", StoreType::Int, 1}, ""},
        {{"", StoreType::Int, 1}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(storeLine(c.entry), c.line) << c.entry.key;
    for (float f : {1.0f / 3.0f, 123456.79f, -0.0f, 1e-30f}) EXPECT_EQ(std::stof(exactNumber(f)), f);
    // The type of the argument picks the overload: 1e300 is far beyond a float, so it survives
    // only if it is never narrowed on the way.
    for (double d : {1.0 / 3.0, 1e300, 0.016666666666666666}) EXPECT_EQ(std::stod(exactNumber(d)), d);
}

TEST(SessionRecorder, FramesAreWrittenBeforeTheLineThatFollowsThem) {
    const std::string path = (std::filesystem::temp_directory_path() / ("kelpo-rec-" + std::to_string(getpid()))).string();
    {
        // The recorder lives in its own block: its destructor closes the file before the text is
        // read back.
        SessionRecorder recorder;
        ASSERT_TRUE(recorder.open(path, nullptr));
        recorder.writeStart({7, 1767225600, "ja", 640, 1136, {{"bgm_on_flg", eng::StoreType::Int, 0}}});
        // Frame 1 is the launch itself and already counts as written, so `down` follows `launch`
        // with no `frames` line. At frame 3 the difference is 2, written once before `up`; the
        // three commands after it share that frame.
        recorder.setFrame(1);
        recorder.touch("down", {10.5f, 20});
        recorder.setFrame(3);
        recorder.touch("up", {10.5f, 20});
        recorder.line("background");
        recorder.advance(90.25);
        recorder.line("foreground");
    }
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    // The first line, a remark for people, is cut off so that its wording can change without
    // breaking the comparison.
    EXPECT_EQ(text.substr(text.find('\n') + 1),
              "seed 7\nclock 1767225600\nlang ja\nwindow 640 1136\n# the store the game started on\n"
              "set bgm_on_flg int 0\nlaunch\ndown 10.5 20\nframes 2\nup 10.5 20\nbackground\nadvance 90.25\n"
              "foreground\n");
    // What it writes is a script the driver reads.
    std::istringstream lines(text);
    int number = 0;
    // This goes over the full text, remarks included, so the recorder and the parser cannot drift
    // apart unnoticed.
    for (std::string line; std::getline(lines, line);) EXPECT_TRUE(session_io::parseLine(line, ++number).ok()) << line;
}

}  // namespace
}  // namespace desktop
