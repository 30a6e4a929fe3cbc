// Wall-clock times kept under the store's int keys (TopTimeIN, LAST_ONE_CHARA_START_TIME): the
// keys stay 32 bits wide for the files already written, so a time is kept modulo 2^32 and the
// difference of two such times is taken modulo 2^32 as well. The two times are minutes or days
// apart, never 68 years, so the difference is exact before and after January 2038.
#pragma once

#include <cstdint>

namespace kelpo {

// The int a wall-clock time is stored as: its low 32 bits.
constexpr int storedSeconds(std::int64_t nowSeconds) {
    return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(nowSeconds)));
}

// Seconds from a stored time to `nowSeconds`, negative when the clock was set back; within
// ±68 years of the stored time, whatever the year.
constexpr std::int64_t secondsSinceStored(std::int64_t nowSeconds, int stored) {
    const std::uint32_t diff = static_cast<std::uint32_t>(nowSeconds) - static_cast<std::uint32_t>(stored);
    return static_cast<std::int32_t>(diff);
}

}  // namespace kelpo
