// kill -9 during an autoplay: the real kelpo-autoplay plays the game on a store file and is killed
// with SIGKILL at seed-chosen wall-clock moments, then started again on the same store, hundreds of
// times. After every kill the file passes SQLite's integrity check, holds only save keys and whole
// slot records, and shows a state the game writes, with no progress gone back since the last kill.
// Every run that ends by itself must have reached the all clear: one that cannot start, finds its
// store damaged or stops for any other reason fails the test. Then an autoplay without a kill must
// play that store to the all clear, and the store must hold a finished game.
//
// A whole game takes a few seconds of wall time (start-up some 15 ms, the tutorial the next 15), so
// the kills are dealt in rounds, each on a new store, and each round aims at part of the game: the
// moments are uniform in a range of its own, and some rounds first play without a kill to level 5
// or to 30 creatures, so that the late game gets kills too. A round kills until its share is dealt
// or the game reaches the all clear between kills, then plays on without a kill. Half the restarts
// pass a clock a seed-chosen pause after the store's last time stamp; the others are the plain
// command, whose clock kelpo-autoplay takes on from that stamp. Either way time never goes back.
// KELPO_KILLS changes the number of kills (100; ctest's autoplay_kill_long, label long, deals 300),
// KELPO_KILL_SEED the moments; the sanitizer build (some 18 times slower) deals up to 40 in one
// round of longer moments.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/UserDefault.h"
#include "game/data/balance_keys.h"
#include "game/data/save_keys.h"
#include "game/services/reminder.h"
#include "store_file.h"
#include "tests/sanitizer_build.h"
#include "tests/scratch_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using kelpo::testing::kSanitized;
using kelpo::testing::StoredRows;
using kelpo::testing::storedInt;
using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr std::time_t kFirstClock = 1767225600;

// One round: where the store starts (empty, or played to a goal without a kill), the range of the
// kill moments after each spawn (its first `earlyKills` kills end by `earlyToMs` instead), and how
// many kills it deals at most.
struct RoundPlan {
    const char* headStart;  // a goal for kelpo-autoplay's --until, or null
    double fromMs, toMs;
    int share;
    int earlyKills = 0;
    double earlyToMs = 0;
};
constexpr std::array<RoundPlan, 5> kRounds = {{
    {nullptr, 12, 35, 20},          // the title's first writes, the tutorial again and again
    {nullptr, 20, 600, 60},         // the first levels, catches, the book, idle stretches
    {"level 5", 20, 300, 50},       // the middle of the game
    {"creatures 30", 10, 200, 40},  // the last creature, its book visit, the congratulation
    {nullptr, 50, 1500, 40},        // long stretches of play
}};
// Under the sanitizers a whole game takes a minute and a half: one round, start-up and the
// tutorial first.
constexpr RoundPlan kSanitizedRound = {nullptr, 100, 2000, 40, 15, 1000};
// How long the uninterrupted run may take before it is interrupted (it still reports).
constexpr auto kFinalRunLimit = std::chrono::seconds(kSanitized ? 400 : 120);

// -- One run of the autoplayer ----------------------------------------------------------------------

struct AutoplayRun {
    bool killed = false;   // by our SIGKILL
    int exitCode = -1;     // when it ended by itself; -1 for any signal
    std::string report;    // standard output: the report line
    std::string errors;    // standard error: progress and problems
};

