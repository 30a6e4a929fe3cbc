// Killed while playing, started again: a child process plays the game on a real store file (null
// renderer, no JVM) and is killed with SIGKILL, hundreds of times on the same store. After each
// kill the file must pass SQLite's integrity check and hold only what the game writes, points and
// the collection must never go back, and every child must start the game. The last child plays
// without a kill and must still reach the aquarium and catch a creature.
//
// Half the kills come from the parent after a seed-chosen delay (any moment, flushes included);
// the other half the child deals itself after a seed-chosen number of events, which repeats
// exactly. KELPO_KILLS overrides the number of kills (sanitizer builds run fewer).
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/backends/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/UserDefault.h"
#include "game/app/GameApp.h"
#include "game/app/jni_exports.h"
#include "game/app/top_layer.h"
#include "game/book/KelpoZukan.h"
#include "game/play/KelpoPlay.h"
#include "game/title/Kelpo_Top.h"
#include "store_file.h"
#include "tests/sanitizer_build.h"
#include "tests/scratch_dir.h"

namespace {

using kelpo::testing::kSanitized;

// Exit codes of a child that was not killed.
constexpr int kPlayedThrough = 0;
constexpr int kNeverReachedTheAquarium = 3;
constexpr int kNeverCaught = 4;
constexpr int kCouldNotOpen = 5;

constexpr std::time_t kFirstEpoch = 1767225600;

eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The child: starts the game on the store, reports through `ready`, then plays `events` events
// (or kills itself after `selfKillAt` of them). Never returns.
[[noreturn]] void play(const std::string& path, unsigned seed, int run, bool firstRun, int events, int selfKillAt,
                       int ready) {
    eng::setLogLevel(eng::LogLevel::Quiet);
    eng::NullRenderer renderer;
    eng::ManualClock clock(kFirstEpoch + std::time_t(run) * 5400);  // later each run, as days go by
    eng::SeededRandom random(seed);
    eng::DeviceInfo device;
    device.setLanguageCode("en");
    eng::platform().clock = &clock;
    eng::platform().random = &random;
    eng::platform().device = &device;
    eng::Director& director = eng::Director::instance();
    director.setRenderer(&renderer);
    director.setWinSize({640, 1136});
    renderer.setWindowSize({640, 1136});
    eng::UserDefault& store = eng::UserDefault::instance();
    if (!store.open(path)) ::_exit(kCouldNotOpen);
    if (firstRun) {  // a player who finished the tutorial
        store.setIntegerForKey("TUTORIAL_MODE_FLG", 0);
        store.setIntegerForKey("TUTORIAL_COMP_FLG", 1);
        store.flush();
    }
    kelpo_native_init(640, 1136);
    bool away = false;
    auto tick = [&] {
        if (away) return;
        director.mainLoop(1.0 / 60);
        clock.advance(1.0 / 60);
    };
    tick();
    const char byte = 'S';
    if (::write(ready, &byte, 1) != 1) ::_exit(kCouldNotOpen);

    std::mt19937 rng(seed);
    eng::TouchDispatcher& touches = *director.getTouchDispatcher();
    auto tap = [&](eng::Vec2 p) {
        touches.touchBegan(p);
        touches.touchEnded(p);
    };
    bool reachedAquarium = false;
    int caught = 0;
    for (int e = 0; e < events; ++e) {
        if (e == selfKillAt) ::raise(SIGKILL);
        if (away) {  // back after a while
            clock.advance(double(rng() % 4000));
            away = false;
            pGameApp->applicationWillEnterForeground();
            continue;
        }
        const unsigned roll = rng() % 100;
        if (const Kelpo_Top* title = kelpo::topLayerAs<Kelpo_Top>(); title && !director.isInTransition()) {
            if (roll < 30) tap({320, 625});  // the touch to start
        } else if (KelpoPlay* aquarium = kelpo::topLayerAs<KelpoPlay>(); aquarium && !director.isInTransition()) {
            if (!reachedAquarium) {
                const char inside = 'A';
                if (::write(ready, &inside, 1) != 1) ::_exit(kCouldNotOpen);
                reachedAquarium = true;
            }
            if (roll < 25) {
                const int slot = int(rng() % 16);
                if (const eng::Node* card = aquarium->getChildByTag(20000 + slot)) {
                    const bool inFlight = aquarium->catching().CHARA_DELETE_FLG[slot] == 1;
                    tap(centreOf(card));
                    caught += !inFlight && aquarium->catching().CHARA_DELETE_FLG[slot] == 1;
                }
            } else if (roll < 26 && director.sceneCount() == 2) {
                KelpoZukan::pushOverRunningScene();
            } else if (roll < 27) {
                director.getKeypadDispatcher()->dispatchBack();
            }
        } else if (KelpoZukan* book = kelpo::topLayerAs<KelpoZukan>(); book && !director.isInTransition()) {
            static const int areas[] = {60034, 60033, 70100, 70101, 70000, 70001, 70004, 60100};
            if (roll < 20) {
                if (const eng::Node* area = book->getChildByTag(areas[rng() % std::size(areas)])) tap(area->getPosition());
            } else if (roll < 23) {
                director.getKeypadDispatcher()->dispatchBack();
            }
        }
        if (roll >= 97) {
            pGameApp->applicationDidEnterBackground();
            away = true;
        }
        const int n = 1 + int(rng() % 30);
        for (int i = 0; i < n; ++i) tick();
    }
    if (!reachedAquarium) ::_exit(kNeverReachedTheAquarium);
    if (caught == 0) ::_exit(kNeverCaught);
    ::_exit(kPlayedThrough);
}

class KillRestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = kelpo::testing::freshScratchDir("kelpo_kill");
        path_ = (dir_ / "UserDefault.sqlite").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs one child; its wait status. `killAfterUs` >= 0: the parent kills it that long after it
    // reported the game started.
    int runChild(unsigned seed, int run, int events, int selfKillAt, int killAfterUs, bool& started) {
        bool inAquarium = false;
        return runChild(seed, run, events, selfKillAt, killAfterUs, started, inAquarium);
    }
    // Also tells whether the child had reached the aquarium when it ended.
    int runChild(unsigned seed, int run, int events, int selfKillAt, int killAfterUs, bool& started, bool& inAquarium) {
        int fds[2];
        if (::pipe(fds) != 0) return -1;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            play(path_, seed, run, run == 0, events, selfKillAt, fds[1]);
        }
        ::close(fds[1]);
        pollfd p{fds[0], POLLIN, 0};
        char byte = 0;
        started = ::poll(&p, 1, 20000) == 1 && ::read(fds[0], &byte, 1) == 1 && byte == 'S';
        if (started && killAfterUs >= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs));
            ::kill(pid, SIGKILL);
        } else if (!started) {
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        inAquarium = ::read(fds[0], &byte, 1) == 1 && byte == 'A';  // the writer is gone: no wait
        ::close(fds[0]);
        return status;
    }

    // Every value one the game writes; points and collection never behind an earlier flush.
    std::string storeProblem(const kelpo::testing::StoredRows& rows) {
        auto intOf = [&rows](const std::string& key, int fallback) {
            return kelpo::testing::storedInt(rows, key, fallback);
        };
        if (const std::string shape = kelpo::testing::storeShapeProblems(rows); !shape.empty()) return shape;
        if (intOf("TUTORIAL_MODE_FLG", 1) != 0) return "the finished tutorial came back";
        const int points = intOf("SYS_CTRL_NOW_MY_POINT", 0);
        if (points < points_) return "points went back from " + std::to_string(points_) + " to " + std::to_string(points);
        points_ = points;
        for (int i = 0; i < kelpo::kCreatureCount; ++i) {
            const int caught = intOf(kelpo::saveKey(kelpo::kSysGetCharaGetFlg, i), 0);
            const int seen = intOf(kelpo::saveKey(kelpo::kSysGetCharaDspNewFlg, i), 0);
            if (caught < 0 || caught > 1 || seen < 0 || seen > 2) return "creature flags of " + std::to_string(i);
            if (caught < caught_[i]) return "creature " + std::to_string(i) + " was uncaught";
            caught_[i] = caught;
        }
        return "";
    }

    int collected() const {
        int n = 0;
        for (int c : caught_) n += c;
        return n;
    }

    std::filesystem::path dir_;
    std::string path_;
    int points_ = 0;
    std::array<int, kelpo::kCreatureCount> caught_{};
};

