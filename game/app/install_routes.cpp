/*
 * Builds one SceneRoutes value from two lambdas and hands it over whole. A scene is created when
 * its route is called, not at installation.
 */
#include "game/app/install_routes.h"

#include "game/book/KelpoZukan.h"
#include "game/play/KelpoPlay.h"
#include "game/services/scene_routes.h"

namespace kelpo {

void installSceneRoutes() {
    SceneRoutes r;
    r.openAquarium = [] { pushInPlayMode<KelpoPlay>(KelpoPlay::scene()); };
    r.openBook = [] { KelpoZukan::pushOverRunningScene(); };
    setSceneRoutes(r);
}

}  // namespace kelpo
