// observe(): the running scene from the engine, for the player (observation.h).
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tools/autoplay/observation.h"
#include "tools/autoplay/scene_tags.h"
#include "tools/drive/tree_dump.h"
#include "tools/session_io/node_search.h"

namespace autoplay {

namespace {

constexpr int kUntagged = -1;  // a node's tag until the game gives it one

// Depth first, each node's world transform made from its parent's (one product a node rather
// than a walk up to the root for every node). The nodes of the last look are overwritten in
// place, so their strings and action lists keep their storage. Nothing looks for an untagged
// node: it is walked through for its children, and one without children is passed by (half the
// nodes, whose transforms, a sine and a cosine when they moved, were a tenth of a look).
void collect(const eng::Node* node, const eng::Affine& world, bool visible, std::vector<SeenNode>& out, size_t& count) {
    for (const eng::Node* child : node->getChildren()) {
        const bool tagged = child->getTag() != kUntagged;
        if (!tagged && child->getChildren().empty()) continue;
        const eng::Affine childWorld = world * child->nodeToParentTransform();
        const bool childVisible = visible && child->isVisible();
        if (tagged) {
            if (count == out.size()) out.emplace_back();
            SeenNode& seen = out[count++];
            seen.tag = child->getTag();
            seen.type = child->typeName();
            const eng::Size size = child->getContentSize();
            seen.centre = childWorld.apply({size.width / 2, size.height / 2});
            seen.opacity = int(child->getOpacity());
            seen.visible = childVisible;
            seen.enabled = child->isEnabled();
            // Only a creature is told by its actions (swimming in, on its path, caught): a lookup
            // of every node's actions was a quarter of a look.
            if (tags::isCreatureTag(seen.tag)) child->runningActionTags(seen.actions);
            else seen.actions.clear();
            seen.text = child->text();
        }
        collect(child, childWorld, childVisible, out, count);
    }
}

}  // namespace

void observe(Observation& o) {
    eng::Director& director = eng::Director::instance();
    o.window = director.getWinSize();
    const eng::Scene* running = director.getRunningScene();
    o.scene = drive::runningSceneName();
    const eng::Node* top = director.isInTransition() ? nullptr : session_io::topLayerOf(running);
    size_t count = 0;
    if (top) collect(top, top->nodeToWorldTransform(), top->isVisible(), o.nodes, count);
    o.nodes.resize(count);
}

}  // namespace autoplay
