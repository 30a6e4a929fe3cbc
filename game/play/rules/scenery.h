// The aquarium's self-moving decoration: the scrolling city strips of the background, the frame
// lists of the eye, bird and new-arrow animations, and the eye-and-bird timer's choice.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/play/rules/random_source.h"

namespace kelpo {

// x positions of the four city strips (each one window wide, all at y = H / 2): A and its mirror
// B, C and its mirror D.
struct BackgroundStrips {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
};

inline constexpr float kStripSpeed = 20.0f;  // points per second, not scaled by the window

// A and C at W / 2, their mirrors one window to the left.
BackgroundStrips initialStrips(float width);

// One frame: A and C move right, or jump back 2W once past 1.5W; B and D wrap the same way or
// keep one window beside A and C.
void moveBackgroundStrips(BackgroundStrips& strips, float width, float dt);

struct FrameAnimation {
    std::string name;    // the animation cache's name
    float delayPerFrame;
    std::vector<std::string> frames;
};

// "MEDA_ANI_02", "MEDA_ANI_12", "MEDA_ANI_04", "MEDA_ANI_14", in that order.
std::array<FrameAnimation, 4> eyeAnimations();
FrameAnimation birdAnimation();      // "TWI_ANI_01"
FrameAnimation newArrowAnimation();  // "NEW_ARROW_DSP"

inline constexpr float kEyeTimerSeconds = 9.0f;

struct EyeTimerChoice {
    enum Action { Nothing, Bird, Eyes } action = Nothing;
    std::array<int, 4> eyeType{};  // GAME, HOME, REVIEW, TWITTER: random mod 5 each
};

// Nothing (and nothing drawn) during the tutorial or in review mode; otherwise r mod 5 = 0 lets
// the bird fly, else four more numbers pick each button's eye action.
EyeTimerChoice chooseEyeAndBirdAction(int tutorialModeFlg, int aplJudgeMode,
                                      const RandomSource& random);

// The animations of a two-eyed button for an eye action type; null names for 0 (and any type
// other than 1..4): the eyes do not move.
struct EyePair {
    const char* left = nullptr;
    const char* right = nullptr;
};
EyePair eyeAnimationsFor(int type);
const char* twitterEyeAnimationFor(int type);

}  // namespace kelpo