std::string fileText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts kelpo-autoplay on `store` with the fixed seed and `options`, and sends `signal` `after`
// the spawn unless it ended before.
AutoplayRun runAutoplay(const fs::path& dir, const std::string& store, const std::vector<std::string>& options,
                        Millis after, int signal) {
    const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    std::vector<std::string> args = {KELPO_AUTOPLAY, "--seed",    "7",       "--no-jvm", "--render",
                                     "none",         "--policy",  "alternate", "--store", store};
    args.insert(args.end(), options.begin(), options.end());
    // The driver's scratch directories (which a killed run cannot remove) go to the round's folder.
    std::vector<std::string> env = {"TMPDIR=" + dir.string()};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("TMPDIR=", 0) != 0) env.push_back(*e);
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    AutoplayRun run;
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        run.errors = std::string("cannot start kelpo-autoplay: ") + std::strerror(spawned);
        return run;
    }
    const Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(after);
    int status = 0;
    bool ended = false;
    for (Clock::time_point now = start; !ended && now < deadline; now = Clock::now()) {
        ended = waitpid(pid, &status, WNOHANG) == pid;
        if (!ended) std::this_thread::sleep_for(std::min<Clock::duration>(deadline - now, std::chrono::milliseconds(1)));
    }
    if (!ended) {
        kill(pid, signal);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.report = fileText(out);
    run.errors = fileText(err);
    return run;
}

// What a run that was not killed (or its standard error) shows that must not happen: a store
// the game found damaged, a stop for any reason, an exit other than the goal reached.
std::string runProblem(const AutoplayRun& run) {
    if (run.errors.find("UserDefault") != std::string::npos || run.errors.find("was damaged") != std::string::npos)
        return "the store was not taken as it was";
    if (run.errors.find("stopped:") != std::string::npos) return "the autoplayer stopped";
    if (run.killed) return "";
    if (run.exitCode != 0 || run.report.find("\"status\":\"reached\"") == std::string::npos)
        return "the run ended with exit code " + std::to_string(run.exitCode) + " short of the all clear";
    return "";
}

std::string tail(const std::string& text, size_t n = 1500) {
    return text.size() > n ? "..." + text.substr(text.size() - n) : text;
}

// -- What the game stores, and the order it stores it in -----------------------------------------------

// The tutorial as the store shows it. TUTORIAL_STEP_NO is stored only as 4 (the aquarium's step 4,
// flushed as the wipe to the picture book ends); TUTORIAL_MODE_FLG 0 and TUTORIAL_COMP_FLG 1 only
// together, at the book's step 5, in one flush. So a flushed tutorial is one of three, in order.
enum TutorialStage { kTutorialNotStarted, kTutorialBookReached, kTutorialDone, kTutorialNeverWritten };

struct Progress {
    bool stored = false;  // the store has any row
    TutorialStage tutorial = kTutorialNotStarted;
    int speed = 1, rarity = 1;
    int points = 0;  // SYS_CTRL_NOW_MY_POINT: every point earned
    int allClear = 0;
    int percent = 0;  // SYS_GET_CHARA_COMP_RARIO
    std::array<int, kelpo::kCreatureCount> caught{}, newMark{};
    int collected = 0, viewed = 0;
    int leftAt = 0, bornAt = 0;  // TopTimeIN, LAST_BOTN_TIME_STAMP: the clock when last left, at the last birth
    bool detailOpen = false;  // page_or_pnl_flg: the book shows a creature (the player closes it before leaving)
    std::array<int, kelpo::kMainLevelCount - 1> need{};  // the stored points needed in each main level

    int mainLevel() const { return speed + rarity - 1; }
    // Points of the levels below the current one, which a level-up needs to have been earned.
    int pointsBelowLevel() const {
        int sum = 0;
        for (int l = 1; l < mainLevel() && l <= int(need.size()); ++l) sum += need[size_t(l - 1)];
        return sum;
    }
    bool levelUpDue() const {
        return mainLevel() < kelpo::kMainLevelCount && points - pointsBelowLevel() >= need[size_t(mainLevel() - 1)];
    }
};

