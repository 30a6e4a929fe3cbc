// The scene graph as the driver prints it.
#pragma once

#include "tools/drive/json.h"

namespace eng {
class Node;
}

namespace drive {

// NODE = {"type","tag","z","x","y","wx","wy","sx","sy","rot","opacity","visible","texture","text",
// "actions":[tags],"children":[NODE...]}; null for no node.
void writeNode(JsonWriter& out, const eng::Node* node);

// The first node with `tag` strictly under `root`, depth first in child order; null when none.
const eng::Node* findByTag(const eng::Node* root, int tag);

// The class of the running scene's top layer ("Kelpo_Top", "KelpoPlay", "KelpoZukan"),
// "transition" during a fade, "none" without a scene of the game.
const char* runningSceneName();

}  // namespace drive
