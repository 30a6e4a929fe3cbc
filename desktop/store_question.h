// A store this run cannot write, said in the window at the start: a dialog naming the path and
// the reason, in the game's language, with a choice to play without saving or to quit. Without
// anyone to ask (no Java host, no display) the run plays on, as standard error has said.
#pragma once

#include <string>

#include "desktop/game_host.h"

namespace desktop {

// True: play on without saving (chosen, the dialog closed, or nobody to ask); false: quit.
bool playWithoutSaving(GameHost& host, const std::string& path, const std::string& reason);

}  // namespace desktop
