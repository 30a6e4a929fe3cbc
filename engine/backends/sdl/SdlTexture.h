// SdlTexture: a Texture backed by an SDL_Texture. It may outlive the renderer that made it (the
// texture cache can be torn down late), so it holds a token that says whether the renderer still
// exists and frees its SDL objects only then.
//
// Every live SdlTexture is listed in its RenderContext, with a recipe that makes its pixels again
// (its file, its text, or a copy kept of pixels made in code). When the drawing context is lost
// and made again, the context forgets every SDL object at once, and `remake()` uploads each
// texture again in place, so the nodes that hold it need not know.
//
// A picture whose size its header gave is decoded at its first use (drawn, copied or asked whether
// it is opaque) or when it is prepared, not when it is added: a scene loads more pictures than its
// first frame draws, and the director prepares the rest in the tick after that frame
// (TextureCache::prepareAll), so that the first frame is not held up and play reads no file.
//
// A draw that puts every texel on exactly one pixel samples it without filtering. For stencils it
// gives binarised copies (white where the picture's alpha is above a threshold, transparent
// elsewhere), made on the GPU from the texture itself, never by decoding the file again.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/platform/Texture.h"

namespace eng::sdl {

class SdlTexture;

// Shared by the renderer and its textures; `renderer` becomes null when the renderer is gone.
struct RenderContext {
    SDL_Renderer* renderer = nullptr;
    std::unordered_set<SdlTexture*> textures;  // every live texture of this context
};
using RenderContextPtr = std::shared_ptr<RenderContext>;

// Premultiplied-colour compositing (layers), and the two cuts of a layer by a mask.
SDL_BlendMode premultipliedBlend();
SDL_BlendMode keepWhereMaskBlend();
SDL_BlendMode cutWhereMaskBlend();

// Makes a picture's pixels (again); the caller frees the surface. Null when it cannot.
using SurfaceRecipe = std::function<SDL_Surface*()>;

class SdlTexture : public Texture {
public:
    // Takes ownership of `texture`. `remake` gives the pixels again after a lost context.
    SdlTexture(std::string name, SDL_Texture* texture, int widthPx, int heightPx, RenderContextPtr context,
               SurfaceRecipe remake, bool missing = false, bool opaque = false);
    // A picture of that size not decoded yet: `decode` gives its pixels at the first use.
    static std::shared_ptr<SdlTexture> deferred(std::string name, int widthPx, int heightPx, RenderContextPtr context,
                                                SurfaceRecipe decode);
    ~SdlTexture() override;

    // The SDL texture, decoding and uploading a deferred picture first.
    SDL_Texture* sdl() const;
    // Every texel is fully opaque: drawn at full opacity it needs no blending.
    bool isOpaque() const;
    bool isDecoded() const { return !deferred_; }
    void prepare() const override { static_cast<void>(sdl()); }

    // The binarised copy for texel alpha > threshold (0..255); the texture itself when no copy
    // can be made. Changes SDL's render target: the caller binds its own again.
    SDL_Texture* maskFor(int alphaThreshold) const;
    // The texture, sampled without filtering when `oneToOne` (every texel on exactly one pixel: the
    // same picture, much cheaper for a software rasteriser), linearly otherwise. SDL sets the
    // filtering in GL at once, behind its queued draws, so a change flushes those first.
    SDL_Texture* sampledFor(bool oneToOne) const;

    // The SDL objects went with a lost context: drop the handles without freeing them.
    void forgetGpu();
    // Uploads the picture again through the context's current renderer; false when it cannot.
    bool remake();

private:
    SDL_Texture* handle() const { return static_cast<SDL_Texture*>(handle_); }
    void decodeDeferred() const;
    void freeGpu();
    // A target-texture copy of this texture at 1:1, made on the GPU; null on failure.
    SDL_Texture* copyOnGpu(SDL_ScaleMode scaleMode) const;

    RenderContextPtr context_;
    SurfaceRecipe remake_;
    mutable bool opaque_;
    mutable bool deferred_ = false;  // its pixels wait for the first use
    mutable std::map<int, SDL_Texture*> masks_;
};

// The texture behind an engine texture; null for textures of another backend.
SDL_Texture* sdlTextureOf(const Texture* texture);

// An ABGR8888 (RGBA bytes) copy of `surface`; null on failure. The caller frees it.
SDL_Surface* toRgba(SDL_Surface* surface);
// True when every pixel of `surface` has full alpha; reads the pixels where they are.
bool fullyOpaque(SDL_Surface* surface);
// The stand-in for a picture that is missing or cannot be decoded: a 32 × 32 magenta and black
// checker, easy to spot on any background. Null on failure; the caller frees it.
inline constexpr int kCheckerSizePx = 32;
SDL_Surface* makeCheckerSurface();
// A texture of `surface` with the sprites' settings (alpha blend, linear filtering); null on failure.
SDL_Texture* uploadSurface(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace eng::sdl