Progress progressOf(const StoredRows& rows) {
    Progress p;
    p.stored = !rows.empty();
    const int mode = storedInt(rows, "TUTORIAL_MODE_FLG", 1), step = storedInt(rows, "TUTORIAL_STEP_NO", 0),
              done = storedInt(rows, "TUTORIAL_COMP_FLG", 0);
    p.tutorial = mode == 1 && step == 0 && done == 0   ? kTutorialNotStarted
                 : mode == 1 && step == 4 && done == 0 ? kTutorialBookReached
                 : mode == 0 && step == 4 && done == 1 ? kTutorialDone
                                                       : kTutorialNeverWritten;
    p.speed = storedInt(rows, "SYS_CTRL_SPEED_LVL", 1);
    p.rarity = storedInt(rows, "SYS_CTRL_RARE_LVL", 1);
    p.points = storedInt(rows, "SYS_CTRL_NOW_MY_POINT", 0);
    p.allClear = storedInt(rows, "SYS_GAME_ALL_CLEAR_FLG", 0);
    p.percent = storedInt(rows, "SYS_GET_CHARA_COMP_RARIO", 0);
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        p.caught[size_t(i)] = storedInt(rows, kelpo::saveKey(kelpo::kSysGetCharaGetFlg, i), 0);
        p.newMark[size_t(i)] = storedInt(rows, kelpo::saveKey(kelpo::kSysGetCharaDspNewFlg, i), 0);
        p.collected += p.caught[size_t(i)] == 1;
        p.viewed += p.newMark[size_t(i)] == 2;
    }
    p.leftAt = storedInt(rows, "TopTimeIN", 0);
    p.bornAt = storedInt(rows, "LAST_BOTN_TIME_STAMP", 0);
    p.detailOpen = storedInt(rows, "page_or_pnl_flg", 0) == 1;
    for (size_t l = 0; l < p.need.size(); ++l)
        p.need[l] = storedInt(rows, kelpo::indexedKey(kelpo::kKeyNextLevelNeedPoint, int(l)), 0);
    return p;
}

// What one flushed state must hold by itself.
std::string stateProblem(const Progress& p) {
    std::string problems;
    if (p.tutorial == kTutorialNeverWritten) problems += "a tutorial state the game never stores; ";
    if (p.speed < 1 || p.speed > 5 || p.rarity < 1 || p.rarity > 5) problems += "upgrade levels out of 1..5; ";
    // The points are flushed before the level-up panel opens, so a level is never ahead of them.
    if (p.points < p.pointsBelowLevel())
        problems += "main level " + std::to_string(p.mainLevel()) + " with only " + std::to_string(p.points) + " points; ";
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        const int caught = p.caught[size_t(i)], mark = p.newMark[size_t(i)];
        // A catch stores its flag and its new mark in one flush; the book marks caught creatures only.
        if (caught < 0 || caught > 1 || mark < 0 || mark > 2 || (caught == 1) != (mark >= 1))
            problems += "creature " + std::to_string(i) + " caught " + std::to_string(caught) + " with new mark " +
                        std::to_string(mark) + "; ";
    }
    // Once the tutorial is done every write of the percentage is that of the caught flags.
    if (p.tutorial == kTutorialDone && p.percent != p.collected * 100 / kelpo::kCreatureCount)
        problems += "completion " + std::to_string(p.percent) + "% with " + std::to_string(p.collected) + " caught; ";
    if (p.allClear != 0 && (p.allClear != 1 || p.viewed != kelpo::kCreatureCount))
        problems += "all-clear flag " + std::to_string(p.allClear) + " with " + std::to_string(p.viewed) + " viewed; ";
    return problems;
}

// What may not go back from one flushed state to a later one.
std::string stepProblem(const Progress& before, const Progress& now) {
    std::string problems;
    if (before.stored && !now.stored) problems += "the store was emptied; ";
    if (now.tutorial < before.tutorial) problems += "the tutorial went back; ";
    if (now.speed < before.speed || now.rarity < before.rarity) problems += "an upgrade level went back; ";
    // The only write that lowers the points is the aquarium's setup storing 0 while the tutorial
    // is not done; a level-up keeps the total.
    if (before.tutorial == kTutorialDone && now.points < before.points)
        problems += "points went back from " + std::to_string(before.points) + " to " + std::to_string(now.points) + "; ";
    for (int i = 0; i < kelpo::kCreatureCount; ++i)
        if (now.caught[size_t(i)] < before.caught[size_t(i)] || now.newMark[size_t(i)] < before.newMark[size_t(i)])
            problems += "creature " + std::to_string(i) + " went back; ";
    if (now.allClear < before.allClear) problems += "the all clear went back; ";
    // No start sets the clock back, so the game's time stamps only move on.
    if (now.leftAt < before.leftAt || now.bornAt < before.bornAt) problems += "a time stamp went back; ";
    return problems;
}

