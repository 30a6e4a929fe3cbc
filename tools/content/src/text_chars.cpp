#include "text_chars.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace content {

namespace {

// The code point at `i` (advanced past it); a broken sequence is skipped as one byte.
char32_t nextCodePoint(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
    if (b >= 0x80 && extra == 0) {
        ++i;
        return 0;
    }
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            ++i;
            return 0;
        }
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    i += 1 + extra;
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::set<char32_t> literalCharacters(const std::string& s) {
    std::set<char32_t> found;
    std::size_t i = 0;
    while (i < s.size()) {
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
            const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = s.find(close, open + 1);
            std::size_t k = open + 1;
            const std::size_t stop = end == std::string::npos ? s.size() : end;
            while (k < stop) found.insert(nextCodePoint(s, k));
            i = end == std::string::npos ? s.size() : end + close.size();
        } else if (s[i] == '"' || (s[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
            // A quote after a hex digit is a digit separator (1'000), not a character literal.
            const char quote = s[i++];
            while (i < s.size() && s[i] != quote && s[i] != '\n') {
                if (s[i] == '\\') {
                    i += 2;
                    continue;
                }
                found.insert(nextCodePoint(s, i));
            }
            ++i;
        } else {
            ++i;
        }
    }
    found.erase(0);
    return found;
}

bool textCharacters(const std::vector<std::string>& folders, std::string& utf8, std::string& error) {
    std::set<char32_t> all;
    for (char32_t c = 0x20; c < 0x7F; ++c) all.insert(c);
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
            if (!in) {
                error = "cannot read " + p.string();
                return false;
            }
            for (char32_t c : literalCharacters(text.str()))
                if (c >= 0x20 && c != 0x7F) all.insert(c);
        }
    }
    utf8.clear();
    for (char32_t c : all) appendUtf8(utf8, c);
    return true;
}

}  // namespace content
