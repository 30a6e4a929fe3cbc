// SdlTexture: a Texture backed by an SDL_Texture. It may outlive the renderer that made it (the
// texture cache can be torn down late), so it holds a token that says whether the renderer still
// exists and frees its SDL objects only then.
//
// For stencils it can give a binarised copy of itself (white where the picture's alpha is above a
// threshold, transparent elsewhere), made once per threshold from the picture's file.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/resources/Texture.h"

namespace eng::sdl {

// Shared by the renderer and its textures; `renderer` becomes null when the renderer is gone.
struct RenderContext {
    SDL_Renderer* renderer = nullptr;
};
using RenderContextPtr = std::shared_ptr<RenderContext>;

// Premultiplied-colour compositing (layers), and the two cuts of a layer by a mask.
SDL_BlendMode premultipliedBlend();
SDL_BlendMode keepWhereMaskBlend();
SDL_BlendMode cutWhereMaskBlend();

class SdlTexture : public Texture {
public:
    // Takes ownership of `texture`. `sourcePath` (may be empty) is where a mask can be rebuilt from.
    SdlTexture(std::string name, SDL_Texture* texture, int widthPx, int heightPx, RenderContextPtr context,
               std::string sourcePath = {}, bool missing = false, bool opaque = false);
    ~SdlTexture() override;

    SDL_Texture* sdl() const { return static_cast<SDL_Texture*>(backendHandle()); }
    // Every texel is fully opaque: drawn at full opacity it needs no blending.
    bool isOpaque() const { return opaque_; }

    // The binarised copy for texel alpha > threshold (0..255); the texture itself when it has no
    // file to rebuild from or the file cannot be read.
    SDL_Texture* maskFor(int alphaThreshold) const;
    // A copy sampled without filtering, for draws that put every texel on exactly one pixel: the
    // same picture, much cheaper for a software rasteriser. The texture itself when it has no file.
    SDL_Texture* unfiltered() const;

private:
    RenderContextPtr context_;
    std::string sourcePath_;
    bool opaque_;
    mutable std::map<int, SDL_Texture*> masks_;
    mutable SDL_Texture* unfiltered_ = nullptr;
};

// The texture behind an engine texture; null for textures of another backend.
SDL_Texture* sdlTextureOf(const Texture* texture);

// An ABGR8888 (RGBA bytes) copy of `surface`; null on failure. The caller frees it.
SDL_Surface* toRgba(SDL_Surface* surface);

}  // namespace eng::sdl
