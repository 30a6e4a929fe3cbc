// SdlTextureSource: pictures through SDL2_image and texts through SDL2_ttf, as textures of one
// SdlRenderer.
#pragma once

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlText.h"
#include "engine/platform/TextureSource.h"

namespace eng::sdl {

class SdlTextureSource : public TextureSource {
public:
    static constexpr int kMissingSize = 32;

    explicit SdlTextureSource(SdlRenderer& renderer);

    TexturePtr loadImage(const std::string& path, const std::string& name) override;
    TexturePtr renderText(const TextRequest& request) override;
    // A magenta and black checker, easy to spot on any background.
    TexturePtr makeMissingTexture(const std::string& name) override;
    TexturePtr makeTexture(const std::string& name, int widthPx, int heightPx, const uint8_t* rgba) override;

    TextRenderer& text() { return text_; }

private:
    // Takes the surface's pixels into a texture; frees nothing.
    TexturePtr fromSurface(SDL_Surface* surface, const std::string& name, const std::string& path, bool missing);

    SdlRenderer& renderer_;
    TextRenderer text_;
};

}  // namespace eng::sdl
