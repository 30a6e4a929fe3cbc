/*
 * Computes level progress from a running total and prepares the values the level display shows.
 * The total is never reset at a level-up: pointsWithinLevel subtracts the needs of the earlier
 * levels, so surplus points carry over. Sums are made in 64 bits and limited to the int range by
 * toInt. pointsAfterGain ties these together, while the label, gauge and digit functions only
 * format what they are given.
 */
#include "game/play/rules/level_points.h"

#include <cstdint>
#include <cstdio>
#include <limits>

namespace kelpo {

namespace {

int toInt(std::int64_t v) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
}

}  // namespace

int mainLevelOf(int speedLevel, int rarityLevel) {
    return toInt(static_cast<std::int64_t>(speedLevel) + rarityLevel - 1);
}

int needForLevel(const LevelNeedTable& table, int mainLevel) {
    if (mainLevel < 1 || mainLevel > static_cast<int>(table.size())) return 0;
    return table[mainLevel - 1];
}

// With needs 10, 20, 30 and a total of 45, level 3 has 45 - 30 = 15 points. Level 1 or lower
// subtracts nothing, and a total below the level's start gives a negative result.
int pointsWithinLevel(int points, int mainLevel, const LevelNeedTable& table) {
    std::int64_t before = 0;
    for (int i = 0; i + 1 < mainLevel && i < static_cast<int>(table.size()); ++i) before += table[i];
    return toInt(static_cast<std::int64_t>(points) - before);
}

int addPoints(int total, int gain) { return toInt(static_cast<std::int64_t>(total) + gain); }

PointsOutcome pointsAfterGain(const LevelState& s, int gain) {
    PointsOutcome out;
    out.total = s.total;
    // A pending level-up drops the gain entirely; the old total is returned.
    if (s.levelUpEvtLock == 1) return out;
    out.counted = true;
    out.total = addPoints(s.total, gain);
    // At the top level the gain still counts, but no label or level-up follows.
    if (s.mainLevel > kTopMainLevel - 1) return out;
    const int p = pointsWithinLevel(out.total, s.mainLevel, s.table);
    out.shown = true;
    out.levelUp = p >= s.need;
    // Capped for display: 25 points against a need of 20 shows 20/20, while the total keeps all
    // 25.
    out.labelPoints = out.levelUp ? s.need : p;
    out.labelNeed = s.need;
    return out;
}

std::string pointsLabelText(int mainLevel, int points, int need) {
    if (showsLevelMax(mainLevel)) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%d/%dpt", points, need);
    return text;
}

bool showsLevelMax(int mainLevel) { return mainLevel >= kTopMainLevel; }

GaugeBar gaugeBar(int mainLevel, int points, int need, const GaugeFrame& f) {
    GaugeBar bar;
    float fraction = 1.0f;
    // Points beyond the need skip this block and leave a full bar without the pop; points equal to
    // the need still pop.
    if (mainLevel < kTopMainLevel && points <= need) {
        if (need > 0) {
            fraction = points > 0 ? static_cast<float>(points) / static_cast<float>(need) : 0.0f;
            bar.popDigits = true;
        } else {
            bar.noNeedPicture = true;  // a level that needs nothing (or a damaged table)
        }
    }
    bar.width = fraction * f.fullWidth;
    // The centre shifts with the width so the left edge stays put: a quarter of 200 from edge 50
    // is 50 wide, centred at 75.
    bar.centreX = f.leftEdge + bar.width / 2.0f;
    bar.scaleX = bar.width / 270.0f;
    bar.scaleY = f.height / 12.0f;
    return bar;
}

LevelDigits mainLevelDigits(int mainLevel) {
    // Limiting to 0..99 keeps both results single digits; level 9 gives 0 and 9.
    const int n = mainLevel < 0 ? 0 : (mainLevel > 99 ? 99 : mainLevel);
    return {n / 10, n % 10};
}

std::string percentLabelText(int percent) {
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", percent);
    return text;
}

}  // namespace kelpo
