// KelpoZukan: the scene factory, construction and the push over the running scene.
#include "game/book/KelpoZukan.h"

#include "engine/platform/Log.h"
#include "game/services/scene_routes.h"

eng::Scene* KelpoZukan::scene() {
    auto* scene = new eng::Scene();
    scene->addChild(new KelpoZukan());
    return scene;
}

KelpoZukan* KelpoZukan::pushOverRunningScene() {
    return kelpo::pushInPlayMode<KelpoZukan>(KelpoZukan::scene());
}

KelpoZukan::KelpoZukan() = default;

// The catalogue normally goes just before the pop; a scene torn down another way (a director
// reset) must not leak it.
KelpoZukan::~KelpoZukan() { delete catalogue_; }
