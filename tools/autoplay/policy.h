// The player: one move at a time, chosen from what is on the screen. Pure, so that each scene's
// part can be tested on a hand-made observation and filled in as the scene lands.
//
//   title ........ touch outside the menu to start
//   aquarium ..... answer the tweet offer it opened; close the congratulation; choose an upgrade;
//                  open the picture book when it has something new (or the tutorial points at
//                  it); press the tweet button while its gift badge shows (with --tweet); touch
//                  every creature that has swum in; otherwise wait, and after a while let the time
//                  pass away from the game
//   picture book . close an open creature; page forward to the next creature caught and not
//                  viewed yet and open it; with none left, leave by the back button
#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "tools/autoplay/autoplay_options.h"
#include "tools/autoplay/observation.h"

namespace autoplay {

struct Move {
    enum Kind {
        Tap,       // touch `at` (down and up)
        Wait,      // let `frames` frames run
        Idle,      // nothing to do for a while: leave the game for the idle stretch
        Answer,    // press `button` of the host's dialog `alert`
        Tweet,     // the host hands the tweet to its app and reports it; the player spends a while there
        Stop,      // the game cannot be played further: `reason`
    } kind = Wait;
    eng::Vec2 at;
    int frames = 1;
    int creature = 0;      // the tap is on the creature with this tag (0: not a creature)
    int alert = 0, button = 0;
    std::string reason;
};

// How the player plays: the upgrade it prefers, and whether it takes the daily tweet bonus.
struct Style {
    Policy policy = Policy::Alternate;
    bool tweet = false;
};

// The tweet offer is the host's dialog, which the scene does not show: the player remembers that
// its press of the tweet button opened it, and what it answered.
enum class TweetStep {
    None,
    Offered,  // the button was pressed with the gift badge showing: the offer is open
    Posting,  // accepted: the game hands the tweet over shortly
};

// What the player remembers between moves.
struct PlayerMemory {
    int speed = 1, rarity = 1;  // upgrade levels (from the store)
    TweetStep tweet = TweetStep::None;
    double tweetSeconds = 0;    // since the offer was accepted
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
// The game posts an accepted tweet 0.7 s after the answer; the player gives it this long.
inline constexpr double kPostTweetSeconds = 1.0;
// The alert tag of the tweet offer and its buttons.
inline constexpr int kTweetOfferAlert = 2;
inline constexpr int kAcceptButton = 1;
inline constexpr int kDeclineButton = 2;

Move decide(const Observation& seen, const Style& style, PlayerMemory& memory);
// Game time the moves let pass (waits, taps' frames), for the patience above.
void passTime(PlayerMemory& memory, double seconds);

// After a tap on `creatureTag`: whether the creature was caught (its idle path stopped).
bool caught(const Observation& after, int creatureTag);

// Which upgrade button the policy wants at these levels (alternate: the lower one, speed on a
// tie, so the choices alternate from speed whatever taps the panel ignored).
int upgradeButton(Policy policy, int speed, int rarity);

}  // namespace autoplay
