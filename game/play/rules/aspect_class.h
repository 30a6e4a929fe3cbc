// The screen-shape class the aquarium's layouts branch on.
#pragma once

namespace kelpo {

enum AspectClass : int {
    kAspectTall = 0,      // taller than 3:2
    kAspectFourThree = 1, // height / width below 1.35
    kAspectThreeTwo = 2,  // 1.35 up to (not including) 1.52
};

// r = height / width in double. A window without width counts as tall.
int aspectClassOf(float width, float height);

}  // namespace kelpo
