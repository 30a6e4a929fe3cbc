#include "engine/backends/sdl/SdlTextureSource.h"

#include <SDL_image.h>

#include "engine/platform/Log.h"

namespace eng::sdl {

namespace {
constexpr const char* kTag = "SdlTextureSource";
constexpr int kCheckerCell = 8;

bool fullyOpaque(SDL_Surface* surface) {
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && surface->format->palette == nullptr) return true;
    SDL_Surface* rgba = toRgba(surface);
    if (rgba == nullptr) return false;
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w && opaque; ++x) opaque = row[4 * x + 3] == 255;
    }
    SDL_FreeSurface(rgba);
    return opaque;
}
}  // namespace

SdlTextureSource::SdlTextureSource(SdlRenderer& renderer) : renderer_(renderer) {}

TexturePtr SdlTextureSource::fromSurface(SDL_Surface* surface, const std::string& name, const std::string& path,
                                         bool missing) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_.sdl(), surface);
    if (texture == nullptr) {
        logWarn(kTag, "cannot make a texture of %s: %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // sprites are scaled and turned freely
    return std::make_shared<SdlTexture>(name, texture, surface->w, surface->h, renderer_.context(), path, missing,
                                        fullyOpaque(surface));
}

TexturePtr SdlTextureSource::loadImage(const std::string& path, const std::string& name) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        logWarn(kTag, "cannot decode %s: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    TexturePtr texture = fromSurface(loaded, name, path, false);
    SDL_FreeSurface(loaded);
    return texture;
}

TexturePtr SdlTextureSource::renderText(const TextRequest& request) {
    SDL_Surface* surface = text_.render(request);
    if (surface == nullptr) return nullptr;
    TexturePtr texture = fromSurface(surface, request.text, {}, false);
    SDL_FreeSurface(surface);
    return texture;
}

TexturePtr SdlTextureSource::makeTexture(const std::string& name, int widthPx, int heightPx, const uint8_t* rgba) {
    // The surface only borrows the texels; fromSurface copies them into the texture.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), widthPx, heightPx, 32, widthPx * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return nullptr;
    TexturePtr texture = fromSurface(s, name, {}, false);
    SDL_FreeSurface(s);
    return texture;
}

TexturePtr SdlTextureSource::makeMissingTexture(const std::string& name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kMissingSize, kMissingSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return nullptr;
    for (int y = 0; y < kMissingSize; y += kCheckerCell)
        for (int x = 0; x < kMissingSize; x += kCheckerCell) {
            bool magenta = ((x + y) / kCheckerCell) % 2 == 0;
            SDL_Rect cell{x, y, kCheckerCell, kCheckerCell};
            SDL_FillRect(s, &cell, magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255));
        }
    TexturePtr texture = fromSurface(s, name, {}, true);
    SDL_FreeSurface(s);
    return texture;
}

}  // namespace eng::sdl
