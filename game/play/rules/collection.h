// What the player has collected: the caught flags of the 31 creatures, how many are caught, and
// the completion percentage stored for the picture book.
#pragma once

#include <array>

#include "game/data/balance_constants.h"

namespace kelpo {

// SYS_GET_CHARA_GET_%02d_FLG by catalogue index; 1 = caught at least once.
using CaughtFlags = std::array<int, kCreatureCount>;

// Creatures whose flag is exactly 1.
int caughtCount(const CaughtFlags& caught);

// The count the aquarium starts with: none while the tutorial has not been completed.
int collectedAtSetup(const CaughtFlags& caught, int tutorialCompFlg);

// SYS_GET_CHARA_COMP_RARIO: truncate(collected / 31 x 100) in single precision (3 for one, 100
// for all 31); a count outside 0..31 is taken as the nearest end.
int completionPercent(int collected);

}  // namespace kelpo
