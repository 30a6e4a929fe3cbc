// The types a stored setting can have, and which numbers found in the file each type accepts.
#pragma once

#include <cstdint>
#include <optional>

namespace eng {

enum class StoreType { Int, Float, Double };
const char* storeTypeName(StoreType type);  // "int", "float", "double"

// A value as SQLite hands it back: an integer, a real, or anything else (text, blob, null).
struct FileNumber {
    enum class Kind { Integer, Real, Other };
    Kind kind = Kind::Other;
    std::int64_t integer = 0;
    double real = 0;
};

// The value a row stored under `type` holds, or nothing when the number cannot be one of that
// type: an int outside 32 bits (wrapping it would invent a value) or with a fraction, a float
// beyond the float range, text. Such a row reads as absent, so the game gets its default.
std::optional<double> storedValueOf(StoreType type, const FileNumber& number);

}  // namespace eng
