/*
 * Picks the start-up picture by a linear search for the listed height-to-width ratio closest to
 * the screen's.
 */
#include "game/title/splash_choice.h"

#include <cmath>

namespace kelpo {

namespace {

struct Candidate {
    double ratio;
    SplashPicture picture;
};

const Candidate kSplashes[] = {
    {1.775, {"Default-568h@2x.png", 640, 1136}},
    {4.0 / 3.0, {"Default-Portrait.png", 768, 1024}},
    {1.5, {"Default@2x.png", 640, 960}},
};

}  // namespace

SplashPicture chooseSplash(float width, float height) {
    const Candidate* best = &kSplashes[0];
    // Written as negated comparisons, so NaN also gets the first picture.
    if (!(width > 0) || !(height > 0)) return best->picture;
    const double ratio = double(height) / double(width);
    double bestDistance = std::fabs(ratio - best->ratio);
    // A 1080 by 1920 screen has ratio 1.778: 0.003 from the first entry, 0.444 from the second,
    // 0.278 from the third.
    for (const Candidate& c : kSplashes) {
        const double d = std::fabs(ratio - c.ratio);
        if (d < bestDistance) {  // strictly nearer: the earlier candidate keeps a tie
            best = &c;
            bestDistance = d;
        }
    }
    return best->picture;
}

}  // namespace kelpo
