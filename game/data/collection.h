// What the player has collected: the caught flags of the 31 creatures, how many are caught, and
// the completion percentage stored for the picture book.
#pragma once

#include <array>

#include "game/data/balance_constants.h"

namespace kelpo {

// SYS_GET_CHARA_GET_%02d_FLG by catalogue index; 1 = caught at least once.
using CaughtFlags = std::array<int, kCreatureCount>;

// SYS_GET_CHARA_DSP_NEW_%02d_FLG: 0 never caught, 1 caught but not viewed, 2 viewed.
inline constexpr int kNewNeverCaught = 0;
inline constexpr int kNewUnseen = 1;
inline constexpr int kNewViewed = 2;

// The new flag as every scene reads it, with the creature's caught flag. A value the game never
// writes on a caught creature reads as 1, so that viewing it stores 2 and the game can still be
// completed; without its caught flag any new flag reads as 0, so that a creature never caught
// never counts as viewed (nor keeps the book's badge on with nothing to view).
int newFlagAsRead(int caughtFlag, int storedNewFlag);

// Creatures whose flag is exactly 1.
int caughtCount(const CaughtFlags& caught);

// The count the aquarium starts with: none while the tutorial has not been completed.
int collectedAtSetup(const CaughtFlags& caught, int tutorialCompFlg);

// SYS_GET_CHARA_COMP_RARIO: truncate(collected / 31 x 100) in single precision (3 for one, 100
// for all 31); a count outside 0..31 is taken as the nearest end.
int completionPercent(int collected);

}  // namespace kelpo
