// The start-up splash picture: the one drawn for the screen shape nearest to the device's.
#pragma once

namespace kelpo {

struct SplashPicture {
    const char* name;
    float designWidth;   // the size it was drawn for; the splash is stretched from it to the screen
    float designHeight;
};

// Compares height / width with 1.775, 4/3 and 1.5; the nearest wins, ties go to the earlier one.
// A screen without area gets the first.
SplashPicture chooseSplash(float width, float height);

}  // namespace kelpo
