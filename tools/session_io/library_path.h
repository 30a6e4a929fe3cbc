// Where the game library this program is linked with lives, so that the Java host can load the
// very same file (and so the same director and store) with System.load.
#pragma once

#include <string>

namespace session_io {

std::string kelpoLibraryPath();

}  // namespace session_io
