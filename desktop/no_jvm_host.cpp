// Builds without the Java host: the game runs with every host call skipped.
#include "desktop/game_host.h"

namespace desktop {

std::unique_ptr<GameHost> startJvmHost(bool, CallbackObserver, std::string* error) {
    if (error) *error = "this build has no Java host";
    return nullptr;
}

}  // namespace desktop
