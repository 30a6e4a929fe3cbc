// SdlAppFolder: SDL's answer to where this app keeps its files, given to the engine as the
// platform's writable folder. SDL_GetPrefPath with no organisation is the app's internal storage
// on Android, and $XDG_DATA_HOME/kelpo/ or ~/.local/share/kelpo/ on Linux, the engine's own rule.
#pragma once

#include <string>

#include "engine/resources/FileUtils.h"

namespace eng::sdl {

// SDL's folder for this app ending with '/'; empty when SDL has none (on Linux: neither
// XDG_DATA_HOME nor HOME set), with SDL's reason logged.
std::string sdlAppFolder();

// Makes sdlAppFolder() the platform's writable folder of `files`, asked only when a writable
// folder is wanted and no program set one.
void installSdlAppFolder(FileUtils& files = FileUtils::instance());

}  // namespace eng::sdl
