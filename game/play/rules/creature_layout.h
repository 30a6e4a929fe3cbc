// Where the aquarium's creatures live: the launcher band, the swimming area, the 4 x 4 grid of
// slot base points, the creature size and the footer, all from the window size; and the random
// birth positions and path points inside the swimming area.
// Neighbours: creature_motion.h (entrance and idle loop built on these points).
#pragma once

#include <array>

#include "engine/math/Geometry.h"
#include "game/play/rules/random_source.h"
#include "game/play/rules/spawn_timers.h"

namespace kelpo {

struct FooterPlacement {
    eng::Vec2 position;  // "AllOthFooterBg.png"
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct CreatureLayout {
    float windowWidth = 0.0f;    // W
    float launcherSize = 0.0f;   // DIN_LAUNCHAR_VSZ: height of the launcher band
    float launcherCentreY = 0.0f;  // DIN_LAUNCHAR_VST
    float swimTop = 0.0f;        // top of the swimming area
    float swimBottom = 0.0f;     // bottom of the swimming area
    float gridSide = 0.0f;       // side of the 4 x 4 grid
    float gridCentreY = 0.0f;
    float cellSide = 0.0f;
    float size = 0.0f;           // creature size; the 200-point card is scaled size / 200
    std::array<eng::Vec2, kSlotCount> basePoint{};  // slot = 4 x row + column, row 0 at the top
    FooterPlacement footer;
};

// The layout for a window of W x H points and its aspect class (aspectClassOf). The top button
// bar it leaves room for is W x 60 / 320 high.
CreatureLayout creatureLayoutFor(float width, float height, int aspectClass);

// A birth x near a base point: truncate(x0) moved by 1..truncate(0.42 size) points, minus when a
// second number is odd, then kept half a creature inside the window. Draws two numbers.
float birthX(const CreatureLayout& layout, float x0, const RandomSource& random);
// The same for y, kept half a creature inside the swimming area.
float birthY(const CreatureLayout& layout, float y0, const RandomSource& random);

// Inside the window's width and the swimming area (edges included): a stored birth position
// outside it is no place a creature can be born, and one far outside would swim back for hours,
// so the rebuild gives the slot a fresh birth position instead. Positions inside are kept as they
// are (a store written for another window or by hand still shows its creatures there).
bool insideSwimmingArea(const CreatureLayout& layout, eng::Vec2 at);

// The next point of an idle path: moved by 1..truncate(k x size); x kept as for births, y kept
// between bottom + 0.4 size and top - 0.8 size. Draws two numbers.
float pathStepX(const CreatureLayout& layout, float x, float k,
                              const RandomSource& random);
float pathStepY(const CreatureLayout& layout, float y, float k,
                              const RandomSource& random);

}  // namespace kelpo
