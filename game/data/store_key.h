// A key of the stored settings: its name, the type it is stored as and the default a read passes;
// an indexed key is a family of them, "_%02d" from 00 to count - 1. Read and write through
// readKey/writeKey (game/data/save_keys.h) so that no caller invents a default.
#pragma once

#include <cstdio>
#include <string>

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

// The key of entry `index`, e.g. ("BORN_NO_KEY_%02d", 3) -> "BORN_NO_KEY_03".
inline std::string indexedKey(const char* pattern, int index) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, index);
    return buffer;
}
template <class T>
std::string indexedKey(const IndexedKey<T>& key, int index) {
    return indexedKey(key.pattern, index);
}

}  // namespace kelpo
