/*
 * Stateless int-to-int functions that fit StoredReading: each returns the corrected value and
 * leaves the store itself untouched.
 */
#include "game/data/stored_readings.h"

#include <algorithm>

#include "game/data/balance_constants.h"

namespace kelpo {

int heldToUpgradeLevel(int stored) { return std::clamp(stored, 1, kUpgradeLevelCount); }

int heldToNotNegative(int stored) { return std::max(stored, 0); }

int setOnlyByOne(int stored) { return stored == 1 ? 1 : 0; }

int clearedOnlyByZero(int stored) { return stored == 0 ? 0 : 1; }

// Both 0 and -30 give -1, while 7 stays 7.
int minutesOrOff(int stored) { return stored > 0 ? stored : kPushLocalTimeOff; }

}  // namespace kelpo
