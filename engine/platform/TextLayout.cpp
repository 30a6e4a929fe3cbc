#include "engine/platform/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Index
//   UTF-8
//   break opportunities
//   wrapping
//   fitting

namespace {

// A line may not start with these (closing brackets, stops, small kana, the long-vowel mark) ...
const std::u32string kNoLineStart =
    U"、。，．・：；？！ー～〜…‥）」』】〕〉》］｝〙〗゛゜ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
    U"!),.:;?]}%";
// ... nor end with these (opening brackets).
const std::u32string kNoLineEnd = U"（「『【〔〈《［｛〘〖([{";

bool in(const std::u32string& set, char32_t c) { return set.find(c) != std::u32string::npos; }

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

std::u32string trimmedRight(std::u32string s) {
    while (!s.empty() && isSpace(s.back())) s.pop_back();
    return s;
}

// The pieces a line may break between: a word with the spaces after it, or one letter of a script
// without spaces, with the marks that must stay beside it.
std::vector<std::u32string> breakUnits(const std::u32string& line) {
    std::vector<std::u32string> units;
    bool afterSpace = false;
    for (char32_t c : line) {
        if (isSpace(c)) {
            if (units.empty()) units.emplace_back();
            units.back() += c;
            afterSpace = true;
            continue;
        }
        bool glue = false;
        if (!units.empty()) {
            const char32_t last = units.back().back();
            if (in(kNoLineStart, c) && !afterSpace) glue = true;                  // stays after its letter
            else if (in(kNoLineEnd, last)) glue = true;                          // stays before its letter
            else if (!afterSpace && !breaksAnywhere(c) && !breaksAnywhere(last)) glue = true;  // one word
        }
        if (glue) units.back() += c;
        else units.emplace_back(1, c);
        afterSpace = false;
    }
    return units;
}

}  // namespace

// -- UTF-8 ------------------------------------------------------------------------------------------

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + size_t(extra) >= text.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : char32_t(c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((cc >> 6) != 2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += cp;
        i += size_t(extra) + 1;
    }
    return out;
}

std::string encodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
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
    return out;
}

// -- Break opportunities ----------------------------------------------------------------------------

bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||   // radicals
           (c >= 0x3000 && c <= 0x303F) ||   // CJK symbols and punctuation (the ideographic space too)
           (c >= 0x3040 && c <= 0x30FF) ||   // kana
           (c >= 0x31F0 && c <= 0x31FF) ||   // small kana
           (c >= 0x3400 && c <= 0x4DBF) ||   // Han extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // Han
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);   // Han extensions B and later
}

// -- Wrapping ---------------------------------------------------------------------------------------

std::vector<std::u32string> wrapLine(const std::u32string& line, float maxWidth,
                                     const std::function<float(const std::u32string&)>& width) {
    std::vector<std::u32string> out;
    std::u32string current;
    auto fits = [&](const std::u32string& s) { return width(trimmedRight(s)) <= maxWidth; };
    for (const std::u32string& unit : breakUnits(line)) {
        if (fits(current + unit)) {
            current += unit;
            continue;
        }
        if (!trimmedRight(current).empty()) {
            out.push_back(trimmedRight(current));
            current.clear();
        }
        if (fits(unit)) {
            current = unit;
            continue;
        }
        // A word wider than the whole line: break it between letters (whole code points).
        for (char32_t c : unit) {
            std::u32string next = current + c;
            if (!trimmedRight(current).empty() && !fits(next)) {
                out.push_back(trimmedRight(current));
                next = isSpace(c) ? std::u32string() : std::u32string(1, c);
            }
            current = next;
        }
    }
    out.push_back(trimmedRight(current));
    return out;
}

// -- Fitting ----------------------------------------------------------------------------------------

TextLayout layoutText(const TextRequest& request, const LineWidth& width, const LinePitch& pitch) {
    std::vector<std::u32string> given(1);
    for (char32_t c : decodeUtf8(request.text)) {
        if (c == U'\n') given.emplace_back();
        else if (c != U'\r') given.back() += c;
    }
    float wrapAt = request.maxWidth > 0 ? request.maxWidth : request.dimensions.width;
    if (request.maxWidth > 0 && request.dimensions.width > 0) wrapAt = std::min(wrapAt, request.dimensions.width);
    const bool wraps = request.fit == TextFit::Wrap && wrapAt > 0;

    TextLayout out;
    float size = std::max(request.fontSize, 1.0f);
    // Each round lays the text out at one size; a text that does not fit tries again smaller.
    // Sizes only fall, and the smallest is 1, so the loop ends.
    for (int round = 0; round < 64; ++round) {
        out.fontSize = size;
        out.lines.clear();
        auto measure = [&](const std::u32string& s) { return width(s, size); };
        for (const std::u32string& line : given) {
            if (!wraps) {
                out.lines.push_back(line);
                continue;
            }
            for (std::u32string& piece : wrapLine(line, wrapAt, measure)) out.lines.push_back(std::move(piece));
        }
        out.width = 0;
        for (const std::u32string& line : out.lines) out.width = std::max(out.width, measure(line));
        out.height = float(out.lines.size()) * pitch(size);

        const bool tooWide = request.maxWidth > 0 && out.width > request.maxWidth;
        const bool tooTall = request.maxHeight > 0 && out.height > request.maxHeight;
        if ((!tooWide && !tooTall) || size <= 1) break;
        // Shrinking keeps the line count, so the ratio is the answer up to the backend's rounding.
        // A wrapped text's area goes with the square of the size, so the square root of the
        // height's ratio is the guess there (wrapping again at the smaller size may save lines).
        float ratio = 1;
        if (tooWide) ratio = std::min(ratio, request.maxWidth / out.width);
        if (tooTall) {
            const float heightRatio = request.maxHeight / out.height;
            ratio = std::min(ratio, wraps ? std::sqrt(heightRatio) : heightRatio);
        }
        size = std::max(1.0f, std::min(size * ratio, size * 0.98f));
    }
    return out;
}

}  // namespace eng
