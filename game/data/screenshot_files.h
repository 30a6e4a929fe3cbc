// The names of the two screenshots the tweet features attach: data, so that the tweet's rules can
// name the picture without reaching the service that draws it.
#pragma once

namespace kelpo {

inline constexpr const char* kScreenshotFile = "screenshot.jpg";        // the aquarium, before a tweet
inline constexpr const char* kTopScreenshotFile = "screenshotTop.jpg";  // the title, at the start of play

}  // namespace kelpo
