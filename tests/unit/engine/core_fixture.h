// A fresh director per test with a running scene, and nodes that report their own destruction.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace coretest {

// Sets *flag when destroyed.
class Probe : public eng::Node {
public:
    explicit Probe(bool* destroyed = nullptr) : destroyed_(destroyed) {}
    ~Probe() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_;
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        director().setWinSize({640, 1136});
        scene_ = new eng::Scene;
        director().runWithScene(scene_);
    }
    void TearDown() override {
        director().reset();
        eng::NotificationCenter::instance().removeEverything();
    }

    static eng::Director& director() { return eng::Director::instance(); }
    void tick(double dt = 1.0 / 60) { director().mainLoop(dt); }
    void ticks(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) tick(dt);
    }
    // A node already in the running scene.
    eng::Node* addNode(eng::Node* node = nullptr) {
        if (!node) node = new eng::Node;
        scene_->addChild(node);
        return node;
    }

    eng::Scene* scene_ = nullptr;
};

}  // namespace coretest
