// KelpoZukan: the scene factory, construction and the push over the running scene.
#include "game/book/KelpoZukan.h"

#include "engine/core/Director.h"
#include "engine/platform/Log.h"

eng::Scene* KelpoZukan::scene() {
    auto* scene = new eng::Scene();
    scene->addChild(new KelpoZukan());
    return scene;
}

KelpoZukan* KelpoZukan::pushOverRunningScene() {
    eng::Scene* scene = KelpoZukan::scene();
    eng::Director::instance().pushScene(scene, 0.3);
    auto* book = dynamic_cast<KelpoZukan*>(scene->getChildren().back());
    if (book) book->setPlaymode(1);
    return book;
}

KelpoZukan::KelpoZukan() = default;

// The catalogue normally goes just before the pop; a scene torn down another way (a director
// reset) must not leak it.
KelpoZukan::~KelpoZukan() { delete catalogue_; }
