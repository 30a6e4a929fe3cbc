// Resident memory of the driver over two minutes of game time, offscreen on the default (GL)
// renderer. The driver is run as a child and fed its script line by line; after each wait its
// answer to `scene` says the ticks are done, and its resident size is read from /proc.
//
// Margin: after one minute and after two, resident memory may exceed what it was after the first
// second by at most 10 % (the project's target for long runs). The first second is the baseline
// because a GPU queue without bound fills up within the first minute (to some 1.5 GB on llvmpipe)
// and then stays there; textures or texts made again every frame grow steadily too.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kAllowedGrowth = 0.10;  // of the resident size after the first second

// The driver as a child with its standard input and output on pipes.
class DriverProcess {
public:
    DriverProcess() {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // A quarter of the pixels keeps two minutes of game time quick on a software rasteriser;
        // what piles up per frame piles up at any size.
        std::string drive = KELPO_DRIVE_PATH, noJvm = "--no-jvm", width = "--width", w = "320", height = "--height",
                    h = "568";
        char* argv[] = {drive.data(), noJvm.data(), width.data(), w.data(), height.data(), h.data(), nullptr};
        if (posix_spawn(&pid_, drive.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        toDriver_ = fdopen(in[1], "w");
        fromDriver_ = fdopen(out[0], "r");
    }
    ~DriverProcess() {
        if (toDriver_) fclose(toDriver_);  // end of script: the driver exits
        if (fromDriver_) fclose(fromDriver_);
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    bool running() const { return pid_ > 0 && toDriver_ && fromDriver_; }

    void send(const std::string& line) {
        std::fputs((line + "\n").c_str(), toDriver_);
        std::fflush(toDriver_);
    }
    // Runs `seconds` of ticks, each drawn, then asks for the scene: the answer comes once every
    // tick before it has run. The driver draws only the last tick of a command, so every frame
    // is a command of its own: what piles up per drawn frame must show.
    std::string runDrawnAndAskScene(int seconds) {
        for (int i = 0; i < seconds * 60; ++i) std::fputs("frames 1\n", toDriver_);
        send("scene");
        char buffer[256];
        return std::fgets(buffer, sizeof buffer, fromDriver_) ? std::string(buffer) : std::string();
    }
    // VmRSS from /proc, in KiB; 0 when it cannot be read.
    long residentKiB() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
        return 0;
    }

private:
    pid_t pid_ = -1;
    FILE* toDriver_ = nullptr;
    FILE* fromDriver_ = nullptr;
};

struct MemoryCase {
    const char* name;
    std::vector<std::string> setUp;  // after launch
    const char* scene;               // the scene that must be running while memory is measured
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

class ResidentMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(ResidentMemory, StaysFlatOverTwoMinutesOffscreen) {
    const MemoryCase& c = GetParam();
    DriverProcess driver;
    ASSERT_TRUE(driver.running());
    driver.send("set only_one_start_flg int 1");  // no first-start tutorial in the way
    driver.send("launch");
    for (const std::string& line : c.setUp) driver.send(line);
    const std::string expected = std::string("{\"scene\":\"") + c.scene + "\"}";
    ASSERT_EQ(driver.runDrawnAndAskScene(1).rfind(expected, 0), 0u) << "not in " << c.scene;
    const long afterOneSecond = driver.residentKiB();
    ASSERT_EQ(driver.runDrawnAndAskScene(59).rfind(expected, 0), 0u);
    const long afterOneMinute = driver.residentKiB();
    ASSERT_EQ(driver.runDrawnAndAskScene(60).rfind(expected, 0), 0u);
    const long afterTwoMinutes = driver.residentKiB();

    std::printf("%s: resident %ld KiB after 1 s, %ld KiB after 60 s, %ld KiB after 120 s\n", c.name,
                afterOneSecond, afterOneMinute, afterTwoMinutes);
    ASSERT_GT(afterOneSecond, 0);
    const double allowed = kAllowedGrowth * double(afterOneSecond);
    EXPECT_LE(double(afterOneMinute - afterOneSecond), allowed)
        << "resident memory grew from " << afterOneSecond << " KiB to " << afterOneMinute << " KiB in a minute";
    EXPECT_LE(double(afterTwoMinutes - afterOneSecond), allowed)
        << "resident memory grew from " << afterOneSecond << " KiB to " << afterTwoMinutes << " KiB in two minutes";
}

const MemoryCase kCases[] = {
    {"title", {}, "Kelpo_Top"},
    // A touch outside the menu starts the game: iris, fade, then the aquarium.
    {"aquarium", {"frames 60", "tap 160 400", "frames 90"}, "KelpoPlay"},
};

INSTANTIATE_TEST_SUITE_P(Scenes, ResidentMemory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
