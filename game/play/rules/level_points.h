// Points and levels: the points within the current main level, the level-up test of a catch or
// bonus, and the values the level display shows (points label, gauge, level-max mark, main level
// digits, picture-book percentage).
#pragma once

#include <array>
#include <string>

#include "game/data/balance_constants.h"

namespace kelpo {

// NEX_LEVEL_NEED_POINT_TABLE: points needed in main level n (index n - 1), levels 1..8.
using LevelNeedTable = std::array<int, kMainLevelCount - 1>;

inline constexpr int kTopMainLevel = kMainLevelCount;  // 9: no level-up, no label, gauge full

// SYS_CTRL_MAIN_LVL = speed + rarity - 1, without overflow for any stored levels.
int mainLevelOf(int speedLevel, int rarityLevel);

// NEX_LEVEL_NEED_POINT of a main level; 0 for a level the table has no entry for (9 and above).
int needForLevel(const LevelNeedTable& table, int mainLevel);

// Points earned within main level L: the total minus the needs of levels 1..L-1.
int pointsWithinLevel(int points, int mainLevel, const LevelNeedTable& table);

// The total after a gain, held at the int limits instead of overflowing.
int addPoints(int total, int gain);

struct LevelState {
    int levelUpEvtLock = 0;  // LEVEL_UP_EVT_LOCK
    int total = 0;           // SYS_CTRL_NOW_MY_POINT: every point ever earned
    int mainLevel = 1;       // SYS_CTRL_MAIN_LVL
    int need = 0;            // NEX_LEVEL_NEED_POINT of that level
    LevelNeedTable table{};
};

struct PointsOutcome {
    bool counted = false;  // false while a level-up is pending: nothing changes or is stored
    int total = 0;         // the new total, to store and flush
    bool levelUp = false;  // lock, open the level-up panel
    bool shown = false;    // update the label (never at main level 9)
    int labelPoints = 0;   // need when the level is reached, else the points within it
    int labelNeed = 0;
};

// The points of a catch (gain = the creature's points), of a bonus, or the re-check after an
// upgrade (gain 0).
PointsOutcome pointsAfterGain(const LevelState& state, int gain);

// "%d/%dpt" below main level 9, empty from it on (the level-max picture shows instead).
std::string pointsLabelText(int mainLevel, int points, int need);
bool showsLevelMax(int mainLevel);

struct GaugeFrame {
    float leftEdge = 0.0f;
    float fullWidth = 0.0f;  // the bar's picture is 270 x 12
    float height = 0.0f;
};

struct GaugeBar {
    float width = 0.0f;
    float centreX = 0.0f;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    bool noNeedPicture = false;  // need 0: "PyLevelGauge1002.png"
    bool popDigits = false;      // an ordinary change below level 9 pops the main level number
};

// p / need of the full width below main level 9; full when the need is passed, is 0, or at
// level 9. Points below the level's start give an empty bar, not a mirrored one.
GaugeBar gaugeBar(int mainLevel, int points, int need, const GaugeFrame& frame);

struct LevelDigits {
    int tens = 0;
    int units = 0;
};
// The two digits of the main level number, limited to 0..99.
LevelDigits mainLevelDigits(int mainLevel);

// "%d%%": the picture-book percentage label.
std::string percentLabelText(int percent);

}  // namespace kelpo
