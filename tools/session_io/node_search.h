// Looking nodes up in the running scene the way the driver's `tap-tag` and `dump node` do, for
// the driver, the autoplayer and the game's tests alike.
#pragma once

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace session_io {

// The first node with that tag anywhere under `root` (not `root` itself), depth first; null when
// there is none or `root` is null.
const eng::Node* findByTag(const eng::Node* root, int tag);

// The running scene's top layer: its last child, or null.
const eng::Node* topLayerOf(const eng::Scene* running);

}  // namespace session_io
