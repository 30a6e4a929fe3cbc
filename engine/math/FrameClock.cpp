#include "engine/math/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace eng {

int FrameClock::advance(double elapsed) {
    if (elapsed > 0) pending_ += elapsed;
    // The small tolerance keeps a timer that wakes a hair early from skipping a tick.
    int due = int(std::floor((pending_ + 1e-6) / step_));
    if (due > maxTicks_) {
        pending_ = 0;
        return maxTicks_;
    }
    pending_ = std::max(0.0, pending_ - due * step_);
    return due;
}

}  // namespace eng
