// Ranges the programs accept from their users for platform values, so that every size and time
// the engine computes with stays far inside its types.
#pragma once

#include <cstdint>

namespace eng {

// Window sides in points: far above any screen, low enough that pixel sizes (and a frame's bytes
// at the largest scale) stay well inside int.
constexpr int kMaxWindowPoints = 16384;

// Wall-clock epochs: 1970-01-01 00:00:00 UTC to 9999-12-31 23:59:59 UTC, the years localtime
// gives with four digits. Game arithmetic on times (differences, sums of waits) stays in range.
constexpr std::int64_t kEarliestEpoch = 0;
constexpr std::int64_t kLatestEpoch = 253402300799;

}  // namespace eng
