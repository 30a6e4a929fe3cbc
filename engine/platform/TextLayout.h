// Where a text's lines break and at what size it is drawn, shared by every TextureSource so that
// the null backend's estimate and the SDL backend's real glyphs obey the same limits. The
// backends only say how wide a line is and how high a line is at a font size.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/TextureSource.h"

namespace eng {

// UTF-8 to code points; a malformed or cut-off byte becomes U+FFFD (never a read past the end).
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);

// Scripts written without spaces (Han, kana, their punctuation, full-width forms) break between
// any two letters.
bool breaksAnywhere(char32_t c);

// The width of one line at a font size, and the pitch of the lines at a font size.
using LineWidth = std::function<float(const std::u32string& line, float fontSize)>;
using LinePitch = std::function<float(float fontSize)>;

// Breaks one line (no '\n') so that no piece is wider than `maxWidth` where it can be helped: at
// spaces (which are dropped at the break), between letters of scripts without spaces (never
// before a closing mark such as 、。」 or after an opening one), and inside a word only when the
// word alone is wider than the line.
std::vector<std::u32string> wrapLine(const std::u32string& line, float maxWidth,
                                     const std::function<float(const std::u32string&)>& width);

struct TextLayout {
    std::vector<std::u32string> lines;
    float fontSize = 0;  // the request's, or smaller where the text had to shrink to fit
    float width = 0;     // of the widest line
    float height = 0;    // lines × pitch
};

// The request's lines ('\n' breaks; '\r' is dropped) fitted to its limits: wrapped at the
// maximum width (or a fixed width) and, where it is still too wide (TextFit::Shrink keeps its
// lines) or taller than the maximum height, drawn at a smaller font size until it fits.
TextLayout layoutText(const TextRequest& request, const LineWidth& width, const LinePitch& pitch);

}  // namespace eng
