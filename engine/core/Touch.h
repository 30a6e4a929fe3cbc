// One finger on the screen, in window points (origin bottom-left, y up).
#pragma once

#include "engine/math/Geometry.h"

namespace eng {

struct Touch {
    int id = 0;
    Vec2 location;          // where the finger is now
    Vec2 previousLocation;  // where it was at the previous event
    Vec2 startLocation;     // where it went down

    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
};

}  // namespace eng
