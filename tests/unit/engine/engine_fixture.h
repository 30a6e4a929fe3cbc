// A clean engine per test: an empty content directory of its own, the built-in size-only
// picture source, a recording null renderer and a fresh director.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backends/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "image_files.h"

// The director, the texture cache and the file utilities are singletons that outlive a test, so
// both ends of a test put them back. The renderer and the directory path are members and new for
// each test.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id, suite and test name together keep tests that run at the same time in
        // separate processes out of each other's directory.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        contentDir_ = std::filesystem::temp_directory_path() /
                      ("kelpo-nodes-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        // Process ids come round again, so a directory left by a run that never reached TearDown
        // is emptied before use.
        std::filesystem::remove_all(contentDir_);
        std::filesystem::create_directories(contentDir_);
        eng::FileUtils::instance().setContentDirs({contentDir_.string()});
        eng::TextureCache::instance().setSource(nullptr);
        eng::TextureCache::instance().removeAll();
        eng::Director::instance().reset();
        eng::Director::instance().setRenderer(&renderer_);
        renderer_.setRecording(true);
    }

    void TearDown() override {
        eng::Director::instance().reset();
        // The director was given the address of a member that dies with the fixture, so it has to
        // let go of it here.
        eng::Director::instance().setRenderer(nullptr);
        eng::TextureCache::instance().removeAll();
        eng::FileUtils::instance().setContentDirs({});
        std::filesystem::remove_all(contentDir_);
    }

    // Written under its bare name in the content directory, so a node can then find it by that
    // name.
    void addPng(const std::string& name, int w, int h) { testimg::write(contentDir_ / name, testimg::png(w, h)); }

    // A running scene to add nodes to; the first tick has run.
    eng::Scene* runScene() {
        auto* scene = new eng::Scene;
        eng::Director::instance().runWithScene(scene);
        // The ops of this first tick stay recorded, so a test that counts draws calls clearOps()
        // before its own tick.
        tick();
        return scene;
    }
    void tick(double dt = 1.0 / 60) { eng::Director::instance().mainLoop(dt); }
    void ticks(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) tick(dt);
    }

    // The recorded draws of the last frame only.
    std::vector<eng::NullRenderer::Op> drawsOf(const std::vector<eng::NullRenderer::Op>& ops) const {
        // Filters by kind and keeps the order; it does not look for frame borders, so draws of
        // several ticks are returned together unless clearOps() ran in between.
        std::vector<eng::NullRenderer::Op> out;
        for (const auto& op : ops)
            if (op.kind == eng::NullRenderer::Op::Kind::Draw) out.push_back(op);
        return out;
    }

    eng::NullRenderer renderer_;
    std::filesystem::path contentDir_;
};

// Collects the log lines written while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The hook holds this object's address, so the capture must stay where it was built until
        // its destructor unhooks it.
        eng::setLogHook([this](eng::LogLevel, const char*, const std::string& m) { lines.push_back(m); }, false);
    }
    ~LogCapture() { eng::clearLogHook(); }
    int count(const std::string& needle) const {
        int n = 0;
        // The comparison adds 0 or 1, so a line that holds the text twice counts once.
        for (const auto& l : lines) n += l.find(needle) != std::string::npos;
        return n;
    }
};
