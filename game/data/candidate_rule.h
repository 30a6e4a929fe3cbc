// Which creatures the current upgrade levels let appear.
#pragma once

namespace kelpo {

struct UpgradeLevels {
    int speed = 1;   // 1..5
    int rarity = 1;  // 1..5
};

// What a creature needs before it can appear: its rarity stars and its appearance speed.
struct AppearanceGate {
    int rareStar = 1;
    int appearSpeed = 1;
};

// A creature can appear while the rarity level reaches its stars and the speed level reaches
// its appearance speed.
constexpr bool canAppear(const AppearanceGate& gate, const UpgradeLevels& levels) {
    return gate.rareStar <= levels.rarity && gate.appearSpeed <= levels.speed;
}

}  // namespace kelpo
