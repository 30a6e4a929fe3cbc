// The two screenshots the tweet features attach, in their own module so that scenes take them
// without depending on the application object (GameApp offers the same two as static members).
#pragma once

#include "game/data/screenshot_files.h"

namespace kelpo {

// Draws the running scene into a window-size target centred on the window and saves it as JPEG
// in the writable directory. False, with a warning, when nothing could be written (no scene, no
// renderer, or a renderer that keeps no pixels).
bool saveRunningSceneAsJpeg(const char* fileName);

inline bool saveScreenShot() { return saveRunningSceneAsJpeg(kScreenshotFile); }
inline bool saveScreenShotTopImage() { return saveRunningSceneAsJpeg(kTopScreenshotFile); }

}  // namespace kelpo
