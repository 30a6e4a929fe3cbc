// The scene graph as the driver prints it: whole trees (`dump tree`) and single nodes
// (`dump node TAG [FIELD...]`), so that a scenario can check one node without the whole tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/session_io/json.h"

namespace eng {
class Node;
}  // namespace eng

namespace drive {

// NODE = {"type","tag","z","x","y","wx","wy","sx","sy","rot","opacity","visible","texture","text",
// "actions":[tags],"children":[NODE...]}; null for no node. With `fields`, only those keys, in
// this order, and children only when "children" is among them (each child with the same keys).
void writeNode(session_io::JsonWriter& out, const eng::Node* node,
               const std::vector<std::string>& fields = {});

// The class of the running scene's top layer ("Kelpo_Top", "KelpoPlay", "KelpoZukan"),
// "transition" during a fade, "none" without a scene of the game.
const char* runningSceneName();

}  // namespace drive
