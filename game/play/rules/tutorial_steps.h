// The first-play tutorial's rules: where its creatures are born, where its six sprites sit, and
// the steps' numbers. Neighbours: creature_layout.h (the launcher base height they hang on).
#pragma once

#include <array>
#include <optional>

#include "engine/math/Geometry.h"
#include "game/play/rules/tutorial_tags.h"

namespace kelpo {

// Tutorial steps in the aquarium (the picture book ends the tutorial at step 5).
inline constexpr int kTutorialShowMessage1 = 1;   // one creature, swipe hint
inline constexpr int kTutorialShowMessage2 = 2;   // three more, circle marker
inline constexpr int kTutorialOpenBook = 3;       // the picture-book button works from here on
inline constexpr int kTutorialMenuBack = 4;       // the only step stored

// The three stored tutorial keys as the aquarium reads them at setup.
struct TutorialFlags {
    int mode = 1;  // TUTORIAL_MODE_FLG: 1 while the tutorial is not finished
    int step = 0;  // TUTORIAL_STEP_NO
    int comp = 0;  // TUTORIAL_COMP_FLG
};

// A value no tutorial key can hold: what a key absent or unreadable (text, a fraction) is read as
// when the setup needs to tell it from a value the game wrote.
inline constexpr int kTutorialFlagUnreadable = -2147483647 - 1;

// The flags at setup, repaired once and stored (`repaired`) so that every later reader, here and
// in the picture book, finds values the game writes. The tutorial has ended when the mode flag
// holds 0 (stored only with its end, together with completion 1) or when the store shows play
// beyond it (`progress`: see tutorialOverByProgress); then it counts as finished (mode 0, comp 1)
// whatever the other flag says, so the points are never zeroed again and the tutorial never
// replays. Otherwise the tutorial runs: a mode flag the game never writes reads 1, a completion
// flag other than 1 reads 0, and a readable damaged value is stored as read (an unreadable one,
// like an absent one, reads as its default everywhere and needs no write). A finished tutorial
// counts as past step 2, so the picture-book button works whatever the stored step says.
struct TutorialSetup {
    TutorialFlags flags;
    bool repaired = false;
};
TutorialSetup tutorialFlagsAtSetup(const TutorialFlags& stored, bool progress);

// What the store holds of play beyond the tutorial, as the aquarium reads it at setup.
struct StoredProgress {
    bool creatureBeyondTutorial = false;  // a creature other than the tutorial's (0) caught
    int speed = 1, rarity = 1;            // the upgrade levels as read
    bool allClear = false;
    int points = 0;                       // as read
    int tutorialCreaturePoints = 0;       // what a catch of the tutorial's creature pays (the table's)
};

// Play beyond the tutorial: a creature other than its own caught, a level above 1, the all clear,
// or more points than the tutorial's kTutorialCatchCount catches pay (a kill during the tutorial keeps those few
// points, and the tutorial must still run again).
bool tutorialOverByProgress(const StoredProgress& p);

// The tutorial's creatures: one at step 1, three more at step 2, all of creature 0.
inline constexpr int kTutorialCatchCount = 4;

// The picture-book button reacts from step 3 on.
bool bookButtonActive(int step);

// The fixed birth point of a tutorial creature: step 1 at the centre; step 2 slot 1 at the left
// quarter, slot 2 the centre, any other the right quarter; none at other steps (a random point).
std::optional<eng::Vec2> tutorialBirthPoint(int step, int slot, float W, float H);

// One tutorial sprite: its tag, its picture (with the language type put in when `byLanguage`),
// and its centre (xOfW × W + xOfU × u, DIN_LAUNCHAR_VST + yOfU × u), u = W / 640.
struct TutorialSprite {
    int tag;
    const char* picture;
    bool byLanguage;
    float xOfW, xOfU, yOfU;
};

inline constexpr auto kTutorialSprites = std::to_array<TutorialSprite>({
    {play::kTagTutorialMessage1, "TuAnnounce%d000.png", true, 0.5f, 0, 29.16f},           // message 1
    {play::kTagTutorialMessage2, "TuAnnounce%d001.png", true, 0.476f, 0, 0},              // message 2
    {play::kTagTutorialMessage3, "TuAnnounce%d002.png", true, 0.46f, 0, 31.968f},         // message 3
    {play::kTagTutorialArrow, "TuArrow1000.png", false, 0.65f, 0, 31.968f + 13},       // arrow
    {play::kTagTutorialSwipe, "TuSwipe1000.png", false, 0.5f, 0, 29.16f + 36},         // swipe hint
    {play::kTagTutorialCircle, "TuRoundS1006.png", false, 0, 71.34f, 30.8f},            // circle marker
});

eng::Vec2 tutorialSpriteCentre(const TutorialSprite& sprite, float W, float launcherBaseY);

// The circle marker's animation "AKAMARU_DSP": "TuRoundS100%d.png" with 0..6, 0.1 s a frame.
inline constexpr const char* kCircleAnimationName = "AKAMARU_DSP";
inline constexpr const char* kCircleFramePattern = "TuRoundS100%d.png";
inline constexpr int kCircleFrameCount = 7;
inline constexpr float kCircleFrameSeconds = 0.1f;

}  // namespace kelpo
