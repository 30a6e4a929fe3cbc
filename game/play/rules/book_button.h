// The picture-book button and the aquarium's iris wipes as data: where each part of the button
// sits and how large it is, when its new badge shows, the medal's wiggle, and the four wipes
// (clipping-node tag and z, stencil scales, the hole's picture). Scene: book_button.cpp,
// iris_wipes.cpp.
#pragma once

#include <array>
#include <string>

#include "engine/math/Geometry.h"

namespace kelpo {

struct PlacedPicture {
    eng::Vec2 at;
    float scale = 1;
};

struct BookButtonLayout {
    float e = 0;  // width of the hit area, W * 170 / 640
    float h = 0;  // width of the book icon, 0.7 e
    eng::Vec2 hitCentre;
    eng::Vec2 hitScale;      // (e / 100, 1.2 VSZ / 100) of the 100 px picture
    eng::Size hitRealSize;   // e x VSZ: the touch rectangle
    PlacedPicture icon, name, arrow, badge, medal;
};

// vst, vsz: DIN_LAUNCHAR_VST and DIN_LAUNCHAR_VSZ of the creature layout.
BookButtonLayout bookButtonLayout(float W, float vst, float vsz);

// The new badge shows outside the tutorial while some creature is new to the picture book.
bool showsNewBadge(int tutorialMode, bool anyNew);

struct RotateStep {
    float degrees, seconds;
};
// The medal's endless wiggle: a 2 s rest, six turns, a 0.2 s rest.
inline constexpr float kMedalRestBefore = 2.0f;
inline constexpr float kMedalRestAfter = 0.2f;
const std::array<RotateStep, 6>& medalWiggle();

// == Iris wipes ====================================================================================
enum class Wipe { Enter, ToBook, FromBook, Home };

struct WipeSpec {
    int tag;       // of the clipping node
    int z;
    float from;    // stencil scale at the start, times the full scale
    float to;
    float wait;    // before the stencil starts to change
};
inline constexpr float kWipeSeconds = 0.36f;
inline constexpr float kCoverSeconds = 0.07f;  // the black cover before the next step

const WipeSpec& wipeSpec(Wipe wipe);

// a = 1.2 H / 640: the stencil's full scale.
float irisFullScale(float H);

// The hole: a heart once the game is all clear.
const char* irisStencil(int allClear);

}  // namespace kelpo
