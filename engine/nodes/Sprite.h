// Sprite: one picture. Its content size is the picture's pixel size and it is anchored at its
// centre; tint multiplies the picture's colours, opacity is its alpha.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"

namespace eng {

class Sprite : public Node {
public:
    Sprite();  // no picture yet: draws nothing
    explicit Sprite(const std::string& pictureName);  // through the TextureCache
    explicit Sprite(TexturePtr texture);

    const char* typeName() const override { return "Sprite"; }

    // Replaces the picture; the content size follows the new picture.
    void setTexture(TexturePtr texture);
    void setTexture(const std::string& pictureName);
    const TexturePtr& getTexture() const { return texture_; }
    std::string textureName() const override { return texture_ ? texture_->name() : std::string(); }

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const Affine& transform) override;

private:
    TexturePtr texture_;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace eng
