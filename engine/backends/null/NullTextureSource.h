// Textures without pixels: a picture's size and trim are read from its PNG or JPEG header (once a
// file) and a text's size is estimated, so that layouts and hit areas behave as with real pictures.
#pragma once

#include <string>

#include "engine/platform/TextureSource.h"
#include "engine/resources/ImageSize.h"
#include "engine/resources/PerContent.h"

namespace eng {

// The estimated pixel size of a rendered text: every code point advances by a fraction of the
// font size (wide scripts by a whole em), every line is 1.25 em high.
Size estimateTextSize(const TextRequest& request);

class NullTextureSource : public TextureSource {
public:
    static constexpr int kMissingSize = 16;

    TexturePtr loadImage(const std::string& name) override;
    TexturePtr renderText(const TextRequest& request) override;
    TexturePtr makeMissingTexture(const std::string& name) override;
    TexturePtr makeTexture(const std::string& name, int widthPx, int heightPx, const uint8_t* rgba) override;

private:
    PerContent<PictureGeometry> geometries_;  // a picture's size and trim, its header read once
};

}  // namespace eng
