// How many times the engine has opened a picture file: to read its header when it is added, or
// its pixels when it is decoded. On a phone each one is a file read (and a decode) in the frame
// that needs it, so tests hold that a scene's play, after its setup, opens none. Pictures are
// loaded on the game's thread; so is this count.
#pragma once

#include <cstdint>
#include <string>

namespace eng {

void countPictureRead(const std::string& path);
uint64_t pictureReads();
// The path of the latest one, for a test's message.
const std::string& lastPictureRead();

}  // namespace eng
