/*
 * Checks a number read from the store against the type its row names and returns it as a double,
 * which holds every 32-bit int and every float exactly.
 */
#include "engine/store/StoredValue.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace eng {

const char* storeTypeName(StoreType type) {
    switch (type) {
        case StoreType::Int: return "int";
        case StoreType::Float: return "float";
        case StoreType::Double: return "double";
    }
    return "int";
}

std::optional<double> storedValueOf(StoreType type, const FileNumber& number) {
    using Kind = FileNumber::Kind;
    if (number.kind == Kind::Other) return std::nullopt;
    if (type == StoreType::Int) {
        if (number.kind == Kind::Integer)
            return number.integer >= INT_MIN && number.integer <= INT_MAX ? std::optional<double>(number.integer)
                                                                          : std::nullopt;
        // A real with no fraction within range: another writer's way of storing the same int.
        double r = number.real;
        // 3.0 is accepted as 3; 2.5 differs from its truncated 2 and is refused.
        if (std::isfinite(r) && r == std::trunc(r) && r >= INT_MIN && r <= INT_MAX) return r;
        return std::nullopt;
    }
    double value = number.kind == Kind::Integer ? static_cast<double>(number.integer) : number.real;
    if (type == StoreType::Float) {
        // 1e39 is refused, since FLT_MAX is about 3.4e38, but an infinity passes.
        if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
        // Rounded to float precision, so it compares equal to the same float passed to
        // UserDefault::set.
        return static_cast<double>(static_cast<float>(value));
    }
    return value;
}

}  // namespace eng
