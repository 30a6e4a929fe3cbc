// The nodes the player looks for, by the tags the scenes give them: the aquarium's from its own
// tag header; those of parts not on this branch yet (the tutorial, the level-up panel, the
// congratulation) are named here until their scenes' headers carry them.
#pragma once

#include "game/play/play_tags.h"

namespace autoplay::tags {

// Aquarium: a creature is the EnemySprite of slot n, tag 20000 + n; it swims in with the
// entrance action and idles on its path, which a catch stops.
using kelpo::play::isCreatureTag;
inline constexpr int kActionEntrance = kelpo::play::kActionEntrance;
inline constexpr int kActionPath = kelpo::play::kActionPath;

// Aquarium: the level display and the picture-book button.
inline constexpr int kGaugeFrame = kelpo::play::kTagGaugeFrame;
inline constexpr int kBookHitArea = kelpo::play::kTagBookHitArea;
inline constexpr int kBookNewBadge = kelpo::play::kTagBookNewBadge;

// Not on this branch yet: the tutorial's arrow at the book, the level-up panel's buttons and the
// congratulation's close button.
inline constexpr int kTutorialBookArrow = 65005;
inline constexpr int kSpeedUpButton = 70002;
inline constexpr int kRarityUpButton = 70003;
inline constexpr int kCongratulationClose = 70504;

}  // namespace autoplay::tags
