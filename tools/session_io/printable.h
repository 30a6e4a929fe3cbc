// Text from outside (script lines, command-line values, file and key names) made safe to show:
// in a message it is bounded and its control bytes and broken UTF-8 are visible; in JSON
// (json.cpp) broken UTF-8 becomes U+FFFD so that every line stays valid.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace session_io {

// Bytes of the well-formed UTF-8 sequence that starts at text[at] (1..4); 0 when it is broken
// (a stray continuation byte, a truncated, overlong or surrogate sequence, beyond U+10FFFF).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

// At most `limit` bytes of the text, cut between characters, then "... (N bytes)" when it was
// longer; control bytes and the bytes of broken sequences are written as \xNN.
std::string printable(std::string_view text, std::size_t limit = 64);

}  // namespace session_io
