// Scale9Sprite: a picture cut into nine slices so that it stretches to any preferred size while
// its corners keep their pixel size. The cap insets name the centre slice in picture pixels
// (origin top-left); by default it is the middle third each way.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"

namespace eng {

class Scale9Sprite : public Node {
public:
    explicit Scale9Sprite(const std::string& pictureName);
    Scale9Sprite(const std::string& pictureName, Rect capInsetsPx);
    explicit Scale9Sprite(TexturePtr texture);

    const char* typeName() const override { return "Scale9Sprite"; }

    // The preferred size is the content size: the nine slices fill it.
    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return contentSize_; }
    void setCapInsets(Rect insetsPx);
    Rect getCapInsets() const { return insets_; }

    const TexturePtr& getTexture() const { return texture_; }
    std::string textureName() const override { return texture_->name(); }

    void draw(Renderer& renderer, const Affine& transform) override;

private:
    TexturePtr texture_;
    Rect insets_;
};

}  // namespace eng
