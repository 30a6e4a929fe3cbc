// The renderer both floor programs draw with: the first of GL ES 2, GL and software that SDL can
// open on the window, with render targets, as the engine's SDL backend asks for them.
#pragma once

#include <SDL.h>

#include <cstring>

inline SDL_Renderer* openRenderer(SDL_Window* window) {
    for (const char* name : {"opengles2", "opengl", "software"}) {
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) != 0 || std::strcmp(info.name, name) != 0) continue;
            Uint32 flags = SDL_RENDERER_TARGETTEXTURE |
                           (std::strcmp(name, "software") == 0 ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
            if (SDL_Renderer* r = SDL_CreateRenderer(window, i, flags)) return r;
        }
    }
    return nullptr;
}
