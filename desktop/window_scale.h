// How large the window is drawn: the largest scale up to 1 at which it fits the screen.
#pragma once

namespace desktop {

// `usableW/H` are the display's usable pixels (panels excluded); room for the window's title bar
// is kept. At least 0.1, so that a tiny or unknown screen still gets a window.
float fitScale(int pointsW, int pointsH, int usableW, int usableH);

}  // namespace desktop
