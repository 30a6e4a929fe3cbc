// The player: one move at a time, chosen from what is on the screen. Pure, so that each scene's
// part can be tested on a hand-made observation and filled in as the scene lands.
//
//   title ........ touch outside the menu to start
//   aquarium ..... close the congratulation; choose an upgrade; open the picture book when it has
//                  something new (or the tutorial points at it); touch every creature that has
//                  swum in; otherwise wait, and after a while let the time pass away from the game
//   picture book . close an open creature; page forward to the next creature caught and not
//                  viewed yet and open it; with none left, leave by the back button
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "tools/autoplay/autoplay_options.h"
#include "tools/autoplay/observation.h"

namespace autoplay {

struct Move {
    enum Kind {
        Tap,       // touch `at` (down and up)
        Wait,      // let `frames` frames run
        Idle,      // nothing to do for a while: leave the game for the idle stretch
        Stop,      // the game cannot be played further: `reason`
    } kind = Wait;
    eng::Vec2 at;
    int frames = 1;
    int creature = 0;      // the tap is on the creature with this tag (0: not a creature)
    std::string reason;
};

// What the player remembers between moves.
struct PlayerMemory {
    int levelUps = 0;           // choices made, for the alternating policy
    double idleSeconds = 0;     // in the aquarium with nothing to touch
    double sceneSeconds = 0;    // in the current scene
    std::string scene;
    int titleTouches = 0;       // touches to start, in the current title scene
    std::vector<int> unviewed;  // creatures caught whose detail is not viewed yet (from the store)
};

// How long the player waits with nothing to touch before leaving for an idle stretch, and how
// long an aquarium may show nothing playable before the run gives up on it.
inline constexpr double kPatienceSeconds = 2.0;
inline constexpr double kUnplayableSeconds = 5.0;
// Frames between looks while waiting.
inline constexpr int kLookFrames = 6;

Move decide(const Observation& seen, Policy policy, PlayerMemory& memory);
// Game time the moves let pass (waits, taps' frames), for the patience above.
void passTime(PlayerMemory& memory, double seconds);

// After a tap on `creatureTag`: whether the creature was caught (its idle path stopped).
bool caught(const Observation& after, int creatureTag);

// Which upgrade button to press at the `levelUps`-th level-up (0 first) when both are offered.
int upgradeButton(Policy policy, int levelUps);

}  // namespace autoplay
