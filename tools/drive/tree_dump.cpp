/*
 * Turns the live scene graph into JSON and into a scene name for the driver. writeNode recurses
 * through the children with one shared JsonWriter and the same field list, so a whole tree becomes
 * a single nested value. runningSceneName reads the director and reduces its state to a fixed set
 * of words.
 */
#include "tools/drive/tree_dump.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/app/routing.h"
#include "tools/session_io/node_fields.h"

namespace drive {

using session_io::JsonWriter;

void writeNode(JsonWriter& out, const eng::Node* node, const std::vector<std::string>& fields) {
    if (!node) {
        out.null();
        return;
    }
    // An empty list selects each key, which is how a whole tree is printed.
    auto wanted = [&](std::string_view name) {
        return fields.empty() || std::find(fields.begin(), fields.end(), name) != fields.end();
    };
    const eng::Size size = node->getContentSize();
    const eng::Vec2 anchor = node->getAnchorPoint();
    // The anchor is a fraction of the content size: (0.5, 0.5) on a 100 by 40 node is the local
    // point (50, 20), which is then taken to world space for wx and wy.
    const eng::Vec2 world = node->convertToWorldSpace({anchor.x * size.width, anchor.y * size.height});
    out.beginObject();
    // The order of these tests fixes the order of the keys, whatever order `fields` has. Keep the
    // names in step with kNodeFields: one listed only there would pass the script parser and print
    // nothing.
    if (wanted("type")) out.key("type").value(node->typeName());
    if (wanted("tag")) out.key("tag").value(node->getTag());
    if (wanted("z")) out.key("z").value(node->getZOrder());
    if (wanted("x")) out.key("x").value(node->getPosition().x);
    if (wanted("y")) out.key("y").value(node->getPosition().y);
    if (wanted("wx")) out.key("wx").value(world.x);
    if (wanted("wy")) out.key("wy").value(world.y);
    if (wanted("sx")) out.key("sx").value(node->getScaleX());
    if (wanted("sy")) out.key("sy").value(node->getScaleY());
    if (wanted("rot")) out.key("rot").value(node->getRotation());
    if (wanted("opacity")) out.key("opacity").value(int(node->getOpacity()));
    if (wanted("visible")) out.key("visible").value(node->isVisible());
    if (wanted("texture")) out.key("texture").value(node->textureName());
    if (wanted("text")) out.key("text").value(node->text());
    if (wanted("box")) {
        // The content rectangle's corners in window points, so a test sees what a wrapped or
        // shrunk text, a scaled picture or a rotated one covers.
        float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
        // All four corners are needed, because under rotation any of them can be the outermost.
        // The huge starting values give way to the first corner.
        for (eng::Vec2 corner : {eng::Vec2{0, 0}, eng::Vec2{size.width, 0}, eng::Vec2{0, size.height},
                                 eng::Vec2{size.width, size.height}}) {
            const eng::Vec2 p = node->convertToWorldSpace(corner);
            left = std::min(left, p.x), right = std::max(right, p.x);
            bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        }
        out.key("box").beginArray().value(left).value(bottom).value(right).value(top).endArray();
    }
    if (wanted("actions")) {
        out.key("actions").beginArray();
        for (int tag : node->runningActionTags()) out.value(tag);
        out.endArray();
    }
    if (wanted("children")) {
        out.key("children").beginArray();
        for (const eng::Node* child : node->getChildren()) writeNode(out, child, fields);
        out.endArray();
    }
    out.endObject();
}

const char* runningSceneName() {
    const eng::Director& director = eng::Director::instance();
    // Asked first, so a fade is reported as such whatever scene the director holds meanwhile.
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
