#include "engine/backends/sdl/SdlTexture.h"

#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/PictureReads.h"

namespace eng::sdl {

namespace {
constexpr const char* kTag = "SdlTexture";

SDL_BlendMode compose(SDL_BlendFactor src, SDL_BlendFactor dst) {
    return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst, SDL_BLENDOPERATION_ADD);
}

// RGBA bytes: alpha becomes 255 above the threshold and 0 elsewhere; colour becomes white.
void binarise(std::vector<uint8_t>& rgba, int threshold) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        uint8_t a = rgba[i + 3] > threshold ? 255 : 0;
        rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
        rgba[i + 3] = a;
    }
}
}  // namespace

SDL_BlendMode premultipliedBlend() { return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }
SDL_BlendMode keepWhereMaskBlend() { return compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA); }
SDL_BlendMode cutWhereMaskBlend() { return compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }

SdlTexture::SdlTexture(std::string name, SDL_Texture* texture, int widthPx, int heightPx, RenderContextPtr context,
                       SurfaceRecipe remake, bool missing, bool opaque)
    : Texture(std::move(name), widthPx, heightPx, texture, missing),
      context_(std::move(context)),
      remake_(std::move(remake)),
      opaque_(opaque) {
    if (context_) context_->textures.insert(this);
}

std::shared_ptr<SdlTexture> SdlTexture::deferred(std::string name, int widthPx, int heightPx, RenderContextPtr context,
                                                 SurfaceRecipe decode) {
    auto texture = std::make_shared<SdlTexture>(std::move(name), nullptr, widthPx, heightPx, std::move(context),
                                                std::move(decode));
    texture->deferred_ = true;
    return texture;
}

SDL_Texture* SdlTexture::sdl() const {
    if (deferred_) decodeDeferred();
    return handle();
}

bool SdlTexture::isOpaque() const {
    if (deferred_) decodeDeferred();
    return opaque_;
}

// Const because a draw asks for it; the texture is the same picture before and after. A picture
// that cannot be decoded now (its header was fine) draws as the checker stand-in, at its size.
void SdlTexture::decodeDeferred() const {
    if (!context_ || context_->renderer == nullptr) return;
    deferred_ = false;
    auto* self = const_cast<SdlTexture*>(this);
    countPictureRead(name_);
    SDL_Surface* surface = remake_ ? remake_() : nullptr;
    if (surface == nullptr) {
        logWarn(kTag, "cannot decode %s: drawing a stand-in", name_.c_str());
        self->missing_ = true;
        surface = makeCheckerSurface();
        if (surface == nullptr) return;
        self->remake_ = makeCheckerSurface;
    }
    if (surface->w != texels_.width || surface->h != texels_.height)
        logWarn(kTag, "%s decodes to %d x %d pixels, its header said %d x %d", name_.c_str(), surface->w, surface->h,
                texels_.width, texels_.height);
    self->handle_ = uploadSurface(context_->renderer, surface);
    opaque_ = fullyOpaque(surface);
    SDL_FreeSurface(surface);
}

SdlTexture::~SdlTexture() {
    if (!context_) return;
    context_->textures.erase(this);
    if (context_->renderer != nullptr) freeGpu();  // otherwise it went with its renderer
}

void SdlTexture::freeGpu() {
    for (auto& [threshold, mask] : masks_)
        if (mask != handle()) SDL_DestroyTexture(mask);
    if (handle() != nullptr) SDL_DestroyTexture(handle());
    forgetGpu();
}

void SdlTexture::forgetGpu() {
    masks_.clear();
    handle_ = nullptr;
}

bool SdlTexture::remake() {
    if (!context_ || context_->renderer == nullptr) return false;
    if (deferred_) return true;  // decoded at its first use, by the new renderer
    if (handle() != nullptr) freeGpu();
    SDL_Surface* surface = remake_ ? remake_() : nullptr;
    if (surface == nullptr) {
        logWarn(kTag, "cannot make %s again: it is drawn blank", name_.c_str());
        return false;
    }
    handle_ = uploadSurface(context_->renderer, surface);
    opaque_ = fullyOpaque(surface);
    SDL_FreeSurface(surface);
    return handle_ != nullptr;
}

