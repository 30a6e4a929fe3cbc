// Which scene handler a host callback or lifecycle step goes to. Pure: the caller classifies the
// running scene's top layer, these functions only decide.
#pragma once

namespace eng {
class Scene;
}

namespace kelpo {

// The running scene's last child, by its run-time type. None covers an empty scene, a transition
// (its scene is none of ours) and any other layer.
enum class TopLayer { None, Title, Play, Book };

enum class AlertRoute { Drop, TitleAlert, PlayAlert, BookAlert };

// Tag 11 belongs to the title scene, tags up to 9 (any value, negatives included) to the aquarium
// or the picture book; 10 and 12 upwards are nobody's.
AlertRoute routeAlert(TopLayer top, int tag);

// Classifies the top layer of `running` (null: None).
TopLayer classifyTopLayer(const eng::Scene* running);

}  // namespace kelpo
