// Fills in the scene routes (game/services/scene_routes.h) with the game's scenes. The
// application calls it at start-up; a test that builds a scene directly calls it too.
#pragma once

namespace kelpo {

void installSceneRoutes();

}  // namespace kelpo
