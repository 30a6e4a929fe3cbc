#include "game/data/appearance_weights.h"

#include <algorithm>
#include <climits>

namespace kelpo {

AppearanceWeights computeAppearanceWeights(const WeightDesign& design) {
    AppearanceWeights out;
    out.weight[0] = design.top;
    out.sum = design.top;
    int space = design.remainInt;
    for (int i = 1; i <= kWeightWariNum; ++i) {
        // Float steps exactly as the design states them; the truncation decides every weight.
        const float spaceF = static_cast<float>(space);
        const float divisor = (static_cast<float>(kWeightWariNum) - static_cast<float>(i)) + 1.0f;
        const int share = static_cast<int>((spaceF + spaceF) / divisor);
        out.weight[i] = share + design.basePoint;
        space -= share;
        out.sum += out.weight[i];
    }
    out.weight[kCreatureCount - 1] = design.last;
    out.sum += design.last;
    out.ok = out.sum == design.total;
    return out;
}

AppearanceWeights appearanceWeightsOf(const std::array<int, kCreatureCount>& weights) {
    AppearanceWeights out;
    out.weight = weights;
    long long sum = 0;  // a maker's table may hold any ints: no overflow on the way to the check
    for (int w : weights) sum += w;
    out.sum = int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    out.ok = sum == kWeightTotal;
    return out;
}

}  // namespace kelpo
