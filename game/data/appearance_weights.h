// The 31 appearance weights, computed from the weight design rather than typed in, so that the
// falling shares always add up to the total the draw divides by.
#pragma once

#include <array>

#include "game/data/balance_constants.h"

namespace kelpo {

struct WeightDesign {
    int total = kWeightTotal;
    int top = kWeightTop;
    int last = kWeightLast;
    int basePoint = kWeightBasePoint;
    int remainInt = kWeightRemainInt;
};

struct AppearanceWeights {
    std::array<int, kCreatureCount> weight{};
    int sum = 0;
    bool ok = false;  // sum == design.total; the weights must not be stored otherwise
};

// Each middle creature i (1..29) takes the truncated single-precision share 2S / (29 - i + 1)
// of the space S still left, plus the base; the last step takes what remains twice over, so the
// sum comes out right only when S is used up exactly.
AppearanceWeights computeAppearanceWeights(const WeightDesign& design = WeightDesign{});

// Weights given as they are (a maker's table), with the same sum check against the total.
AppearanceWeights appearanceWeightsOf(const std::array<int, kCreatureCount>& weights);

}  // namespace kelpo
