// The characters the game's texts can show: every character inside the string and character
// literals of its sources (comments skipped), plus printable ASCII for the digits and signs the
// scenes put together at run time. The content's fonts are cut down to exactly these.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace content {

// The characters (each as its UTF-8 sequence) inside the literals of one C++ source text;
// escapes are not decoded: what they stand for is ASCII or a control character.
std::set<std::string> literalCharacters(const std::string& source);

// Printable ASCII and every literal character of the C++ sources (.cpp, .h) under the folders,
// as UTF-8 in code point order. False, with the reason, when a folder cannot be read.
bool textCharacters(const std::vector<std::string>& folders, std::string& utf8, std::string& error);

}  // namespace content
