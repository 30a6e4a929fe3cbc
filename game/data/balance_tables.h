// Writing the balance tables into the store, in the order and with the flushes the host and the
// readers expect. The title scene calls these at every start.
#pragma once

#include <string>

#include "game/data/appearance_weights.h"

namespace eng {
class UserDefault;
}

namespace kelpo {

// The two store operations the tables need; tests record through it to see the write order.
class IntegerWriter {
public:
    virtual ~IntegerWriter() = default;
    virtual void setInteger(const std::string& key, int value) = 0;
    virtual void flush() = 0;
};

// Writes the 31 weights (indexes 00..30 in order) and flushes, only when their sum check passed;
// otherwise writes nothing, so whatever an earlier run stored stays, and logs the error.
// Returns whether the weights were written.
bool writeAppearanceWeights(IntegerWriter& out, const AppearanceWeights& weights);
bool writeAppearanceWeights(eng::UserDefault& store,
                            const AppearanceWeights& weights = computeAppearanceWeights());

// Writes every other table, flushing once at the end: the level table; then per main level the
// review and tweet bonus pair; then per speed level the min and max wait pair; then per creature
// its points, stars and appearance speed.
void writeSystemParameters(IntegerWriter& out);
void writeSystemParameters(eng::UserDefault& store);

}  // namespace kelpo
