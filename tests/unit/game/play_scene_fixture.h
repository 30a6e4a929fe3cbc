// The aquarium on the null renderer with a real store in a temporary directory, a seeded random
// source, a settable clock and a device of its own, past the tutorial: for tests of the scene.
#pragma once

#include <gtest/gtest.h>

#include "engine/backends/null/NullRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "game/data/balance_tables.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_tags.h"
#include "tests/unit/game/store_fixture.h"

namespace testsupport {

class PlaySceneTest : public SceneTest {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // What SetUp stores besides the balance tables and the finished tutorial's flags; a derived
    // fixture picks another start in its constructor.
    struct StoredStart {
        bool tutorialStep = true;  // TUTORIAL_STEP_NO 99: the picture-book button reacts
        bool reviewMode = true;    // APL_JUDGE_MODE 0; else start() stores it, as the title does
    };
    PlaySceneTest() = default;
    explicit PlaySceneTest(StoredStart stored) : storedStart_(stored) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SceneTest::SetUp());
        eng::setLogLevel(eng::LogLevel::Quiet);
        eng::platform().clock = &clock_;
        eng::platform().random = &random_;
        eng::platform().device = &device_;
        clock_.set(1767225600);
        director().setRenderer(&renderer_);
        kelpo::writeAppearanceWeights(store());
        kelpo::writeSystemParameters(store());
        set("TUTORIAL_MODE_FLG", 0);
        set("TUTORIAL_COMP_FLG", 1);
        if (storedStart_.tutorialStep) set("TUTORIAL_STEP_NO", 99);
        if (storedStart_.reviewMode) set("APL_JUDGE_MODE", 0);
        store().flush();
    }
    void TearDown() override {
        SceneTest::TearDown();
        director().setRenderer(nullptr);
        eng::resetPlatform();
        eng::setLogLevel(eng::LogLevel::Warn);
    }

    // The title scene always stores the review mode before the aquarium starts; `reviewKey` false
    // leaves the key as it is (missing, unless SetUp or the test stored it).
    KelpoPlay* start(bool reviewKey = true) {
        if (reviewKey && store().getIntegerForKey("APL_JUDGE_MODE", -1) == -1) set("APL_JUDGE_MODE", 0);
        store().flush();
        eng::Scene* scene = KelpoPlay::scene();
        director().runWithScene(scene);
        auto* play = dynamic_cast<KelpoPlay*>(scene->getChildren().back());
        play->setPlaymode(1);
        ticks(1);
        return play;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            director().mainLoop(kFrame);
            clock_.advance(kFrame);
        }
    }
    void seconds(double s) { ticks(int(s * 60 + 0.5)); }
    static void tap(eng::Vec2 p) {
        director().getTouchDispatcher()->touchBegan(p);
        director().getTouchDispatcher()->touchEnded(p);
    }
    // A creature built in `slot` and caught at once by a tap on it.
    static void catchCreature(KelpoPlay* play, int slot, int creature) {
        play->Save_Born_Charactor(slot, creature, -1, 0, 1);
        play->MakeCharactor_NO_EFFECT(slot, creature, -1, 0, 1);
        eng::Node* card = play->getChildByTag(kelpo::play::creatureTag(slot));
        ASSERT_NE(card, nullptr);
        tap(card->getPosition());
    }

    eng::NullRenderer renderer_;
    eng::ManualClock clock_;
    eng::SeededRandom random_{7};
    eng::DeviceInfo device_;  // the environment's language unless a test sets one
    StoredStart storedStart_;
};

}  // namespace testsupport
