/*
 * Converts text between UTF-8 and UTF-16 and wraps both directions for JNI strings. Each
 * conversion decodes one code point at a time, checks it, and passes it to the append helper of
 * the other encoding. Input that cannot be decoded is replaced, not reported, so the conversions
 * have no failure result.
 */
#include "game/bridge/java_text.h"

namespace kelpo::bridge {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence that `lead` starts and the smallest code point it may encode (to
// refuse overlong forms); 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead, char32_t& minimum) {
    // The comma expression sets minimum and then returns the length after it.
    if (lead < 0x80) return minimum = 0, 1;
    if ((lead & 0xE0) == 0xC0) return minimum = 0x80, 2;
    if ((lead & 0xF0) == 0xE0) return minimum = 0x800, 3;
    if ((lead & 0xF8) == 0xF0) return minimum = 0x10000, 4;
    return 0;
}

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    // U+1F41F minus 0x10000 is 0xF41F; its upper ten bits are 0x3D and its lower ten 0x1F, giving
    // the pair D83D DC1F.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: one to three bytes give one unit, and four bytes give two.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t minimum = 0;
        const int length = sequenceLength(lead, minimum);
        // The length test keeps the loop below from reading past the end when the text stops
        // inside a sequence.
        if (length == 0 || i + length > utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: mask 0x1F for length 2, 0x0F for 3 and 0x07 for
        // 4. A single byte is taken whole, since the mask 0x3F would turn 0x41 into 0x01.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length && valid; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // The minimum refuses overlong forms: C0 80 decodes to 0, below 0x80, and so becomes two
        // replacements.
        if (!valid || c < minimum || c > 0x10FFFF || isSurrogate(c)) {
            out.push_back(kReplacement);
            // Steps over the lead only, so that good text after a broken sequence survives: E3 81
            // 41 gives two replacements and then the letter A.
            ++i;
            continue;
        }
        appendUtf16(out, c);
        i += length;
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // One unit needs at most three bytes; a surrogate pair needs four for its two units.
    out.reserve(utf16.size() * 3);
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            // The reverse of appendUtf16: D83D DC1F gives 0x10000 + 0xF400 + 0x1F = U+1F41F. The
            // extra step of i skips the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (isSurrogate(c)) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

jstring toJavaString(JNIEnv* env, const char* utf8) {
    if (!env || !utf8) return nullptr;
    const std::u16string text = utf8ToUtf16(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length is passed explicitly, as NewString does not look for a terminator.
    return env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const jsize length = env->GetStringLength(text);
    // The string is sized before GetStringRegion copies into it, so no VM buffer has to be
    // released afterwards.
    std::u16string chars(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(chars.data()));
    return utf16ToUtf8(chars);
}

}  // namespace kelpo::bridge
