/*
 * Draws one texture as a single quad. Constructors given a picture pass through setTexture, which
 * keeps the content size in step with it.
 */
#include "engine/nodes/Sprite.h"

#include "engine/nodes/QuadVertices.h"
#include "engine/resources/TextureCache.h"

namespace eng {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::Sprite(const std::string& pictureName) : Sprite(TextureCache::instance().addImage(pictureName)) {}

Sprite::Sprite(TexturePtr texture) : Sprite() { setTexture(std::move(texture)); }

void Sprite::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    // A null texture shrinks the node to the default Size.
    setContentSize(texture_ ? texture_->size() : Size{});
}

void Sprite::setTexture(const std::string& pictureName) { setTexture(TextureCache::instance().addImage(pictureName)); }

void Sprite::draw(Renderer& renderer, const Affine& transform) {
    if (!texture_ || opacity_ == 0) return;
    // The quad uses contentSize_, so resizing the node afterwards stretches the picture.
    renderer.drawQuad(texture_.get(), wholeTexture(*texture_), transform, contentSize_, withOpacity(color_, opacity_),
                      blend_, flipX_);
}

}  // namespace eng
