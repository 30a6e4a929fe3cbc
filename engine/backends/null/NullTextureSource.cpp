#include "engine/backends/null/NullTextureSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/platform/PictureReads.h"
#include "engine/platform/TextLayout.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ImageSize.h"

namespace eng {

namespace {

constexpr float kNarrowAdvance = 0.6f;  // of the font size, for Latin and similar scripts
constexpr float kWideAdvance = 1.0f;    // CJK, kana, hangul, full-width forms
constexpr float kLineHeight = 1.25f;

// Half-width kana from U+FF61 on count as narrow; everything from U+1F300 up, such as emoji and
// the rarer CJK planes, counts as wide.
bool isWide(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x1F300;
}

}  // namespace

Size estimateTextSize(const TextRequest& request) {
    // At size 20, two Latin letters and one Chinese character measure 12 + 12 + 20 = 44, and the
    // line pitch is 25.
    auto width = [](const std::u32string& line, float size) {
        float w = 0;
        for (char32_t cp : line) w += (isWide(cp) ? kWideAdvance : kNarrowAdvance) * size;
        return w;
    };
    auto pitch = [](float size) { return kLineHeight * size; };
    const TextLayout layout = layoutText(request, width, pitch);
    Size out{std::ceil(layout.width), std::ceil(layout.height)};
    // A requested dimension above 0 replaces the estimate on that axis alone; 0 keeps the
    // estimate.
    if (request.dimensions.width > 0) out.width = request.dimensions.width;
    if (request.dimensions.height > 0) out.height = request.dimensions.height;
    return out;
}

// A picture's header (its size and trim) is read once: scenes add the same pictures at every entry. Content does not
// change while the game runs (a new content source starts over); a picture that could not be sized
// is tried again.
TexturePtr NullTextureSource::loadImage(const std::string& name) {
    const std::shared_ptr<const ContentSource> content = FileUtils::instance().contentSource();
    if (!content) return nullptr;
    auto& known = geometries_.of(content);
    auto found = known.find(name);
    if (found == known.end()) {
        PictureGeometry g;
        countPictureRead(name);
        if (!readPictureGeometry(*content, name, g)) return nullptr;
        found = known.emplace(name, g).first;
    }
    const PictureGeometry& g = found->second;
    auto texture = std::make_shared<Texture>(name, g.texels.width, g.texels.height);
    texture->placeInPicture(g.widthPx, g.heightPx, g.texels);
    return texture;
}

TexturePtr NullTextureSource::renderText(const TextRequest& request) {
    Size s = estimateTextSize(request);
    // The casts drop fractions: estimates are already whole, but a requested width of 100.5
    // becomes 100.
    return std::make_shared<Texture>(std::string(), int(s.width), int(s.height));
}

TexturePtr NullTextureSource::makeTexture(const std::string& name, int widthPx, int heightPx, const uint8_t*) {
    return std::make_shared<Texture>(name, widthPx, heightPx);
}

TexturePtr NullTextureSource::makeMissingTexture(const std::string& name) {
    return std::make_shared<Texture>(name, kMissingSize, kMissingSize, nullptr, true);
}

}  // namespace eng
