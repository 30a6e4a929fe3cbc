// The nodes the player looks for, by the tags the scenes give them: the aquarium's and the
// picture book's from their own tag headers; those of parts not on this branch yet (the tutorial, the level-up panel, the
// congratulation) are named here until their scenes' headers carry them.
#pragma once

#include "game/book/zukan_tags.h"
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

// Picture book: its hit areas, the detail view's centre label (shown while a creature is open)
// and the position label ("3/6" in the page view).
inline constexpr int kBookBack = kelpo::kZkHitBack;
inline constexpr int kBookCellFirst = kelpo::kZkHitCellFirst;
inline constexpr int kBookRightArrow = kelpo::kZkHitRightArrow;
inline constexpr int kBookDetailClose = kelpo::kZkHitBigClose;
inline constexpr int kBookDetailLabel = kelpo::kZkTagCenterDetailLabel;
inline constexpr int kBookPositionLabel = kelpo::kZkTagPositionLabel;
inline constexpr int kBookCellsPerPage = 6;

// Not on this branch yet: the tutorial's arrow at the book, the level-up panel's buttons and the
// congratulation's close button.
inline constexpr int kTutorialBookArrow = 65005;
inline constexpr int kSpeedUpButton = 70002;
inline constexpr int kRarityUpButton = 70003;
inline constexpr int kCongratulationClose = 70504;

}  // namespace autoplay::tags
