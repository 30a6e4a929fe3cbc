#include "engine/backends/sdl/SdlTexture.h"

#include <SDL_image.h>

#include "engine/platform/Log.h"

namespace eng::sdl {

namespace {
constexpr const char* kTag = "SdlTexture";

SDL_BlendMode compose(SDL_BlendFactor src, SDL_BlendFactor dst) {
    return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst, SDL_BLENDOPERATION_ADD);
}

// Alpha becomes 255 above the threshold and 0 elsewhere; colour becomes white.
void binarise(SDL_Surface* rgba, int threshold) {
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            uint8_t* p = row + 4 * x;
            uint8_t a = p[3] > threshold ? 255 : 0;
            p[0] = p[1] = p[2] = 255;
            p[3] = a;
        }
    }
    SDL_UnlockSurface(rgba);
}
}  // namespace

SDL_BlendMode premultipliedBlend() { return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }
SDL_BlendMode keepWhereMaskBlend() { return compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA); }
SDL_BlendMode cutWhereMaskBlend() { return compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }

SdlTexture::SdlTexture(std::string name, SDL_Texture* texture, int widthPx, int heightPx, RenderContextPtr context,
                       std::string sourcePath, bool missing, bool opaque)
    : Texture(std::move(name), widthPx, heightPx, texture, missing),
      context_(std::move(context)),
      sourcePath_(std::move(sourcePath)),
      opaque_(opaque) {}

SdlTexture::~SdlTexture() {
    if (!context_ || context_->renderer == nullptr) return;  // went with its renderer
    for (auto& [threshold, mask] : masks_)
        if (mask != sdl()) SDL_DestroyTexture(mask);
    if (unfiltered_ != nullptr && unfiltered_ != sdl()) SDL_DestroyTexture(unfiltered_);
    if (sdl() != nullptr) SDL_DestroyTexture(sdl());
}

SDL_Texture* SdlTexture::unfiltered() const {
    if (unfiltered_ != nullptr) return unfiltered_;
    unfiltered_ = sdl();
    if (sourcePath_.empty() || !context_ || context_->renderer == nullptr) return unfiltered_;
    if (SDL_Surface* loaded = IMG_Load(sourcePath_.c_str())) {
        if (SDL_Texture* made = SDL_CreateTextureFromSurface(context_->renderer, loaded)) {
            SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);
            unfiltered_ = made;
        }
        SDL_FreeSurface(loaded);
    }
    return unfiltered_;
}

SDL_Texture* SdlTexture::maskFor(int alphaThreshold) const {
    auto found = masks_.find(alphaThreshold);
    if (found != masks_.end()) return found->second;
    SDL_Texture* mask = sdl();
    if (!sourcePath_.empty() && context_ && context_->renderer != nullptr) {
        SDL_Surface* loaded = IMG_Load(sourcePath_.c_str());
        SDL_Surface* rgba = loaded ? toRgba(loaded) : nullptr;
        if (rgba != nullptr) {
            binarise(rgba, alphaThreshold);
            SDL_Texture* made = SDL_CreateTextureFromSurface(context_->renderer, rgba);
            if (made != nullptr) {
                SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
                mask = made;
            }
            SDL_FreeSurface(rgba);
        }
        if (loaded != nullptr) SDL_FreeSurface(loaded);
        if (mask == sdl()) logWarn(kTag, "cannot build the mask of %s: using the picture itself", name_.c_str());
    }
    masks_.emplace(alphaThreshold, mask);
    return mask;
}

SDL_Texture* sdlTextureOf(const Texture* texture) {
    return texture ? static_cast<SDL_Texture*>(texture->backendHandle()) : nullptr;
}

SDL_Surface* toRgba(SDL_Surface* surface) { return SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0); }

}  // namespace eng::sdl