TEST_F(KillRestartTest, KilledAtRandomMomentsTheStoreStaysWholeAndTheGamePlaysOn) {
    const char* env = std::getenv("KELPO_KILLS");
    const int kills = env && std::atoi(env) > 0 ? std::atoi(env) : kSanitized ? 60 : 300;
    std::mt19937 rng(20261223);
    int parentKills = 0, selfKills = 0, aquariumKills = 0, flushedKeys = 0;
    for (int run = 0; run < kills; ++run) {
        const unsigned seed = rng();
        const bool selfKill = run % 2 == 1;
        const int selfKillAt = selfKill ? int(rng() % 600) : -1;
        const int killAfterUs = selfKill ? -1 : int(rng() % 60000);
        bool started = false, inAquarium = false;
        const int status = runChild(seed, run, 1000000, selfKillAt, killAfterUs, started, inAquarium);
        aquariumKills += inAquarium;
        ASSERT_TRUE(started) << "run " << run << ": the game did not start (seed " << seed << ")";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "run " << run << " (seed " << seed << ") ended otherwise: status " << status;
        (selfKill ? selfKills : parentKills)++;
        kelpo::testing::StoredRows rows;
        const std::string broken = kelpo::testing::readStoreFile(path_, rows);
        ASSERT_EQ(broken, "") << "run " << run << " (seed " << seed << ")";
        ASSERT_EQ(storeProblem(rows), "") << "run " << run << " (seed " << seed << ")";
        flushedKeys = int(rows.size());
    }
    bool started = false;
    const int status = runChild(7, kills, 3000, -1, -1, started);
    ASSERT_TRUE(started);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), kPlayedThrough)
        << "3: never reached the aquarium, 4: caught nothing, 5: store not opened";
    kelpo::testing::StoredRows rows;
    EXPECT_EQ(kelpo::testing::readStoreFile(path_, rows), "");
    EXPECT_EQ(storeProblem(rows), "");
    EXPECT_GT(points_, 0);  // the killed runs caught creatures too
    EXPECT_GT(collected(), 1);
    std::printf("%d kills (%d by the parent, %d by the child, %d after reaching the aquarium), %d keys stored, %d "
                "points, %d creatures collected\n",
                kills, parentKills, selfKills, aquariumKills, flushedKeys, points_, collected());
}

