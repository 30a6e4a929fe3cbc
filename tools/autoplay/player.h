// One autoplayed run on the driver's session: launch, then look, decide and act until the goal
// is reached or the game cannot be played further. Idle stretches pass as an idle player's do:
// the game goes to the background, the wall clock moves on, the game comes back.
#pragma once

#include "tools/autoplay/autoplay_options.h"
#include "tools/autoplay/run_record.h"

namespace drive {
class Session;
}

namespace autoplay {

// Game time the player lets pass away from the game when it has nothing to touch.
inline constexpr double kIdleStretchSeconds = 30;
// Game time the player spends in the tweet app before coming back.
inline constexpr double kTweetAppSeconds = 30;
// A run with no progress (points, collection, levels, details viewed) for this much game time
// stops, saying what the player was doing: the game cannot be played further from where it stands.
// (A real game never goes ten minutes without a catch: the longest wait is 25 s, and every catch
// earns points.)
inline constexpr double kStallSeconds = 600;
// A run never covers more game time than this (the last-one rule's day, many times over).
inline constexpr double kMaxGameSeconds = 30.0 * 24 * 3600;

// `session` is set up and not launched. Progress goes to standard error.
RunRecord play(const Options& options, drive::Session& session);

}  // namespace autoplay
