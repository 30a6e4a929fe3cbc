// Fixtures on a real store: StoreTest gives each test a fresh store file in a temporary directory
// of its own, closed and removed afterwards; SceneTest adds the scene tests' common start (the
// director reset to a 640 x 1136 window, the scene routes filled in as the application fills them)
// and removes what the scenes left registered. The aquarium's fuller start is in
// play_scene_fixture.h.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/store/UserDefault.h"
#include "game/app/install_routes.h"

namespace testsupport {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("kelpo_") + test->test_suite_name() + "_" + std::to_string(::getpid()) + "_" +
                           test->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised names
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        ASSERT_TRUE(store().open((dir_ / "store.sqlite").string()));
    }
    void TearDown() override {
        store().close();
        std::filesystem::remove_all(dir_);
    }
    static eng::UserDefault& store() { return eng::UserDefault::instance(); }
    static int stored(const std::string& key) { return store().getIntegerForKey(key, -99); }
    static void set(const std::string& key, int v) { store().setIntegerForKey(key, v); }
    // An indexed key name: key("BORN_NO_KEY_%02d", 3) is "BORN_NO_KEY_03".
    static std::string key(const char* pattern, int i) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, i);
        return name;
    }

private:
    std::filesystem::path dir_;
};

class SceneTest : public StoreTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StoreTest::SetUp());
        director().reset();
        director().setWinSize({640, 1136});
        kelpo::installSceneRoutes();
    }
    void TearDown() override {
        director().reset();
        eng::NotificationCenter::instance().removeEverything();
        StoreTest::TearDown();
    }
    static eng::Director& director() { return eng::Director::instance(); }
};

}  // namespace testsupport
