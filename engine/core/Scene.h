// The root of a screen. Anchored at (0, 0) and as large as the window; the director owns it.
#pragma once

#include "engine/core/Node.h"

namespace eng {

class Scene : public Node {
public:
    Scene();
    const char* typeName() const override { return "Scene"; }
};

}  // namespace eng
