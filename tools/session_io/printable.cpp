/*
 * Decodes UTF-8 one sequence at a time and, on top of that, builds the bounded, visible form of
 * outside text used in messages.
 */
#include "tools/session_io/printable.h"

#include <cstdio>

namespace session_io {

// `at` must lie inside the text, since the lead byte is read at once.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned min = 0;  // the smallest code point that needs this many bytes (no overlong forms)
    unsigned code = 0;
    if ((lead & 0xE0) == 0xC0) length = 2, min = 0x80, code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, min = 0x800, code = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, min = 0x10000, code = lead & 0x07;
    else return 0;
    if (text.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // C0 80 decodes to 0, below the 0x80 that two bytes require, and is refused as overlong.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

std::string printable(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = utf8SequenceLength(text, i);
        const std::size_t taken = length == 0 ? 1 : length;
        // The limit counts source bytes, not the longer escaped output. With 64, a three-byte
        // character starting at 62 would end at 65 and is left out whole.
        if (i + taken > limit) break;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (length == 0 || c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out.append(text.substr(i, taken));
        }
        i += taken;
    }
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace session_io
