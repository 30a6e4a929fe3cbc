/*
 * Tries the running scene's last child against the three layer classes with dynamic_cast, so a
 * subclass counts as its base.
 */
#include "game/app/routing.h"

#include "engine/core/Scene.h"
#include "game/book/KelpoZukan.h"
#include "game/play/KelpoPlay.h"
#include "game/title/Kelpo_Top.h"

namespace kelpo {

TopLayer classifyTopLayer(const eng::Scene* running) {
    // The empty test must come before back(), which is undefined on an empty container.
    if (!running || running->getChildren().empty()) return TopLayer::None;
    const eng::Node* top = running->getChildren().back();
    if (dynamic_cast<const Kelpo_Top*>(top)) return TopLayer::Title;
    if (dynamic_cast<const KelpoPlay*>(top)) return TopLayer::Play;
    if (dynamic_cast<const KelpoZukan*>(top)) return TopLayer::Book;
    return TopLayer::None;
}

}  // namespace kelpo
