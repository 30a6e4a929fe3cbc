// The nodes the player looks for, by the tags the scenes give them in their own tag headers.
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

// Aquarium: the tutorial's arrow at the book, the level-up panel's buttons and the
// congratulation's close button.
inline constexpr int kTutorialBookArrow = kelpo::play::kTagTutorialArrow;
inline constexpr int kSpeedUpButton = kelpo::play::kTagLevelUpSpeedButton;
inline constexpr int kRarityUpButton = kelpo::play::kTagLevelUpRareButton;
inline constexpr int kCongratulationClose = kelpo::play::kTagCongClose;

// Aquarium: the TWITTER button and its gift badge, shown while today's tweet bonus is on offer.
inline constexpr int kTweetButton = kelpo::play::kTagTwitterButton;
inline constexpr int kGiftBadge = kelpo::play::kTagGiftBadge;

// Picture book: its hit areas, the detail view's centre label (shown while a creature is open)
// and the position label ("3/6" in the page view).
inline constexpr int kBookBack = kelpo::kZkHitBack;
inline constexpr int kBookCellFirst = kelpo::kZkHitCellFirst;
inline constexpr int kBookRightArrow = kelpo::kZkHitRightArrow;
inline constexpr int kBookDetailClose = kelpo::kZkHitBigClose;
inline constexpr int kBookDetailLabel = kelpo::kZkTagCenterDetailLabel;
inline constexpr int kBookPositionLabel = kelpo::kZkTagPositionLabel;
inline constexpr int kBookCellsPerPage = 6;

}  // namespace autoplay::tags
