/*
 * Gives each new scene the window size the director holds then.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace eng {

Scene::Scene() { setContentSize(Director::instance().getWinSize()); }

}  // namespace eng
