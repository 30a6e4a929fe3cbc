/*
 * Searches the scene graph by plain recursion over child lists, without changing it.
 */
#include "tools/session_io/node_search.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace session_io {

const eng::Node* findByTag(const eng::Node* root, int tag) {
    if (!root) return nullptr;
    for (const eng::Node* child : root->getChildren()) {
        if (child->getTag() == tag) return child;
        // A child's whole subtree comes before its next sibling, so a deep match can win over a
        // shallower one further on.
        if (const eng::Node* found = findByTag(child, tag)) return found;
    }
    return nullptr;
}

const eng::Node* topLayerOf(const eng::Scene* running) {
    return running && !running->getChildren().empty() ? running->getChildren().back() : nullptr;
}

}  // namespace session_io
