#include "game/ui/EnemySprite.h"

#include <cmath>
#include <limits>

namespace kelpo {

namespace {

// A damaged size must not become undefined behaviour in the float-to-int conversion.
int wholeUnits(float v) {
    if (!std::isfinite(v)) return 0;
    if (v >= static_cast<float>(std::numeric_limits<int>::max()) ||
        v <= static_cast<float>(std::numeric_limits<int>::min()))
        return 0;
    return static_cast<int>(v);
}

}  // namespace

eng::Rect touchRect(eng::Vec2 centre, float width, float height) {
    const int w = wholeUnits(width);
    const int h = wholeUnits(height);
    return {centre.x - static_cast<float>(w / 2), centre.y - static_cast<float>(h / 2),
            static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace kelpo

eng::Rect EnemySprite::getRect() const {
    return kelpo::touchRect(getPosition(), realWidth_, realHeight_);
}

bool EnemySprite::isTouchPoint(eng::Vec2 point) const {
    return getRect().containsPoint(point);  // edges inside on all four sides
}
