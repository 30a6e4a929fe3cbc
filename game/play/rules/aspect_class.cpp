/*
 * Picks the layout class from the window's proportions.
 */
#include "game/play/rules/aspect_class.h"

namespace kelpo {

int aspectClassOf(float width, float height) {
    // The negated test also catches a NaN width.
    if (!(width > 0.0f)) return kAspectTall;
    const double r = static_cast<double>(height) / static_cast<double>(width);
    if (r < 1.35) return kAspectFourThree;
    if (r < 1.52) return kAspectThreeTwo;
    return kAspectTall;
}

}  // namespace kelpo
