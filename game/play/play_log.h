// Log tags of the aquarium: routed and setup operations report under the scene's class name,
// everything inside under its own, so that a trace of the routed calls stays readable.
#pragma once

namespace kelpo::play {

inline constexpr const char* kRouted = "KelpoPlay";
inline constexpr const char* kLog = "aquarium";

}  // namespace kelpo::play
