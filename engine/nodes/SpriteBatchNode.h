// SpriteBatchNode: here only a holder that keeps its picture loaded while it lives; its children
// draw as ordinary nodes.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Texture.h"

namespace eng {

class SpriteBatchNode : public Node {
public:
    explicit SpriteBatchNode(const std::string& pictureName);
    const char* typeName() const override { return "SpriteBatchNode"; }
    const TexturePtr& getTexture() const { return texture_; }
    std::string textureName() const override { return texture_->name(); }

private:
    TexturePtr texture_;
};

}  // namespace eng
