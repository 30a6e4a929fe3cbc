// The random source the aquarium's rules draw from: one uniform unsigned 32-bit value per call.
// The scene passes the platform's generator; tests pass the exact values they want drawn.
#pragma once

#include <cstdint>
#include <functional>

namespace kelpo {

using RandomSource = std::function<std::uint32_t()>;

}  // namespace kelpo