// Killed while the game starts on a store that does not exist yet: the kills land before the
// file is made, while it is first made (in rollback-journal mode, before the switch to WAL) and
// in the title's first flushes. Every next start opens that store as it is, moving nothing aside.
TEST_F(KillRestartTest, KilledWhileTheStoreIsFirstMadeTheNextStartOpensIt) {
    const int kills = kSanitized ? 10 : 40;
    int empty = 0, midCreation = 0;  // killed with the file still empty; with a -journal beside it
    for (int run = 0; run < kills; ++run) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            play(path_, 1, 0, true, 1000000, -1, fds[1]);
        }
        ::close(fds[1]);
        // From the fork on: 40 µs steps over the store's first creation (within a millisecond of
        // the fork), then 0.5 ms steps over the title's first writes.
        const int us = run < 24 ? run * 40 : (run - 23) * 500;
        std::this_thread::sleep_for(std::chrono::microseconds(us * (kSanitized ? 8 : 1)));
        ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        ::close(fds[0]);
        std::error_code ec;
        empty += std::filesystem::file_size(path_, ec) == 0;
        midCreation += std::filesystem::exists(path_ + "-journal");

        eng::UserDefault& store = eng::UserDefault::instance();
        ASSERT_TRUE(store.open(path_)) << "run " << run;
        EXPECT_TRUE(store.movedAsidePath().empty()) << "run " << run;
        store.close();
        kelpo::testing::StoredRows rows;
        ASSERT_EQ(kelpo::testing::readStoreFile(path_, rows), "") << "run " << run;
        ASSERT_EQ(kelpo::testing::storeShapeProblems(rows), "") << "run " << run;
    }
    std::printf("%d kills while the store was new: %d with its file still empty, %d inside its first creation\n",
                kills, empty, midCreation);
}

}  // namespace
