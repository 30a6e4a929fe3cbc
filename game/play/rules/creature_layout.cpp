/*
 * Derives the aquarium's geometry from the window size, then keeps random positions inside it.
 * creatureLayoutFor has to run first, because the birth and path functions read size, window width
 * and swimming limits from its result. They share one scheme: randomOffset proposes a moved
 * coordinate and a clamp pulls it back inside. The y axis points up, so swimTop is the larger
 * value.
 */
#include "game/play/rules/creature_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/play/rules/aspect_class.h"

namespace kelpo {

namespace {

// Whole points toward zero, held inside a range where the offsets below cannot overflow.
std::int64_t wholePoints(double v) {
    // Converting NaN or an out-of-range double to an integer is undefined, hence this test and the
    // clamp before the cast.
    if (!std::isfinite(v)) return 0;
    constexpr double kLimit = 1.0e15;
    return static_cast<std::int64_t>(std::trunc(std::clamp(v, -kLimit, kLimit)));
}

// truncate(v) moved by 1..range points; a range below 1 (a window without size) moves by 1
// instead of dividing by zero.
float randomOffset(float v, std::int64_t range, const RandomSource& random) {
    // Both numbers are drawn even when the range is below 1, so the random sequence advances
    // equally. For v = 100.7, range 42 and pick 50 the offset is 50 mod 42 + 1 = 9, giving 109 or,
    // with an odd sign, 91.
    const std::uint32_t pick = random();
    const std::uint32_t sign = random();
    const std::int64_t offset =
        (range < 1 ? 0 : static_cast<std::int64_t>(pick % static_cast<std::uint64_t>(range))) + 1;
    return static_cast<float>(wholePoints(v) + ((sign & 1u) ? -offset : offset));
}

float keepInsideWidth(const CreatureLayout& l, float x) {
    if (x < 0.5f * l.size) return 0.5f * l.size;
    if (x > l.windowWidth - 0.5f * l.size) return l.windowWidth - 0.5f * l.size;
    return x;
}

// The upper limit is tested first, so it wins when the area is lower than one creature.
float keepInsideBirthHeight(const CreatureLayout& l, float y) {
    if (y > l.swimTop - 0.5f * l.size) return l.swimTop - 0.5f * l.size;
    if (y < l.swimBottom + 0.5f * l.size) return l.swimBottom + 0.5f * l.size;
    return y;
}

}  // namespace

// For 640 x 960 outside the 4:3 class: c = 125, e = -7.5, d = 100, f = 116, which puts the
// launcher centre at 171 and the swimming area at 233.5..835.
CreatureLayout creatureLayoutFor(float W, float H, int aspectClass) {
    CreatureLayout l;
    l.windowWidth = W;
    const float c = W * 125.0f / 640.0f;
    const bool fourThree = aspectClass == kAspectFourThree;
    const float e = (fourThree ? -0.02f : -0.06f) * c;
    const float d = fourThree ? W * 21.3f / 320.0f : W * 50.0f / 320.0f;
    const float f = fourThree ? W * 25.0f / 320.0f : W * 116.0f / 640.0f;
    const float topBar = W * 60.0f / 320.0f;
    l.launcherSize = c;
    l.launcherCentreY = f + 0.5f * c + e;
    l.swimTop = H - c;
    l.swimBottom = l.launcherCentreY + 0.5f * c;
    // Height left for the grid; the square takes this or 96% of the width, whichever is smaller.
    // In the 640 x 960 example u = 622.5, so the width decides: side 614.4, cell 153.6, creature
    // size about 215.
    const float u = (H - c) - e - d - topBar;
    l.gridSide = std::min(0.96f * W, u);
    l.gridCentreY = (d + c + e) + 0.5f * u;
    l.cellSide = 0.25f * l.gridSide;
    l.size = l.cellSide * (fourThree ? 1.3f : 1.4f);
    const float w = l.cellSide;
    // Rows count downward from the highest y; slot 5 is row 1, column 1.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            l.basePoint[4 * row + column] = {
                (W - l.gridSide) / 2.0f + w / 2.0f + w * static_cast<float>(column),
                l.gridCentreY + l.gridSide / 2.0f - w / 2.0f - w * static_cast<float>(row)};
    l.footer = {{0.5f * W, 0.5f * f}, W / 640.0f, f / 116.0f};
    return l;
}

float birthX(const CreatureLayout& l, float x0, const RandomSource& random) {
    return keepInsideWidth(l, randomOffset(x0, wholePoints(l.size * 0.42), random));
}

float birthY(const CreatureLayout& l, float y0, const RandomSource& random) {
    return keepInsideBirthHeight(l, randomOffset(y0, wholePoints(l.size * 0.42), random));
}

bool insideSwimmingArea(const CreatureLayout& l, eng::Vec2 at) {
    return std::isfinite(at.x) && std::isfinite(at.y) && at.x >= 0 && at.x <= l.windowWidth && at.y >= l.swimBottom &&
           at.y <= l.swimTop;
}

float pathStepX(const CreatureLayout& l, float x, float k,
                              const RandomSource& random) {
    return keepInsideWidth(l, randomOffset(x, wholePoints(k * l.size), random));
}

// The path's limits are tighter than those for births, so a creature born near the top can be
// pulled down by more than the offset range on its first step.
float pathStepY(const CreatureLayout& l, float y, float k,
                              const RandomSource& random) {
    const float next = randomOffset(y, wholePoints(k * l.size), random);
    if (next > l.swimTop - 0.8f * l.size) return l.swimTop - 0.8f * l.size;
    if (next < l.swimBottom + 0.4f * l.size) return l.swimBottom + 0.4f * l.size;
    return next;
}

}  // namespace kelpo
