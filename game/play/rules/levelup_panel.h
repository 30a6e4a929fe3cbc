// The level-up panel as data: its geometry from the window (buttons, stars, labels, title and the
// eight title letters with their jumps), which upgrades it offers, its title picture and its
// level texts, and the analytics labels of a choice. The scene is levelup_panel.cpp.
#pragma once

#include <array>
#include <string>

#include "engine/math/Geometry.h"

namespace kelpo {

inline constexpr int kLevelUpLetters = 8;

struct LevelUpPanelLayout {
    float B = 0;    // button width, W * 516 / 640
    float Bh = 0;   // button height, W * 136 / 640
    float F = 0;    // star width, 0.19 W
    float G = 0;    // star height, F * 40 / 126
    float N = 0;    // letter height, 0.61 Bh
    float n = 0;    // letter width, N * 58 / 82
    float y1 = 0;   // speed button, 0.55 H
    float y2 = 0;   // rarity button, y1 - Bh - 0.1 Bh
    float buttonScale = 1;  // W / 640 (preferred size 516 x 136)
    eng::Vec2 speedButton, rareButton;
    eng::Vec2 speedStar, rareStar;
    float starScale = 1;    // F / 126
    eng::Vec2 speedLabel, rareLabel;  // anchor (0, 0.5)
    float labelFontSize = 0;          // 0.5 G
    float labelMaxWidth = 0;          // from the label to the button's frame: smaller letters beyond
    eng::Vec2 title;
    float titleScale = 1;   // B / 640
    std::array<eng::Vec2, kLevelUpLetters> letters{};
    float letterScale = 1;  // n / 58
    float jumpHeight = 0;   // 0.3 N in aspect class 1, else 0.5 N
};

LevelUpPanelLayout levelUpPanelLayout(float W, float H, int aspectClass);

inline constexpr float kLetterJumpSeconds = 4.0f;
inline constexpr int kLetterJumps = 6;
inline constexpr float kLetterWaveStep = 0.1f;  // letter i starts after 0.1 s * i
inline constexpr float kLevelUpRevealDelay = 2.0f;
inline constexpr float kLevelUpEnableDelay = 2.2f;
inline constexpr float kStarFlightSeconds = 0.6f;  // the chosen star's jump; also the sparkle's delay
inline constexpr float kLevelUpChimeDelay = 0.7f;

// An upgrade is offered (button shown, enabled, wired) only below its top level, so that no level
// passes 5 even from a damaged store.
bool offersUpgrade(int level);

// The level an upgrade leads to: one more while it is offered, else the level as it stands.
int upgradedLevel(int level);

// "PyLevelUpSelect%d100.png" when either level is at its top, else "PyLevelUpSelect%d000.png".
std::string levelUpTitlePicture(int speedLevel, int rareLevel, int langType);

// "レベル%d", "Level%d", "等級%d" or "等级%d" by language type.
std::string levelUpLevelText(int langType, int level);

// Analytics labels of a choice: "S_%02d", "R_%02d" (the new upgrade level), "M_%02d" (main level).
std::string speedEventLabel(int level);
std::string rareEventLabel(int level);
std::string mainEventLabel(int level);

}  // namespace kelpo
