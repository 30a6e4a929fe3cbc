// Scene pictures through the real driver: every NAME.drive in this folder ends with
// `screenshot NAME.png`; the test runs it offscreen in a scratch directory and compares the picture
// with the committed NAME.png. KELPO_UPDATE_GOLDEN=1 rewrites the committed pictures instead
// (look at each one before committing it). A script line "# args: ..." passes further driver
// options, e.g. "# args: --width 768 --height 1024" for a 4:3 picture. KELPO_SCENE_CONTENT gives
// the driver another content (the entry scene_golden_from_zip: the build's zip archive).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../sdl_test_support.h"
#include "tests/sanitizer_build.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The tolerance of a scene's picture: sdltest::kSceneChannelTolerance, kSceneDifferingShare.
constexpr int kChannelTolerance = sdltest::kSceneChannelTolerance;
constexpr double kDifferingShare = sdltest::kSceneDifferingShare;
// The goldens are drawn by the gcc build. The sanitizer build is clang's, whose float code moves
// creatures and particles apart by fractions of a pixel that grow over a run (thousands of pixels
// in a firework frame), so there the scenes are drawn for the memory checks and the pictures are
// not compared: the gcc build's comparison is the one that catches a changed picture.
constexpr bool kComparePictures = !kelpo::testing::kSanitized;

const fs::path kScenesDir = KELPO_SCENES_DIR;

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScenesDir))
        if (entry.path().extension() == ".drive") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool updating() {
    const char* update = std::getenv("KELPO_UPDATE_GOLDEN");
    return update != nullptr && std::string(update) == "1";
}

// The words of the script's "# args:" line, if it has one.
std::vector<std::string> scriptArgs(const fs::path& script) {
    std::ifstream in(script);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# args:", 0) != 0) continue;
        std::istringstream words(line.substr(7));
        for (std::string w; words >> w;) args.push_back(w);
    }
    return args;
}

// The picture size the script asks for (the driver's default unless it passes --width/--height).
std::pair<int, int> scriptSize(const std::vector<std::string>& args) {
    std::pair<int, int> size{sdltest::kWidth, sdltest::kHeight};
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--width") size.first = std::stoi(args[i + 1]);
        if (args[i] == "--height") size.second = std::stoi(args[i + 1]);
    }
    return size;
}

// Runs the driver on `script` inside `dir`, its output in `log`; the driver's exit code, or -1.
int runDriver(const fs::path& script, const fs::path& dir, const fs::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> words = {KELPO_DRIVE_PATH, "--no-jvm"};
    // KELPO_SCENE_CONTENT: the content to draw from (the build's zip, to draw it from an archive).
    if (const char* content = std::getenv("KELPO_SCENE_CONTENT"); content != nullptr && *content != '\0')
        words.insert(words.end(), {"--content", content});
    for (const std::string& a : scriptArgs(script)) words.push_back(a);
    words.push_back(script.string());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const std::string drive = words[0];
    // The driver draws offscreen and plays no sound, wherever the test runs.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, drive.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class SceneGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneGolden, MatchesGoldenPicture) {
    const std::string name = GetParam();
    const fs::path dir = fs::path(sdltest::scratchDir()) / name;
    fs::create_directories(dir);
    const fs::path log = dir / "drive.log", actual = dir / (name + ".png");
    const fs::path golden = kScenesDir / (name + ".png");

    ASSERT_EQ(runDriver(kScenesDir / (name + ".drive"), dir, log), 0) << "driver output in " << log;
    sdltest::Image frame = sdltest::loadImage(actual.string());
    const auto [width, height] = scriptSize(scriptArgs(kScenesDir / (name + ".drive")));
    ASSERT_EQ(frame.width, width) << "no screenshot " << actual << "; driver output in " << log;
    ASSERT_EQ(frame.height, height);

    if (updating()) {
        fs::copy_file(actual, golden, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "rewrote " << golden;
    }
    sdltest::Image expected = sdltest::loadImage(golden.string());
    ASSERT_GT(expected.width, 0) << "no golden picture at " << golden << " (KELPO_UPDATE_GOLDEN=1 writes it)";
    if (!kComparePictures) {
        fs::remove_all(dir);
        GTEST_SKIP() << "drawn without memory errors; pictures are compared in the gcc build";
    }
    sdltest::Difference d = sdltest::compare(frame, expected, kChannelTolerance);
    const int allowed = int(kDifferingShare * frame.width * frame.height);
    EXPECT_LE(d.differingPixels, allowed) << "max channel delta " << d.maxChannelDelta << ", mean "
                                          << d.meanAbsDelta << "; this run's picture is " << actual;
    if (d.differingPixels <= allowed) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneGolden, ::testing::ValuesIn(sceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
