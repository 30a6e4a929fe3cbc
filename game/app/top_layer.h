// The running scene's top layer as one of the game's three layer classes.
#pragma once

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace kelpo {

// The running scene's last child if it is a T, else null (also during a transition, whose scene
// holds none of our layers directly).
template <class T>
T* topLayerAs() {
    const eng::Scene* running = eng::Director::instance().getRunningScene();
    if (!running || running->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(running->getChildren().back());
}

}  // namespace kelpo
