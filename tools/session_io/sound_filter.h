// Which recorded sounds `dump sounds WORD...` prints. A word that names a kind of call
// (eng::sound_kind::kAll: "effect", "music", "stop-music", ...) keeps the calls of that kind; any
// other word is the start of a file name and keeps the calls of the files it begins
// ("levelup" keeps "levelup.mp3"). A call is kept when one of the words keeps it; without words,
// every call is. A kind's name is never a file prefix: "music" is the kind, not "music01.mp3".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace session_io {

bool isSoundKind(std::string_view word);

bool soundKept(const std::vector<std::string>& words, std::string_view kind, std::string_view file);

}  // namespace session_io
