// The wiggle both the picture book's icons and the tutorial's swipe hint use: a shake that says
// "touch me".
#pragma once

namespace eng {
class Action;
}

namespace kelpo {

// Forever: wait `wait`, rotate to -10° in 0.08 s, 20°, -20°, 20°, -20° in 0.16 s each, 0° in
// 0.08 s, then pause 0.2 s.
eng::Action* wiggleForever(float wait);

}  // namespace kelpo
