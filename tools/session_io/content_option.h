// What a program's --content names, made the engine's content.
#pragma once

#include <string>

namespace session_io {

// A folder is read as it is; a zip archive (a name ending in ".zip", or a regular file that is
// one) as one archive. Empty: `placeholder` (the build's content folder), when there is one.
// False, with `error` naming what cannot be used, for a missing folder or an archive that cannot
// be read; the content is then unchanged.
bool useContentOption(const std::string& option, const std::string& placeholder, std::string& error);

}  // namespace session_io
