/*
 * Fetches the picture through the shared texture cache and keeps the returned pointer.
 */
#include "engine/nodes/SpriteBatchNode.h"

#include "engine/resources/TextureCache.h"

namespace eng {

SpriteBatchNode::SpriteBatchNode(const std::string& pictureName)
    : texture_(TextureCache::instance().addImage(pictureName)) {}

}  // namespace eng
