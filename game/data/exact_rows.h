// A table with one row per member of a fixed set (the creatures, the upgrade levels, the
// fireworks): its type carries the set's size, and a row too few or too many fails to compile
// instead of leaving zeros or nulls in the last rows.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace kelpo {

template <std::size_t Count, class Row, std::size_t Rows>
constexpr std::array<Row, Count> exactRows(Row (&&rows)[Rows]) {
    static_assert(Rows == Count, "the table needs exactly one row per member");
    return std::to_array(std::move(rows));
}

}  // namespace kelpo
