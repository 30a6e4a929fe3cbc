// The nodes the player looks for, by the tags the scenes give them. The aquarium's and the
// picture book's own tag headers are not on this branch yet; when they land, these names should
// come from them instead.
#pragma once

namespace autoplay::tags {

// Aquarium: a creature is the EnemySprite of slot n, tag 20000 + n; it swims in with this action.
inline constexpr int kCreatureFirst = 20000;
inline constexpr int kSlotCount = 16;
inline constexpr int kActionEntrance = 50004;
inline constexpr int kActionPath = 50000;  // its idle path; a catch stops it
inline constexpr bool isCreature(int tag) { return tag >= kCreatureFirst && tag < kCreatureFirst + kSlotCount; }

// Aquarium: the level display and the picture-book button.
inline constexpr int kGaugeFrame = 60008;
inline constexpr int kBookHitArea = 60100;
inline constexpr int kBookNewBadge = 60109;
inline constexpr int kTutorialBookArrow = 65005;

// Aquarium: the level-up panel's buttons and the congratulation's close button.
inline constexpr int kSpeedUpButton = 70002;
inline constexpr int kRarityUpButton = 70003;
inline constexpr int kCongratulationClose = 70504;

}  // namespace autoplay::tags
