// The tweet the aquarium hands to the host: its fixed text around the title line and the store
// links, which are settings of the build (tweet_text.cpp), and the picture it attaches.
#pragma once

#include <string>

namespace kelpo::play {

// "%s\n%s %s\n%s" with an empty first line, the title line of the language type, the hash tag and
// the two store links (English layout for type 2, bracketed for every other).
std::string tweetText(int languageType);

// The screenshot to attach: the aquarium's own when a creature is on screen, else the title's.
const char* tweetPicture(bool creatureOnScreen);

}  // namespace kelpo::play
