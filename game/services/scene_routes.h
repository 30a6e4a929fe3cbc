// The ways between the scenes. A scene calls these and includes neither another scene nor the
// application object: the application fills in the two pushes at start-up (installSceneRoutes,
// game/app/install_routes.h).
//
// The hand-over: the scene that leaves closes its iris over a black cover, then opens the next,
// which is pushed over it with the fade and starts in play mode 1. Going back, the scene on top
// posts its end notice, on which the scene below opens its iris, and pops itself.
#pragma once

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace kelpo {

inline constexpr double kScenePushFadeSeconds = 0.3;

// The end notices: the aquarium's back to the title, the picture book's back to the aquarium.
inline constexpr const char* kAquariumEndNotice = "Game_End";
inline constexpr const char* kBookEndNotice = "Zukan_End";

struct SceneRoutes {
    void (*openAquarium)() = nullptr;
    void (*openBook)() = nullptr;
};

void setSceneRoutes(const SceneRoutes& routes);

// Push the aquarium or the picture book over the running scene. A route nobody filled in opens
// nothing and says so in the log.
void openAquarium();
void openBook();

// The scene on top posts its end notice and pops itself, in that order.
void closeScene(const char* endNotice);

// Pushes `scene` over the running one with the fade, then sets its top layer, when that is a
// Layer, to play mode 1. Returns that layer (null when the scene holds none: a failed init).
template <class Layer>
Layer* pushInPlayMode(eng::Scene* scene) {
    eng::Director::instance().pushScene(scene, kScenePushFadeSeconds);
    if (scene->getChildren().empty()) return nullptr;
    auto* layer = dynamic_cast<Layer*>(scene->getChildren().back());
    if (layer) layer->setPlaymode(1);
    return layer;
}

}  // namespace kelpo