// -- Where a kill landed, as far as the store tells ---------------------------------------------------

enum Phase {
    kStartUp, kTutorial, kPlaying, kAway, kLevelUpDue, kBookDetail, kCongratulation, kAfterAllClear, kPhaseCount
};
constexpr const char* kPhaseNames[kPhaseCount] = {"start-up, title and wipe (nothing new flushed yet)",
                                                  "tutorial",
                                                  "aquarium: catches and births",
                                                  "idle stretch (no birth since the last departure)",
                                                  "level-up due (points flushed, level not raised yet)",
                                                  "picture book, a creature open",
                                                  "congratulation open",
                                                  "after the all clear"};

// Keys the title's start-up writes at every start, with values that do not change.
bool titleStartKey(const std::string& key) {
    static const std::vector<std::string> prefixes = {
        "NOW_ANDROI_POP_AD_FLG", "APL_JUDGE_MODE", "setting_lang_type", "only_one_start_flg", "push_local_time",
        "NEX_LEVEL_NEED_POINT_TBL_", "POINT_TABLE_THANKS_", "SPEED_LEVEL_M", "SYS_GET_CHARA_POINT_",
        "SYS_GET_CHARA_RARE_STAR_", "SYS_GET_CHARA_APPEAR_SPEED_", "SYS_GET_CHARA_SHUTUGEN_KAKURITSU_"};
    for (const std::string& p : prefixes)
        if (key.rfind(p, 0) == 0) return true;
    return false;
}

bool onlyTitleWrites(const StoredRows& before, const StoredRows& now) {
    for (const auto& [key, row] : now) {
        const auto it = before.find(key);
        if ((it == before.end() || it->second.type != row.type || it->second.value != row.value) && !titleStartKey(key))
            return false;
    }
    return true;
}

Phase phaseOf(const StoredRows& beforeRows, const Progress& before, const StoredRows& nowRows, const Progress& now) {
    if (before.allClear == 1) return kAfterAllClear;
    if (onlyTitleWrites(beforeRows, nowRows)) return kStartUp;
    if (now.tutorial != kTutorialDone) return kTutorial;
    if (now.viewed == kelpo::kCreatureCount && now.allClear == 0) return kCongratulation;
    if (now.detailOpen) return kBookDetail;
    if (now.levelUpDue()) return kLevelUpDue;
    // Leaving stores TopTimeIN, a birth LAST_BOTN_TIME_STAMP, and the clock moves on while away.
    if (now.leftAt != before.leftAt && now.leftAt > now.bornAt) return kAway;
    return kPlaying;
}

// -- The test ----------------------------------------------------------------------------------------

class AutoplayKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = kelpo::testing::freshScratchDir("kelpo_autoplay_kill");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The store after a run: its rows, or a problem. A store not made yet (a kill before the
    // file or its table was created) reads as empty.
    std::string readRows(const std::string& store, StoredRows& rows) const {
        if (!fs::exists(store)) return "";
        const std::string problem = kelpo::testing::readStoreFile(store, rows);
        return problem == "no store table" && rows.empty() ? "" : problem;
    }

    // The reminder the game reports for the stored state, by its own rule on the store file.
    static kelpo::ReminderCall storedReminder(const std::string& store) {
        eng::UserDefault& s = eng::UserDefault::instance();
        if (!s.open(store)) return {true, "(cannot open the store)", 0, 0};
        const kelpo::ReminderCall call = kelpo::reminderReport(kelpo::readReminderInputs(s));
        s.close();
        return call;
    }

    fs::path dir_;
};

