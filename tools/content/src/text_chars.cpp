/*
 * Scans C++ sources for the characters in their literals and joins them into one sorted string.
 * textCharacters walks the folders and hands each source to literalCharacters, a small scanner
 * that jumps over comments and reads literals through nextCharacter. Sets merge repeats at both
 * levels and supply the final order.
 */
#include "text_chars.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace content {

namespace {

// The UTF-8 sequence of the character at `i` (advanced past it); a broken one is skipped as one
// byte and gives "". Sequences sort bytewise in code point order, so none is decoded.
std::string nextCharacter(const std::string& s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // A continuation byte (0x80 to 0xBF) cannot start a character and gets length 0, so it counts
    // as broken. The lead byte 0xC3 gives 2.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    bool whole = length > 0 && i + length <= s.size();
    for (std::size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (!whole) {
        ++i;
        return "";
    }
    i += length;
    return s.substr(i - length, length);
}

}  // namespace

std::set<std::string> literalCharacters(const std::string& s) {
    std::set<std::string> found;
    std::size_t i = 0;
    while (i < s.size()) {
        // Comments are tested before quotes so that an apostrophe in one opens no literal. A "//"
        // inside a literal is not seen here, as the literal's branch consumes it whole.
        if (s.compare(i, 2, "//") == 0) {
            i = s.find('\n', i);
            if (i == std::string::npos) break;
        } else if (s.compare(i, 2, "/*") == 0) {
            i = s.find("*/", i + 2);
            if (i == std::string::npos) break;
            i += 2;
        } else if (s[i] == 'R' && i + 1 < s.size() && s[i + 1] == '"') {
            // A raw literal: R"delim( ... )delim", no escapes.
            const std::size_t open = s.find('(', i + 2);
            if (open == std::string::npos) break;
            // For R"x(a)x" this is )x", so a plain )" inside the text does not end it.
            const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = s.find(close, open + 1);
            std::size_t k = open + 1;
            const std::size_t stop = end == std::string::npos ? s.size() : end;
            while (k < stop) found.insert(nextCharacter(s, k));
            i = end == std::string::npos ? s.size() : end + close.size();
        } else if (s[i] == '"' || (s[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
            // A quote after a hex digit is a digit separator (1'000), not a character literal.
            const char quote = s[i++];
            // Stopping at the line's end keeps an unclosed quote from swallowing the rest of the
            // source.
            while (i < s.size() && s[i] != quote && s[i] != '\n') {
                if (s[i] == '\\') {
                    // Skips the backslash and the byte after it, so \" does not close the literal.
                    i += 2;
                    continue;
                }
                found.insert(nextCharacter(s, i));
            }
            ++i;
        } else {
            ++i;
        }
    }
    // Broken bytes were inserted as "".
    found.erase("");
    return found;
}

bool textCharacters(const std::vector<std::string>& folders, std::string& utf8, std::string& error) {
    std::set<std::string> all;
    for (char c = 0x20; c < 0x7F; ++c) all.insert(std::string(1, c));
    namespace fs = std::filesystem;
    for (const std::string& folder : folders) {
        std::error_code ec;
        fs::recursive_directory_iterator it(folder, ec), end;
        if (ec) {
            error = "cannot read " + folder + ": " + ec.message();
            return false;
        }
        for (; it != end; it.increment(ec)) {
            if (ec) {
                error = "cannot read " + folder + ": " + ec.message();
                return false;
            }
            const fs::path& p = it->path();
            if (!it->is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
            std::ifstream in(p, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // An empty file sets the fail state of `text`, not of `in`, and so passes; a file that
            // could not be opened is caught.
            if (!in) {
                error = "cannot read " + p.string();
                return false;
            }
            // Drops control characters, such as the line breaks of raw literals.
            for (const std::string& c : literalCharacters(text.str()))
                if (c.size() > 1 || (c[0] >= 0x20 && c[0] != 0x7F)) all.insert(c);
        }
    }
    utf8.clear();
    for (const std::string& c : all) utf8 += c;
    return true;
}

}  // namespace content
