#include "tools/drive/tree_dump.h"

#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/app/routing.h"

namespace drive {

void writeNode(JsonWriter& out, const eng::Node* node) {
    if (!node) {
        out.null();
        return;
    }
    const eng::Size size = node->getContentSize();
    const eng::Vec2 anchor = node->getAnchorPoint();
    const eng::Vec2 world = node->convertToWorldSpace({anchor.x * size.width, anchor.y * size.height});
    out.beginObject();
    out.key("type").value(node->typeName());
    out.key("tag").value(node->getTag());
    out.key("z").value(node->getZOrder());
    out.key("x").value(node->getPosition().x);
    out.key("y").value(node->getPosition().y);
    out.key("wx").value(world.x);
    out.key("wy").value(world.y);
    out.key("sx").value(node->getScaleX());
    out.key("sy").value(node->getScaleY());
    out.key("rot").value(node->getRotation());
    out.key("opacity").value(int(node->getOpacity()));
    out.key("visible").value(node->isVisible());
    out.key("texture").value(node->textureName());
    out.key("text").value(node->text());
    out.key("actions").beginArray();
    for (int tag : node->runningActionTags()) out.value(tag);
    out.endArray();
    out.key("children").beginArray();
    for (const eng::Node* child : node->getChildren()) writeNode(out, child);
    out.endArray();
    out.endObject();
}

const eng::Node* findByTag(const eng::Node* root, int tag) {
    if (!root) return nullptr;
    for (const eng::Node* child : root->getChildren()) {
        if (child->getTag() == tag) return child;
        if (const eng::Node* found = findByTag(child, tag)) return found;
    }
    return nullptr;
}

const char* runningSceneName() {
    const eng::Director& director = eng::Director::instance();
    if (director.isInTransition()) return "transition";
    switch (kelpo::classifyTopLayer(director.getRunningScene())) {
    case kelpo::TopLayer::Title: return "Kelpo_Top";
    case kelpo::TopLayer::Play: return "KelpoPlay";
    case kelpo::TopLayer::Book: return "KelpoZukan";
    case kelpo::TopLayer::None: break;
    }
    return "none";
}

}  // namespace drive
