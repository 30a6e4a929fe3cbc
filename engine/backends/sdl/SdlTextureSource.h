// SdlTextureSource: pictures through SDL2_image and texts through SDL2_ttf, as textures of one
// SdlRenderer. Every texture it makes can be made again after a lost context (reloadTextures):
// pictures from the content, texts from their requests, the stand-in from code.
#pragma once

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlText.h"
#include "engine/platform/TextureSource.h"

namespace eng::sdl {

class SdlTextureSource : public TextureSource {
public:
    static constexpr int kMissingSize = kCheckerSizePx;
    // Pictures larger than this on either side are refused before they are decoded: the common
    // texture limit of phones, and 64 MB of pixels at most.
    static constexpr int kMaxPictureSide = 4096;

    explicit SdlTextureSource(SdlRenderer& renderer);

    TexturePtr loadImage(const std::string& name) override;
    TexturePtr renderText(const TextRequest& request) override;
    // The checker stand-in (makeCheckerSurface).
    TexturePtr makeMissingTexture(const std::string& name) override;
    TexturePtr makeTexture(const std::string& name, int widthPx, int heightPx, const uint8_t* rgba) override;
    void reloadTextures() override;
    void releaseCaches() override { text_.closeFonts(); }

    TextRenderer& text() { return text_; }

private:
    // Takes the surface's pixels into a texture; frees nothing. Without a recipe a copy of the
    // surface is kept to make it again.
    TexturePtr fromSurface(SDL_Surface* surface, const std::string& name, SurfaceRecipe remake, bool missing);
    // The largest picture side this renderer takes.
    int sideLimit() const;
    // The picture's pixels, or null (logged) when it cannot be read or is too large. The entry is
    // read once; its header is checked in memory before the body is decoded.
    SDL_Surface* decodePicture(const std::string& name) const;

    SdlRenderer& renderer_;
    TextRenderer text_;
};

}  // namespace eng::sdl
