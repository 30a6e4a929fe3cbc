#include "engine/resources/TextureCache.h"

#include "engine/platform/Log.h"
#include "engine/resources/FileUtils.h"

namespace eng {

namespace {
constexpr const char* kTag = "TextureCache";
}

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() = default;

void TextureCache::setBuiltInSource(std::unique_ptr<TextureSource> source) {
    if (!source) return;
    // Both the textures and source_ must let go of the old built-in source before the assignment
    // below destroys it. While a lent source is in use, only the fallback changes.
    if (source_ == nullptr || source_ == builtIn_.get()) {  // in use: its textures go first
        textures_.clear();
        source_ = source.get();
    }
    builtIn_ = std::move(source);
}

void TextureCache::setSource(TextureSource* source) {
    TextureSource* next = source ? source : builtIn_.get();
    // The stored textures came from the earlier source, so a real change empties the map; setting
    // the same source again keeps them.
    if (next != source_) textures_.clear();
    source_ = next;
}

TextureSource& TextureCache::source() { return *source_; }

TexturePtr TextureCache::addImage(const std::string& name) {
    auto found = textures_.find(name);
    if (found != textures_.end()) return found->second;

    TexturePtr texture = source_->loadImage(name);
    if (!texture && reportedMissing_.insert(name).second) {
        const ContentSource& content = FileUtils::instance().content();
        if (content.contains(name))
            logWarn(kTag, "cannot read picture \"%s\" in %s: drawing a stand-in", name.c_str(), content.describe().c_str());
        else
            logWarn(kTag, "missing picture \"%s\" (not in %s): drawing a stand-in", name.c_str(), content.describe().c_str());
    }
    if (!texture) texture = source_->makeMissingTexture(name);
    if (!texture) texture = builtIn_->makeMissingTexture(name);  // a backend that could not make one
    textures_.emplace(name, texture);
    return texture;
}

TexturePtr TextureCache::addTexture(const std::string& name, int widthPx, int heightPx,
                                    const std::vector<uint8_t>& rgba) {
    TexturePtr texture;
    // Four bytes a pixel: 100 x 50 needs at least 20000. Both sizes are known to be positive
    // before they are widened to size_t for the product.
    if (widthPx > 0 && heightPx > 0 && rgba.size() >= size_t(widthPx) * size_t(heightPx) * 4)
        texture = source_->makeTexture(name, widthPx, heightPx, rgba.data());
    if (!texture) {
        logWarn(kTag, "cannot make the picture \"%s\": drawing a stand-in", name.c_str());
        texture = source_->makeMissingTexture(name);
    }
    if (!texture) texture = builtIn_->makeMissingTexture(name);
    // Unlike addImage, this replaces what was stored under the name; holders of the earlier
    // texture keep theirs.
    textures_[name] = texture;
    return texture;
}

TexturePtr TextureCache::textureForName(const std::string& name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(const std::string& name) { textures_.erase(name); }

void TextureCache::removeAll() {  // a fresh start: a missing picture is reported again
    textures_.clear();
    reportedMissing_.clear();
}

size_t TextureCache::removeUnusedTextures() {
    // A count of 1 means that the map's own reference is the last one.
    const size_t gone = std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
    source_->releaseCaches();
    return gone;
}

void TextureCache::prepareAll() const {
    for (const auto& [name, texture] : textures_) texture->prepare();
}

void TextureCache::reloadAll() { source_->reloadTextures(); }

}  // namespace eng
