/*
 * Copies SDL's locale list, which ends at an entry with a null language, into strings and then
 * frees the list with one call.
 */
#include "engine/backends/sdl/SdlLocales.h"

#include <SDL.h>

namespace eng::sdl {

std::vector<std::string> preferredLocales() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (list == nullptr) return locales;
    for (const SDL_Locale* l = list; l->language != nullptr; ++l)
        locales.push_back(l->country != nullptr ? std::string(l->language) + "_" + l->country : std::string(l->language));
    SDL_free(list);
    return locales;
}

}  // namespace eng::sdl
