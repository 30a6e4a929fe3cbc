// How a stored int is read when it holds a value the game never writes there (a damaged or
// hand-edited store): held to the nearest value the game does write, so that a player is never
// stranded by it and every reader of the key sees the same value. A key of the save-key list names
// its rule (game/data/save_keys.h); readKey applies it, so no reader repairs a value on its own.
#pragma once

namespace kelpo {

// A reading rule: the stored value in, the value the game works with out.
using StoredReading = int (*)(int stored);

// The value as the game reads it: the rule applied to what is stored; no rule, as stored.
inline int asRead(StoredReading reading, int stored) { return reading ? reading(stored) : stored; }

// An upgrade level (speed, rarity): held to 1..5. Outside it the level-up offered no way to the
// top (speed 6 stopped the rarity at 4) or took a hundred level-ups to come back (-100).
int heldToUpgradeLevel(int stored);

// A total that only grows from 0 (the points): below 0 reads 0, which the next catch adds to.
int heldToNotNegative(int stored);

// A flag only ever set to 1 (the all clear, the tutorial's completion): anything but 1 reads 0,
// so the game goes on towards the moment that stores 1.
int setOnlyByOne(int stored);

// A flag only ever cleared to 0 (the tutorial's mode): anything but 0 reads 1, so the tutorial
// runs and stores its end.
int clearedOnlyByZero(int stored);

// The reminder's delay in minutes: no delay of 0 or less is offered, so such a value reads as
// off, as the settings panel already shows it. Delays the panel does not offer stay minutes.
inline constexpr int kPushLocalTimeOff = -1;
int minutesOrOff(int stored);

}  // namespace kelpo
