// Where pictures and rendered texts come from: SDL2_image/SDL2_ttf in the SDL backend, sizes
// only in the null backend.
// A new backend starts from the skeleton in engine/backends/template/TemplateBackend.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/platform/Texture.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

// How a text is kept within its maximum width: broken into more lines, or (for a text that must
// stay on its lines) drawn smaller.
enum class TextFit { Wrap, Shrink };

struct TextRequest {
    std::string text;  // UTF-8; '\n' breaks lines
    std::string fontName;
    float fontSize = 20;
    TextAlign align = TextAlign::Left;
    Size dimensions;  // 0 × 0: as large as the text
    // Limits in the same units as the font size; 0: none. The picture is as large as its text
    // within them (TextLayout.h says how the lines break and when the font shrinks).
    float maxWidth = 0;
    float maxHeight = 0;
    TextFit fit = TextFit::Wrap;
};

class TextureSource {
public:
    virtual ~TextureSource() = default;
    // The picture of that content name (FileUtils' content: a folder or an archive); null when
    // it cannot be opened, read or decoded.
    virtual TexturePtr loadImage(const std::string& name) = 0;
    // A white text on transparent; the label tints it.
    virtual TexturePtr renderText(const TextRequest& request) = 0;
    // The small visible stand-in for a missing picture.
    virtual TexturePtr makeMissingTexture(const std::string& name) = 0;
    // A picture made in code: widthPx × heightPx straight-alpha RGBA texels, top row first. Null
    // when the backend cannot make it.
    virtual TexturePtr makeTexture(const std::string& name, int widthPx, int heightPx, const uint8_t* rgba) = 0;
    // After a lost drawing context (the app's surface was re-created): make again, in place, what
    // the backend held on the GPU: first its renderer's targets and caches, then every texture
    // made here that is still held (pictures from their files, texts from their requests).
    // Backends without GPU objects have nothing to do.
    virtual void reloadTextures() {}
    // After a scene was left and its textures let go: let go of what is kept only for speed (the
    // SDL backend's opened fonts), which would otherwise grow with every text size ever drawn.
    virtual void releaseCaches() {}
};

}  // namespace eng
