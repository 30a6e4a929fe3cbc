// SDL's folder for the app's files: on Linux the same folder as the engine's own rule, so that a
// desktop game keeps its saves; none without HOME or XDG_DATA_HOME.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/backends/sdl/SdlAppFolder.h"
#include "engine/resources/FileUtils.h"

namespace {

// Sets or unsets a variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::string scratch(const char* name) {
    const std::string dir = (std::filesystem::temp_directory_path() / name).string();
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(SdlAppFolder, IsTheEnginesXdgFolderOnLinux) {
    const std::string xdg = scratch("kelpo-sdl-app-folder-xdg");
    {
        ScopedEnv data("XDG_DATA_HOME", xdg);
        EXPECT_EQ(eng::sdl::sdlAppFolder(), xdg + "/kelpo/");
        eng::FileUtils files;
        eng::sdl::installSdlAppFolder(files);
        EXPECT_EQ(files.getWritablePath(), xdg + "/kelpo/");
    }
    const std::string home = scratch("kelpo-sdl-app-folder-home");
    std::filesystem::create_directories(home);
    {
        ScopedEnv data("XDG_DATA_HOME", std::nullopt);
        ScopedEnv user("HOME", home);
        EXPECT_EQ(eng::sdl::sdlAppFolder(), home + "/.local/share/kelpo/");
    }
    std::filesystem::remove_all(xdg);
    std::filesystem::remove_all(home);
}

TEST(SdlAppFolder, NoneWithoutHomeLeavesTheEnginesRules) {
    ScopedEnv data("XDG_DATA_HOME", std::nullopt);
    ScopedEnv user("HOME", std::nullopt);
    EXPECT_EQ(eng::sdl::sdlAppFolder(), "");
    eng::FileUtils files;
    eng::sdl::installSdlAppFolder(files);
    eng::FileUtils plain;
    EXPECT_EQ(files.getWritablePath(), plain.getWritablePath());
}

}  // namespace