SDL_Texture* SdlTexture::copyOnGpu(SDL_ScaleMode scaleMode) const {
    SDL_Renderer* r = context_ ? context_->renderer : nullptr;
    if (r == nullptr || sdl() == nullptr) return nullptr;
    // Making a texture and setting its filtering bind it in GL at once, behind the back of SDL's
    // queued draws: run those first, and run the copy before anything else binds a texture.
    SDL_RenderFlush(r);
    SDL_Texture* copy = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, texels_.width,
                                     texels_.height);
    if (copy == nullptr) return nullptr;
    SDL_SetTextureScaleMode(copy, scaleMode);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(r, copy);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    // Texel for pixel with no blending: filtering samples texel centres, so the copy is exact.
    SDL_SetTextureBlendMode(sdl(), SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(sdl(), 255, 255, 255);
    SDL_SetTextureAlphaMod(sdl(), 255);
    SDL_RenderCopy(r, sdl(), nullptr, nullptr);
    SDL_RenderFlush(r);
    return copy;
}

SDL_Texture* SdlTexture::sampledFor(bool oneToOne) const {
    SDL_Texture* texture = sdl();
    if (texture == nullptr) return nullptr;
    const SDL_ScaleMode wanted = oneToOne ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == wanted) return texture;
    SDL_RenderFlush(context_->renderer);
    SDL_SetTextureScaleMode(texture, wanted);
    return texture;
}

SDL_Texture* SdlTexture::maskFor(int alphaThreshold) const {
    auto found = masks_.find(alphaThreshold);
    if (found != masks_.end()) return found->second;
    SDL_Texture* mask = nullptr;
    if (SDL_Texture* copy = copyOnGpu(SDL_ScaleModeLinear)) {
        // Read back once per picture and threshold: the cut is a CPU rule.
        const int w = texels_.width, h = texels_.height;
        std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
        if (SDL_RenderReadPixels(context_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0) {
            binarise(rgba, alphaThreshold);
            SDL_UpdateTexture(copy, nullptr, rgba.data(), w * 4);
            mask = copy;
        } else {
            SDL_DestroyTexture(copy);
        }
    }
    if (mask == nullptr) {
        logWarn(kTag, "cannot build the mask of %s: using the picture itself", name_.c_str());
        mask = sdl();
    }
    masks_.emplace(alphaThreshold, mask);
    return mask;
}

SDL_Texture* sdlTextureOf(const Texture* texture) {
    if (const auto* t = dynamic_cast<const SdlTexture*>(texture)) return t->sdl();
    return texture ? static_cast<SDL_Texture*>(texture->backendHandle()) : nullptr;
}

SDL_Surface* toRgba(SDL_Surface* surface) { return SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0); }

namespace {
// Every pixel's alpha bits set, in a surface of four bytes a pixel with an alpha channel.
bool alphaAllSet(SDL_Surface* surface) {
    const Uint32 amask = surface->format->Amask;
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            size_t(y) * size_t(surface->pitch));
        for (int x = 0; x < surface->w && opaque; ++x) opaque = (row[x] & amask) == amask;
    }
    SDL_UnlockSurface(surface);
    return opaque;
}
}  // namespace

bool fullyOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    const bool keyed = SDL_HasColorKey(surface) == SDL_TRUE;
    if (!keyed && f->palette == nullptr && (!SDL_ISPIXELFORMAT_ALPHA(f->format) || f->Amask == 0)) return true;
    if (!keyed && f->palette == nullptr && f->BytesPerPixel == 4) return alphaAllSet(surface);
    // Rare layouts (palettes, a transparent colour key): one converted copy is simplest.
    SDL_Surface* rgba = toRgba(surface);
    if (rgba == nullptr) return false;
    bool opaque = alphaAllSet(rgba);
    SDL_FreeSurface(rgba);
    return opaque;
}

SDL_Surface* makeCheckerSurface() {
    constexpr int kCell = 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kCheckerSizePx, kCheckerSizePx, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return nullptr;
    for (int y = 0; y < s->h; y += kCell)
        for (int x = 0; x < s->w; x += kCell) {
            bool magenta = ((x + y) / kCell) % 2 == 0;
            SDL_Rect cell{x, y, kCell, kCell};
            SDL_FillRect(s, &cell, magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255));
        }
    return s;
}

SDL_Texture* uploadSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_RenderFlush(renderer);  // see copyOnGpu: the new texture is bound in GL at once
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // sprites are scaled and turned freely
    return texture;
}

}  // namespace eng::sdl
