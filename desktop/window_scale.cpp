#include "desktop/window_scale.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {
constexpr int kTitleBarRoom = 40;
constexpr float kMinScale = 0.1f;
}  // namespace

float fitScale(int pointsW, int pointsH, int usableW, int usableH) {
    if (pointsW <= 0 || pointsH <= 0 || usableW <= 0 || usableH <= 0) return 1;
    const float fitW = float(usableW) / float(pointsW);
    const float fitH = float(usableH - kTitleBarRoom) / float(pointsH);
    // Rounded down to hundredths so that the rounded pixel size never exceeds the screen.
    const float scale = std::floor(std::min({1.0f, fitW, fitH}) * 100) / 100;
    return std::max(kMinScale, scale);
}

}  // namespace desktop
