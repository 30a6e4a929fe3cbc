// The ways between the scenes as the application fills them in: each route pushes its own scene
// over the running one, a route nobody filled in opens nothing, and a scene that closes posts its
// end notice while it is still on top.
#include <gtest/gtest.h>

#include <functional>

#include "game/app/install_routes.h"
#include "game/app/top_layer.h"
#include "game/book/KelpoZukan.h"
#include "game/services/scene_routes.h"
#include "tests/unit/game/play_scene_fixture.h"

namespace {

class SceneRoutesTest : public testsupport::PlaySceneTest {};

TEST_F(SceneRoutesTest, EachRoutePushesItsSceneOverTheRunningOne) {
    struct Case {
        const char* what;
        void (*open)();
        std::function<bool()> onTop;
    };
    const Case cases[] = {
        {"aquarium", kelpo::openAquarium, [] { return kelpo::topLayerAs<KelpoPlay>() != nullptr; }},
        {"picture book", kelpo::openBook, [] { return kelpo::topLayerAs<KelpoZukan>() != nullptr; }},
    };
    for (const Case& c : cases) {
        eng::Scene* below = new eng::Scene();
        director().runWithScene(below);
        c.open();
        seconds(1);
        EXPECT_EQ(director().sceneCount(), 2u) << c.what;
        EXPECT_TRUE(c.onTop()) << c.what;
        director().reset();
    }
}

TEST_F(SceneRoutesTest, ARouteNobodyFilledInOpensNothing) {
    kelpo::setSceneRoutes({});
    director().runWithScene(new eng::Scene());
    kelpo::openAquarium();
    kelpo::openBook();
    seconds(1);
    EXPECT_EQ(director().sceneCount(), 1u);
    kelpo::installSceneRoutes();
}

TEST_F(SceneRoutesTest, AClosingScenePostsItsEndNoticeWhileStillOnTop) {
    eng::Scene* below = new eng::Scene();
    director().runWithScene(below);
    eng::Scene* top = new eng::Scene();
    director().pushScene(top);
    seconds(0.1);
    int observer = 0;
    std::size_t scenesAtNotice = 0;
    eng::NotificationCenter::instance().addObserver(&observer, kelpo::kBookEndNotice,
                                                    [&] { scenesAtNotice = director().sceneCount(); });
    kelpo::closeScene(kelpo::kBookEndNotice);
    EXPECT_EQ(scenesAtNotice, 2u);
    seconds(0.1);
    EXPECT_EQ(director().sceneCount(), 1u);
    EXPECT_EQ(director().getRunningScene(), below);
}

}  // namespace
