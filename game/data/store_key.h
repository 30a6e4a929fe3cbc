// A key of the stored settings: its name, the type it is stored as and the default a read passes;
// an indexed key is a family of them, "_%02d" from 00 to count - 1. Read and write through
// readKey/writeKey (game/data/save_keys.h) so that no caller invents a default.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/data/stored_readings.h"

namespace kelpo {

// Written for the host or for the record and never read by the game, so it has no default.
struct WriteOnly {};

// A float whose default is a fraction of the window's width or height.
enum class WindowAxis { Width, Height };
struct WindowShare {
    float fraction;
    WindowAxis axis;
};

// T is the default's type: int, float, double, WriteOnly (stored as an int) or WindowShare (a float).
template <class T>
struct Key {
    const char* name;
    T fallback{};
    StoredReading reading = nullptr;  // ints: what a read makes of a value the game never writes
};

template <class T>
struct IndexedKey {
    const char* pattern;  // contains exactly one %02d
    int count;            // indexes 00 .. count - 1
    T fallback{};
};

// The key of entry `index`, e.g. ("BORN_NO_KEY_%02d", 3) -> "BORN_NO_KEY_03", as printf's %02d
// writes it. Spliced by hand: the game names keys thousands of times a session, and a printf
// was most of a read's cost.
inline std::string indexedKey(std::string_view pattern, int index) {
    std::string digits = std::to_string(index);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    const std::size_t at = pattern.find("%02d");
    if (at == std::string_view::npos) return std::string(pattern);
    std::string key;
    key.reserve(pattern.size() + digits.size());
    key.append(pattern.substr(0, at)).append(digits).append(pattern.substr(at + 4));
    return key;
}
template <class T>
std::string indexedKey(const IndexedKey<T>& key, int index) {
    return indexedKey(key.pattern, index);
}

}  // namespace kelpo
