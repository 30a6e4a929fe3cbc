// The trip to the tweet app, acted out as a phone shows it: the game goes to the background, a
// small dialog says the tweet was sent (in the game's language), and closing it brings the game
// back to the foreground, where it notes the tweet and returns to the title. Without anyone to
// ask the dialog is skipped and the game comes straight back.
#pragma once

#include <functional>

#include "desktop/game_host.h"

namespace desktop {

void actOutTweetTrip(GameHost& host, const std::function<void()>& toBackground, const std::function<void()>& toForeground);

}  // namespace desktop
