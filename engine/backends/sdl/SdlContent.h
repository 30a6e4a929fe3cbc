// The engine's content (FileUtils::instance().content()) as SDL_RWops, for what SDL's libraries
// stream: sounds and fonts. A folder's entry is opened with SDL_RWFromFile by its path (on
// Android by its relative name, which SDL finds among the package's assets); an archive's entry
// is read once and shared by every RWops open on it.
#pragma once

#include <SDL.h>

#include <string>

namespace eng::sdl {

// A new RWops on the entry, or null when it cannot be opened. Whoever takes it closes it.
SDL_RWops* openContent(const std::string& name);

// Makes the folder kind open its files through SDL_RWFromFile (on Android: the assets); on a
// desktop the folder keeps the system's file calls, which also tell a folder from a file.
void useSdlFileReader();

}  // namespace eng::sdl
