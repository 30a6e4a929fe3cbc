#include "engine/platform/Clock.h"

#include <cmath>
#include <limits>

namespace eng {

std::tm Clock::localTime(std::time_t t) const {
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::time_t SystemClock::now() const { return std::time(nullptr); }

std::time_t ManualClock::now() const { return whole_; }

void ManualClock::set(std::time_t epoch) {
    whole_ = epoch;
    fraction_ = 0;
}

void ManualClock::advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    using Limits = std::numeric_limits<std::time_t>;
    // The fraction is kept apart from the epoch so that it stays exact to ~1e-16 instead of the
    // ~1e-7 a double has at today's epoch.
    double carry = std::floor(seconds);
    fraction_ += seconds - carry;
    // 60 x (1/60) lands a hair below 1 in binary; a second that is all but complete has passed.
    if (fraction_ >= 1.0 - 1e-9) {
        fraction_ -= 1.0;
        carry += 1.0;
        if (fraction_ < 0) fraction_ = 0;
    }
    // 2^62 is far beyond any calendar and still converts to time_t exactly.
    constexpr double kHuge = 4611686018427387904.0;
    std::time_t sum = 0;
    if (std::fabs(carry) >= kHuge || __builtin_add_overflow(whole_, static_cast<std::time_t>(carry), &sum)) {
        whole_ = carry > 0 ? Limits::max() : Limits::min();
        fraction_ = 0;
        return;
    }
    whole_ = sum;
}

}  // namespace eng