int envCount(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

// The levels of the report's level-ups, in order.
std::vector<int> levelUps(const std::string& report) {
    std::vector<int> levels;
    const std::regex entry("\\{\"level\":([0-9]+),\"game_seconds\"");
    for (auto it = std::sregex_iterator(report.begin(), report.end(), entry); it != std::sregex_iterator(); ++it)
        levels.push_back(std::stoi((*it)[1]));
    return levels;
}

// The latest wall-clock second the store shows.
std::time_t latestStamp(const StoredRows& rows) {
    return std::max({std::time_t(storedInt(rows, "TopTimeIN", 0)), std::time_t(storedInt(rows, "LAST_BOTN_TIME_STAMP", 0)),
                     std::time_t(storedInt(rows, "LAST_ONE_CHARA_START_TIME", 0))});
}

// The options of the next start towards `until`: half the restarts come back after a seed-chosen
// pause of up to two hours past the store's last time stamp; the others leave the clock to
// kelpo-autoplay, which goes on from that stamp.
std::vector<std::string> startOptions(const std::string& until, const StoredRows& rows, std::mt19937& rng) {
    std::vector<std::string> options = {"--until"};
    std::istringstream words(until);
    for (std::string w; words >> w;) options.push_back(w);
    if (rng() % 2 == 0) {
        options.push_back("--clock");
        options.push_back(std::to_string(std::max(kFirstClock, latestStamp(rows)) + std::time_t(rng() % 7200)));
    }
    return options;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
}

TEST_F(AutoplayKillTest, KilledAtRandomMomentsTheStoreStaysWholeAndTheGameIsStillCompleted) {
    const int kills = envCount("KELPO_KILLS", kSanitized ? 40 : 100);
    std::mt19937 rng(unsigned(envCount("KELPO_KILL_SEED", 20260117)));
    std::array<int, kPhaseCount> perPhase{};
    int dealt = 0, rounds = 0, endedByThemselves = 0, leftDirs = 0;
    double slowestFinal = 0;
    const Clock::time_point testStart = Clock::now();
    // Under the sanitizers one round only, even if the game is completed before all its kills.
    while (dealt < kills && !(kSanitized && rounds == 1)) {
        const int round = rounds++;
        const fs::path roundDir = dir_ / ("round" + std::to_string(round));
        fs::create_directories(roundDir);
        const std::string store = (roundDir / "UserDefault.sqlite").string();
        const RoundPlan plan = kSanitized ? kSanitizedRound : kRounds[size_t(round) % kRounds.size()];
        const int share = std::min(kills - dealt, plan.share);
        StoredRows rows;
        Progress progress;
        if (plan.headStart) {
            const AutoplayRun run = runAutoplay(roundDir, store, startOptions(plan.headStart, rows, rng), kFinalRunLimit, SIGINT);
            ASSERT_EQ(runProblem(run), "") << "round " << round << ", to " << plan.headStart << "\n" << tail(run.errors);
            ASSERT_EQ(readRows(store, rows), "");
            progress = progressOf(rows);
            ASSERT_EQ(stateProblem(progress), "") << "round " << round << ", to " << plan.headStart;
        }
        int roundKills = 0;
        for (int attempt = 0; roundKills < share; ++attempt) {
            const double toMs = roundKills < plan.earlyKills ? plan.earlyToMs : plan.toMs;
            const Millis moment(std::uniform_real_distribution<double>(plan.fromMs, toMs)(rng));
            const std::vector<std::string> options = startOptions("complete", rows, rng);
            const AutoplayRun run = runAutoplay(roundDir, store, options, moment, SIGKILL);
            const std::string where = "round " + std::to_string(round) + ", run " + std::to_string(attempt) + " (" +
                                      joined(options) + ", kill at " + std::to_string(moment.count()) + " ms)";
            ASSERT_EQ(runProblem(run), "") << where << "\n" << run.report << "\n" << tail(run.errors);
            StoredRows now;
            ASSERT_EQ(readRows(store, now), "") << where;
            const Progress next = progressOf(now);
            ASSERT_EQ(kelpo::testing::storeShapeProblems(now), "") << where;
            ASSERT_EQ(stateProblem(next), "") << where;
            ASSERT_EQ(stepProblem(progress, next), "") << where;
            if (run.killed) {
                ++roundKills;
                ++perPhase[phaseOf(rows, progress, now, next)];
            }
            rows = std::move(now);
            progress = next;
            if (!run.killed) {  // the all clear, reached between kills
                ++endedByThemselves;
                break;
            }
        }
        dealt += roundKills;

        // Played on without a kill, from wherever the kills left it, to the all clear.
        const Clock::time_point finalStart = Clock::now();
        const AutoplayRun last = runAutoplay(roundDir, store, startOptions("complete", rows, rng), kFinalRunLimit, SIGINT);
        slowestFinal = std::max(slowestFinal, std::chrono::duration<double>(Clock::now() - finalStart).count());
        const std::string where = "round " + std::to_string(round) + ", the run without a kill";
        ASSERT_EQ(runProblem(last), "") << where << "\n" << last.report << "\n" << tail(last.errors);
        StoredRows finished;
        ASSERT_EQ(readRows(store, finished), "") << where;
        const Progress end = progressOf(finished);
        EXPECT_EQ(stepProblem(progress, end), "") << where;
        EXPECT_EQ(kelpo::testing::finishedGameProblems(finished), "") << where;
        // Each level-up of this run once, in order, from the level the kills left.
        std::vector<int> expected;
        for (int l = progress.mainLevel() + 1; l <= kelpo::kMainLevelCount; ++l) expected.push_back(l);
        EXPECT_EQ(levelUps(last.report), expected) << where << "\n" << last.report;
        const kelpo::ReminderCall reminder = storedReminder(store);
        EXPECT_FALSE(reminder.enabled) << where;
        EXPECT_STREQ(reminder.text, "NONE") << where;
        for (const fs::directory_entry& e : fs::directory_iterator(roundDir))
            leftDirs += e.path().filename().string().rfind("kelpo-drive-", 0) == 0;
        fs::remove_all(roundDir);
        if (HasFailure()) return;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - testStart).count();
    std::printf("%d kills in %d rounds, %.1f s wall (slowest uninterrupted run %.1f s); %d rounds reached the all "
                "clear between kills; %d scratch directories left by killed runs\n",
                dealt, rounds, wall, slowestFinal, endedByThemselves, leftDirs);
    for (int p = 0; p < kPhaseCount; ++p) std::printf("  %4d kills: %s\n", perPhase[size_t(p)], kPhaseNames[p]);
}

// Started again without --clock on a store played a day after the default clock, the run goes on
// from the store's time: set back by a day, the game would lengthen every waiting spawn by a day,
// and restarts on one store would starve its aquarium a little more each time.
TEST_F(AutoplayKillTest, StartedAgainWithoutAClockTheRunGoesOnFromTheStoresTime) {
    const std::string store = (dir_ / "UserDefault.sqlite").string();
    const AutoplayRun first =
        runAutoplay(dir_, store, {"--until", "level", "3", "--clock", std::to_string(kFirstClock + 86400)},
                    kFinalRunLimit, SIGINT);
    ASSERT_EQ(runProblem(first), "") << tail(first.errors);
    StoredRows before, after;
    ASSERT_EQ(readRows(store, before), "");
    const AutoplayRun again = runAutoplay(dir_, store, {"--until", "level", "4"}, kFinalRunLimit, SIGINT);
    ASSERT_EQ(runProblem(again), "") << again.report << "\n" << tail(again.errors);
    ASSERT_EQ(readRows(store, after), "");
    EXPECT_EQ(stepProblem(progressOf(before), progressOf(after)), "");
    EXPECT_GE(storedInt(after, "LAST_BOTN_TIME_STAMP", 0), latestStamp(before));
}

}  // namespace
