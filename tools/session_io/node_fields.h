// The keys of a node in the driver's tree dumps, in the order they are printed. Header-only so
// that the pure script parser can check `dump node` fields without the engine.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace session_io {

inline constexpr std::string_view kNodeFields[] = {
    "type", "tag", "z", "x", "y", "wx", "wy", "sx", "sy", "rot", "opacity", "visible", "texture", "text",
    "box", "actions", "children"};

inline bool isNodeField(std::string_view name) {
    return std::find(std::begin(kNodeFields), std::end(kNodeFields), name) != std::end(kNodeFields);
}

}  // namespace session_io
