// TextureCache: every picture the game names, loaded once and shared.
// A picture that is missing or unreadable is logged once and replaced by the source's visible
// stand-in, so missing content never stops the game. When a scene is left the director lets go
// of every texture nothing else holds (removeUnusedTextures): a texture still held by a node (of
// any scene on the stack), an animation or anyone else stays, and addImage gives that same
// texture again; one let go is loaded anew when it is asked for next.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform/Texture.h"
#include "engine/platform/TextureSource.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& instance();

    // The source used until a backend sets its own, and again when it sets null. The engine
    // library installs the null backend's (sizes only, no pixels) as it loads, before any program
    // runs; the cache itself knows only the TextureSource interface.
    void setBuiltInSource(std::unique_ptr<TextureSource> source);
    // The backend's picture source; null restores the built-in one.
    // Changing the source drops every cached texture (they belong to the old backend).
    void setSource(TextureSource* source);
    TextureSource& source();

    // Never null. The name is looked up in the content directories.
    TexturePtr addImage(const std::string& name);
    // A picture made in code (widthPx × heightPx RGBA texels, top row first), cached under `name`
    // in place of any texture of that name. Never null.
    TexturePtr addTexture(const std::string& name, int widthPx, int heightPx, const std::vector<uint8_t>& rgba);
    // The cached texture of that name, or null when it was never added.
    TexturePtr textureForName(const std::string& name) const;
    void removeTexture(const std::string& name);
    void removeAll();
    // Drops every texture held by the cache alone, and the source's caches kept for speed
    // (TextureSource::releaseCaches); returns how many textures went.
    size_t removeUnusedTextures();
    // Decodes now every cached picture that waits for its first use (Texture::prepare).
    void prepareAll() const;
    // After a lost drawing context: the source's backend makes its renderer's targets and caches,
    // then every texture still held (cached pictures, label texts), again in place; the same
    // objects stay valid (TextureSource::reloadTextures).
    void reloadAll();
    size_t size() const { return textures_.size(); }

private:
    TextureCache();
    ~TextureCache();

    std::unique_ptr<TextureSource> builtIn_;
    TextureSource* source_ = nullptr;
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_set<std::string> reportedMissing_;  // logged once, also after being let go
};

}  // namespace eng
