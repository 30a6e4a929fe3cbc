// Which recorded sounds `dump sounds WORD...` prints. A word that names a kind of call
// (eng::sound_kind::kAll: "effect", "music", "stop-music", ...) is a kind; any other word is the
// start of a file name ("levelup" for "levelup.mp3"), so a kind's name is never a prefix. A call is
// kept when its kind is one of the kinds given and its file begins with one of the prefixes given;
// either list may be empty and then keeps every call: `dump sounds effect music` prints what
// played, `dump sounds effect one23` whether one23.mp3 played, bare `dump sounds` everything.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace session_io {

bool isSoundKind(std::string_view word);

bool soundKept(const std::vector<std::string>& words, std::string_view kind, std::string_view file);

}  // namespace session_io
