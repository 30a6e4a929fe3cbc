// The window events a player's mouse, keys and window manager would send for one --events line:
// a touch as the left mouse button at the window pixel under the point, the back key as Escape,
// background and foreground as minimise and restore.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math/Geometry.h"
#include "tools/session_io/script.h"

namespace desktop {

std::vector<SDL_Event> windowEventsFor(const session_io::Command& command, SDL_Window* window,
                                       eng::Size points);

}  // namespace desktop
