// kelpo-autoplay with offscreen rendering (not built under the sanitizers, which multiply a run's
// time many times): a whole game whose screenshots at each level-up and at the congratulation are
// kept as artefacts, and resident memory that stays flat over many drawn frames: twenty minutes of
// game time at a small window in the ordinary suite, an hour at the full window behind the ctest
// label `long` (the suite AutoplayOffscreenLong).
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The screenshot run. Nearly all of an offscreen frame's time is Mesa's rasterising, so the
// drawn frames are what must be fewer: the player's looks are six ticks apart and only the last
// tick of each is drawn; a player who looks in for half a minute every twenty plays the whole game
// in ~31,000 ticks instead of the ~155,000 of one long session (the aquarium fills while away, and
// a full one is caught in a burst); and half the window's width and height (the same shape, so the
// same layouts) cuts a frame's cost to about a third. About 80 s on two cores.
constexpr int kShotWidth = 320;
constexpr int kShotHeight = 568;
constexpr const char* kShotSessions = "--session 0.5 --away 20";

struct Outcome {
    int code = -1;
    std::string report;  // standard output: the JSON line
    std::string log;     // standard error
};

Outcome autoplay(const std::string& args, const fs::path& scratch) {
    fs::create_directories(scratch);
    const std::string err = (scratch / "stderr.txt").string();
    const std::string command = std::string("'") + KELPO_AUTOPLAY + "' " + args + " 2>'" + err + "'";
    Outcome run;
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return run;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) run.report.append(buf, n);
    const int status = ::pclose(out);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(err).rdbuf();
    run.log = text.str();
    return run;
}

TEST(AutoplayOffscreen, WholeGameKeepsAScreenshotOfEachLevelUpAndTheCongratulation) {
    const fs::path dir = fs::path(KELPO_ARTEFACTS_DIR) / "autoplay-screenshots";
    fs::remove_all(dir);
    const Outcome run = autoplay("--seed 1 --no-jvm --render offscreen --width " + std::to_string(kShotWidth) +
                                 " --height " + std::to_string(kShotHeight) + " " + kShotSessions +
                                 " --until complete --screenshots '" + dir.string() + "'",
                             fs::path(KELPO_ARTEFACTS_DIR) / "autoplay-screenshots-log");
    ASSERT_EQ(run.code, 0) << run.report << "\n" << run.log;

    std::set<std::string> expected = {"congratulation.png"};
    for (int level = 2; level <= 9; ++level) expected.insert("level-0" + std::to_string(level) + ".png");
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) found.insert(entry.path().filename().string());
    EXPECT_EQ(found, expected);
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        SDL_Surface* picture = IMG_Load((dir / name).c_str());
        ASSERT_NE(picture, nullptr) << IMG_GetError();
        EXPECT_EQ(picture->w, kShotWidth);
        EXPECT_EQ(picture->h, kShotHeight);
        SDL_FreeSurface(picture);
    }
    std::printf("screenshots in %s; the run: %s", dir.c_str(), run.report.c_str());
}

struct Sample {
    double game = 0;
    long long frames = 0;
    long long rssKb = 0;
};

std::vector<Sample> memorySamples(const std::string& report) {
    std::vector<Sample> out;
    const std::regex entry(
        "\\{\"game_seconds\":([-0-9.e+]+),\"wall_seconds\":[-0-9.e+]+,\"frames\":([0-9]+),\"rss_kb\":([0-9]+)\\}");
    for (auto it = std::sregex_iterator(report.begin(), report.end(), entry); it != std::sregex_iterator(); ++it)
        out.push_back({std::stod((*it)[1]), std::stoll((*it)[2]), std::stoll((*it)[3])});
    return out;
}

// The samples taken in [from, to) seconds of game time: their mean RSS, and the frames drawn from
// the first of them to the first sample after the window (or the run's last).
struct Window {
    int samples = 0;
    double meanKb = 0;
    long long frames = 0;
};

Window window(const std::vector<Sample>& all, double from, double to) {
    Window w;
    const Sample* first = nullptr;
    const Sample* end = nullptr;
    for (const Sample& s : all) {
        if (s.game < from) continue;
        end = &s;
        if (s.game >= to) break;
        if (!first) first = &s;
        ++w.samples;
        w.meanKb += double(s.rssKb);
    }
    if (w.samples > 0) {
        w.meanKb /= w.samples;
        w.frames = end->frames - first->frames;
    }
    return w;
}

// The first minute is set-up: launch, the title's start-up and the aquarium's pictures take the
// process from about 120 MB to about 200 MB; what must stay flat is the game played after it.
// The picture book's first opening and the first level-up panel load their pictures inside the
// first window, so it is the steady state that the last window is held to (within 10 %).
struct MemoryRun {
    const char* args;       // window and length of the run
    double firstFrom, firstTo, lastFrom, lastTo;  // the two windows, in seconds of game time
    size_t minSamples;      // in the whole run
};

void expectFlatResidentMemory(const MemoryRun& plan, const char* logDir) {
    const Outcome run = autoplay(std::string("--seed 1 --no-jvm --render offscreen ") + plan.args,
                                 fs::path(KELPO_ARTEFACTS_DIR) / logDir);
    ASSERT_EQ(run.code, 0) << run.report << "\n" << run.log;
    const std::vector<Sample> samples = memorySamples(run.report);
    ASSERT_GE(samples.size(), plan.minSamples) << run.report;
    const Window first = window(samples, plan.firstFrom, plan.firstTo);
    const Window last = window(samples, plan.lastFrom, plan.lastTo);
    ASSERT_GE(first.samples, 5) << run.report;
    ASSERT_GE(last.samples, 5) << run.report;
    std::printf("first window: %d samples, mean RSS %.0f kB, %lld frames ticked\n"
                "last window: %d samples, mean RSS %.0f kB, %lld frames ticked\n",
                first.samples, first.meanKb, first.frames, last.samples, last.meanKb, last.frames);
    EXPECT_LE(last.meanKb, first.meanKb * 1.10) << run.report;
    EXPECT_GE(last.meanKb, first.meanKb * 0.90) << run.report;
}

// Minutes 1 to 10 against 10 to 20, at a quarter of the pixels: what piles up per drawn frame
// piles up at any size (the GL leak of earlier grew eightfold in two minutes). Some 16,000 frames.
TEST(AutoplayOffscreen, TwentyMinutesOfGameTimeKeepResidentMemoryFlat) {
    expectFlatResidentMemory({"--width 320 --height 568 --until minutes 20", 60, 600, 600, 1201, 15},
                             "autoplay-memory-short-log");
}

// Minutes 1 to 10 against the last ten of an hour, at the full window.
TEST(AutoplayOffscreenLong, AnHourOfGameTimeKeepsResidentMemoryFlat) {
    expectFlatResidentMemory({"--until minutes 60", 60, 600, 3000, 3601, 50}, "autoplay-memory-log");
}

}  // namespace
