// observe(): the running scene from the engine, for the player (observation.h).
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ControlButton.h"
#include "tools/autoplay/observation.h"
#include "tools/drive/tree_dump.h"

namespace autoplay {

namespace {

void collect(const eng::Node* node, bool visible, std::vector<SeenNode>& out) {
    for (const eng::Node* child : node->getChildren()) {
        SeenNode seen;
        seen.tag = child->getTag();
        seen.type = child->typeName();
        const eng::Size size = child->getContentSize();
        seen.centre = child->convertToWorldSpace({size.width / 2, size.height / 2});
        seen.opacity = int(child->getOpacity());
        seen.visible = visible && child->isVisible();
        if (const auto* button = dynamic_cast<const eng::ControlButton*>(child)) seen.enabled = button->isEnabled();
        seen.actions = child->runningActionTags();
        seen.text = child->text();
        out.push_back(std::move(seen));
        collect(child, out.back().visible, out);
    }
}

}  // namespace

Observation observe() {
    eng::Director& director = eng::Director::instance();
    Observation o;
    o.window = director.getWinSize();
    const eng::Scene* running = director.getRunningScene();
    o.scene = drive::runningSceneName();
    const eng::Node* top = director.isInTransition() ? nullptr : drive::topLayerOf(running);
    if (top) collect(top, top->isVisible(), o.nodes);
    return o;
}

}  // namespace autoplay
