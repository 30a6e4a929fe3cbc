// Text conversion between the game's UTF-8 and Java's UTF-16: every real text survives the round
// trip, and broken input becomes U+FFFD instead of reaching the VM.
#include <gtest/gtest.h>

#include <string>

#include "game/bridge/java_text.h"

namespace {

using kelpo::bridge::utf16ToUtf8;
using kelpo::bridge::utf8ToUtf16;

TEST(JavaText, RealTextsSurviveTheRoundTrip) {
    const char* texts[] = {
        "", "Many Sea Creatures have gathered!", "美味しいお魚が沢山集まったよ！", "許多海洋生物都聚集！",
        "许多海洋生物都聚集！", "café ÷ ©", "🐟🦑 fish",
    };
    for (const char* text : texts) EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text) << text;
    // Checked directly, since a round trip would also pass if both directions shared the same
    // mistake. U+1F41F less 0x10000 is 0xF41F; its upper bits 0x3D give D83D and its lower ten
    // bits 0x1F give DC1F.
    EXPECT_EQ(utf8ToUtf16("🐟"), std::u16string(u"\xD83D\xDC1F"));
    EXPECT_EQ(utf8ToUtf16("お"), std::u16string(u"\u304A"));
}

// Every rejected byte gives its own mark, so the three bytes of an encoded surrogate become three,
// and valid ASCII next to them survives. "\xe3" and "A" are separate literals because A would
// otherwise be read as another hex digit.
TEST(JavaText, BrokenInputBecomesReplacementCharacters) {
    const struct {
        const char* name;
        std::string utf8;
        std::u16string expected;
    } cases[] = {
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"invalid lead byte", "\xff", u"\uFFFD"},
        {"truncated at the end", "ok\xe3\x81", u"ok\uFFFD\uFFFD"},
        {"overlong slash", "\xc0\xaf", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lead byte then ASCII", "\xe3" "A", u"\uFFFDA"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.expected) << c.name;
    EXPECT_EQ(utf16ToUtf8(u"x\xD800y"), "x\xEF\xBF\xBDy") << "an unpaired surrogate";
}

}  // namespace
