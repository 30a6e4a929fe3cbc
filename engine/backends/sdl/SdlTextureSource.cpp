#include "engine/backends/sdl/SdlTextureSource.h"

#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/platform/PictureReads.h"
#include "engine/resources/ImageSize.h"

namespace eng::sdl {

namespace {
constexpr const char* kTag = "SdlTextureSource";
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

int SdlTextureSource::sideLimit() const {
    SDL_RendererInfo info;
    int limit = kMaxPictureSide;
    if (SDL_GetRendererInfo(renderer_.sdl(), &info) == 0 && info.max_texture_width > 0)
        limit = std::min({limit, info.max_texture_width, info.max_texture_height});
    return limit;
}

namespace {

// Logs a refusal: a picture larger than the renderer takes is never decoded or uploaded.
bool tooLarge(const std::string& name, int w, int h, int limit) {
    if (w <= limit && h <= limit) return false;
    logWarn(kTag, "%s is %d x %d pixels, more than %d a side: not loaded", name.c_str(), w, h, limit);
    return true;
}

// The file's ending without the dot, as IMG_Load gives it to SDL2_image (TGA has no signature).
std::string extensionOf(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return name.substr(dot + 1);
}

}  // namespace

SDL_Surface* SdlTextureSource::decodePicture(const std::string& name) const {
    std::vector<uint8_t> bytes;
    // Not there or unreadable: the texture cache says which, once.
    if (!readPictureFile(FileUtils::instance().content(), name, bytes)) return nullptr;
    // The header first: a huge picture would take gigabytes to decode before any check.
    int w = 0, h = 0;
    const int limit = sideLimit();
    if (readImageSize(bytes.data(), bytes.size(), w, h) && tooLarge(name, w, h, limit)) return nullptr;
    const std::string type = extensionOf(name);
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, type.c_str());
    if (loaded == nullptr) {
        logWarn(kTag, "cannot decode %s: %s", name.c_str(), IMG_GetError());
        return nullptr;
    }
    if (tooLarge(name, loaded->w, loaded->h, limit)) {  // a format whose header we do not read
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    return loaded;
}

// A PNG or JPEG whose header gives a size the renderer takes is decoded at its first use; any
// other file is decoded now, so that what cannot be read is the stand-in from the start.
TexturePtr SdlTextureSource::loadImage(const std::string& name) {
    SurfaceRecipe decode = [this, name]() { return decodePicture(name); };
    PictureGeometry g;
    countPictureRead(name);
    if (readPictureGeometry(FileUtils::instance().content(), name, g)) {
        if (tooLarge(name, g.texels.width, g.texels.height, sideLimit())) return nullptr;
        auto texture =
            SdlTexture::deferred(name, g.texels.width, g.texels.height, renderer_.context(), std::move(decode));
        texture->placeInPicture(g.widthPx, g.heightPx, g.texels);
        return texture;
    }
    countPictureRead(name);
    SDL_Surface* loaded = decode();
    if (loaded == nullptr) return nullptr;
    TexturePtr texture = fromSurface(loaded, name, std::move(decode), false);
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
    SDL_Surface* s = makeCheckerSurface();
    if (s == nullptr) return nullptr;
    TexturePtr texture = fromSurface(s, name, makeCheckerSurface, true);
    SDL_FreeSurface(s);
    return texture;
}

// After the renderer lost its context: every texture still held is uploaded again in place.
void SdlTextureSource::reloadTextures() {
    renderer_.restoreContext();  // the textures are made on its new SDL renderer
    const RenderContextPtr& context = renderer_.context();
    std::vector<SdlTexture*> live(context->textures.begin(), context->textures.end());
    int failed = 0;
    for (SdlTexture* t : live)
        if (!t->remake()) ++failed;
    logInfo(kTag, "%zu textures made again (%d could not be)", live.size(), failed);
}

}  // namespace eng::sdl
