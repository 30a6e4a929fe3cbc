/*
 * Computes where the level-up panel's parts go and which pictures and texts fit the current
 * levels. Sizes come from the window width, through the button and star measures down to the
 * letters, while the window height only sets the vertical anchor y1 that the other heights hang
 * from. offersUpgrade is the single test for an open upgrade; both the next level and the title
 * picture go through it, so they cannot disagree.
 */
#include "game/play/rules/levelup_panel.h"

#include <cstdio>

#include "game/data/balance_constants.h"
#include "game/data/languages.h"
#include "game/ui/language.h"

namespace kelpo {

LevelUpPanelLayout levelUpPanelLayout(float W, float H, int aspectClass) {
    LevelUpPanelLayout p;
    p.B = W * 516 / 640;
    p.Bh = W * 136 / 640;
    p.F = 0.19f * W;
    p.G = p.F * 40 / 126;
    p.N = 0.61f * p.Bh;
    p.n = p.N * 58 / 82;
    p.y1 = 0.55f * H;
    // One button height plus a tenth as gap: at W = 640 the centres lie 136 + 13.6 = 149.6 points
    // apart.
    p.y2 = p.y1 - p.Bh - 0.1f * p.Bh;
    p.buttonScale = W / 640;
    p.speedButton = {0.5f * W, p.y1};
    p.rareButton = {0.5f * W, p.y2};
    p.speedStar = {0.62f * W, p.y1 + 0.56f * p.G};
    p.rareStar = {0.62f * W, p.y2 + 0.56f * p.G};
    p.starScale = p.F / 126;
    p.speedLabel = {0.74f * W, p.speedStar.y - 0.2f * p.G};
    p.rareLabel = {0.74f * W, p.rareStar.y - 0.2f * p.G};
    p.labelFontSize = 0.5f * p.G;
    // The button picture's frame is 12 of its 516 pixels wide at the right edge.
    p.labelMaxWidth = 0.5f * W + 0.5f * p.B - 12 * p.buttonScale - p.speedLabel.x;
    p.title = {0.5f * W, p.y1 + 0.9f * p.Bh};
    p.titleScale = p.B / 640;
    const float y = p.y1 + 0.5f * p.Bh + 1.74f * p.N;
    float x[kLevelUpLetters];
    // Letter 4 is the fixed point of the row. The loop runs downward because each letter to its
    // left is placed from its right neighbour, which must already be set.
    x[4] = 0.53f * W;
    for (int i = 3; i >= 0; --i) x[i] = x[i + 1] - 0.84f * p.n;
    // The extra 0.44 n opens a gap before letter 5, making that step 1.30 n in place of the 0.84 n
    // used on the left.
    x[5] = x[4] + 0.86f * p.n + 0.44f * p.n;
    x[6] = x[5] + 0.86f * p.n;
    x[7] = x[6] + 0.76f * p.n;
    for (int i = 0; i < kLevelUpLetters; ++i) p.letters[std::size_t(i)] = {x[i], y};
    p.letterScale = p.n / 58;
    p.jumpHeight = (aspectClass == 1 ? 0.3f : 0.5f) * p.N;
    return p;
}

bool offersUpgrade(int level) { return level < kUpgradeLevelCount; }

// A level at or above the limit is returned as it is, not pulled down to it.
int upgradedLevel(int level) { return offersUpgrade(level) ? level + 1 : level; }

std::string levelUpTitlePicture(int speedLevel, int rareLevel, int langType) {
    // One finished upgrade is enough for the other picture, even while the second is still on
    // offer.
    const bool top = !offersUpgrade(speedLevel) || !offersUpgrade(rareLevel);
    return languagePicture(top ? "PyLevelUpSelect%d100.png" : "PyLevelUpSelect%d000.png", langType);
}

std::string levelUpLevelText(int langType, int level) {
    return numberedName(languageFor(langType).words->levelLabel, level);
}

// Two-digit padding gives S_03 for level 3; the two labels below follow the same pattern.
std::string speedEventLabel(int level) { return numberedName("S_%02d", level); }
std::string rareEventLabel(int level) { return numberedName("R_%02d", level); }
std::string mainEventLabel(int level) { return numberedName("M_%02d", level); }

}  // namespace kelpo
