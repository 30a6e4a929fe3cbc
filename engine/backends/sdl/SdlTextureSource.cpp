#include "engine/backends/sdl/SdlTextureSource.h"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/backends/null/NullTextureSource.h"
#include "engine/platform/Log.h"

namespace eng::sdl {

namespace {
constexpr const char* kTag = "SdlTextureSource";
constexpr int kCheckerCell = 8;

SDL_Surface* makeChecker() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, SdlTextureSource::kMissingSize, SdlTextureSource::kMissingSize,
                                                    32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return nullptr;
    for (int y = 0; y < s->h; y += kCheckerCell)
        for (int x = 0; x < s->w; x += kCheckerCell) {
            bool magenta = ((x + y) / kCheckerCell) % 2 == 0;
            SDL_Rect cell{x, y, kCheckerCell, kCheckerCell};
            SDL_FillRect(s, &cell, magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255));
        }
    return s;
}
}  // namespace

SdlTextureSource::SdlTextureSource(SdlRenderer& renderer) : renderer_(renderer) {}

TexturePtr SdlTextureSource::fromSurface(SDL_Surface* surface, const std::string& name, SurfaceRecipe remake,
                                         bool missing) {
    SDL_Texture* texture = uploadSurface(renderer_.sdl(), surface);
    if (texture == nullptr) {
        logWarn(kTag, "cannot make a texture of %s: %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    if (!remake) {
        std::shared_ptr<SDL_Surface> kept(SDL_DuplicateSurface(surface), SDL_FreeSurface);
        remake = [kept]() { return kept ? SDL_DuplicateSurface(kept.get()) : nullptr; };
    }
    return std::make_shared<SdlTexture>(name, texture, surface->w, surface->h, renderer_.context(), std::move(remake),
                                        missing, fullyOpaque(surface));
}

SDL_Surface* SdlTextureSource::decodePicture(const std::string& path) const {
    // The header first: a huge picture would take gigabytes to decode before any check.
    int w = 0, h = 0;
    SDL_RendererInfo info;
    int limit = kMaxPictureSide;
    if (SDL_GetRendererInfo(renderer_.sdl(), &info) == 0 && info.max_texture_width > 0)
        limit = std::min({limit, info.max_texture_width, info.max_texture_height});
    if (readImageSize(path, w, h) && (w > limit || h > limit)) {
        logWarn(kTag, "%s is %d x %d pixels, more than %d a side: not loaded", path.c_str(), w, h, limit);
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        logWarn(kTag, "cannot decode %s: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    if (loaded->w > limit || loaded->h > limit) {  // a format whose header we do not read
        logWarn(kTag, "%s is %d x %d pixels, more than %d a side: not loaded", path.c_str(), loaded->w, loaded->h,
                limit);
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    return loaded;
}

TexturePtr SdlTextureSource::loadImage(const std::string& path, const std::string& name) {
    SDL_Surface* loaded = decodePicture(path);
    if (loaded == nullptr) return nullptr;
    TexturePtr texture = fromSurface(loaded, name, [this, path]() { return decodePicture(path); }, false);
    SDL_FreeSurface(loaded);
    return texture;
}

TexturePtr SdlTextureSource::renderText(const TextRequest& request) {
    SDL_Surface* surface = text_.render(request);
    if (surface == nullptr) return nullptr;
    TexturePtr texture = fromSurface(surface, request.text, [this, request]() { return text_.render(request); }, false);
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
    SDL_Surface* s = makeChecker();
    if (s == nullptr) return nullptr;
    TexturePtr texture = fromSurface(s, name, makeChecker, true);
    SDL_FreeSurface(s);
    return texture;
}

// After the renderer lost its context: every texture still held is uploaded again in place.
void SdlTextureSource::reloadTextures() {
    const RenderContextPtr& context = renderer_.context();
    std::vector<SdlTexture*> live(context->textures.begin(), context->textures.end());
    int failed = 0;
    for (SdlTexture* t : live)
        if (!t->remake()) ++failed;
    logInfo(kTag, "%zu textures made again (%d could not be)", live.size(), failed);
}

}  // namespace eng::sdl
