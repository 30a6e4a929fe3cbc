/*
 * Keeps the functions that open scenes in one shared struct and calls through them, logging an
 * error where a pointer is still null.
 */
#include "game/services/scene_routes.h"

#include "engine/core/NotificationCenter.h"
#include "engine/platform/Log.h"

namespace kelpo {

namespace {

constexpr const char* kLog = "routes";

SceneRoutes& routes() {
    // Built on first use, so setting routes does not depend on static initialisation order.
    static SceneRoutes filled;
    return filled;
}

void follow(void (*route)(), const char* name) {
    if (route) route();
    else eng::logError(kLog, "%s: no route filled in, nothing opens", name);
}

}  // namespace

void setSceneRoutes(const SceneRoutes& r) { routes() = r; }

void openAquarium() { follow(routes().openAquarium, "openAquarium"); }

void openBook() { follow(routes().openBook, "openBook"); }

void closeScene(const char* endNotice) {
    eng::NotificationCenter::instance().postNotification(endNotice);
    eng::Director::instance().popScene();
}

}  // namespace kelpo
