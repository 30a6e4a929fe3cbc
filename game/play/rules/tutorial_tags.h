// The node tags of the aquarium tutorial's six sprites: its sprite table (tutorial_steps.h) names
// them, and the scene's tag index (play_tags.h) takes them from here.
#pragma once

namespace kelpo::play {

inline constexpr int kTagTutorialCircle = 65000;
inline constexpr int kTagTutorialMessage1 = 65001;
inline constexpr int kTagTutorialMessage2 = 65002;
inline constexpr int kTagTutorialMessage3 = 65003;
inline constexpr int kTagTutorialArrow = 65005;
inline constexpr int kTagTutorialSwipe = 65006;

}  // namespace kelpo::play
