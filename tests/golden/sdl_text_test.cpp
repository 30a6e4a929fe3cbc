// Texts: the font chain has a real glyph for every letter of the game's four languages, the CJK
// face follows the script, and lines and alignment shape the picture.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "engine/backends/sdl/SdlText.h"
#include "sdl_test_support.h"

namespace {

using namespace eng;
using namespace eng::sdl;

struct Sample {
    const char* text;
    CjkScript script;
};
const Sample kSamples[] = {
    {"レベル9 図鑑をみる", CjkScript::Japanese},
    {"等級9 鯨魚的圖鑑", CjkScript::TraditionalChinese},
    {"等级9 鲸鱼的图鉴", CjkScript::SimplifiedChinese},
    {"Level 9 100% No.31", CjkScript::Japanese},  // no Han at all: the face does not matter
};

TEST(SdlText, ScriptOfText) {
    for (const Sample& s : kSamples) EXPECT_EQ(cjkScriptOf(decodeUtf8(s.text)), s.script) << s.text;
}

TEST(SdlText, EveryLetterOfEveryLanguageHasAGlyph) {
    TextRenderer text;
    ASSERT_TRUE(text.available());
    for (const Sample& s : kSamples) {
        std::u32string letters = decodeUtf8(s.text);
        std::vector<TTF_Font*> fonts;
        for (const FontFace& face : text.chainFor("ArialRoundedMTBold", letters))
            if (TTF_Font* f = TTF_OpenFontIndex(face.path.c_str(), 20, face.index)) fonts.push_back(f);
        ASSERT_GE(fonts.size(), 2u) << "a Latin and a CJK font must be installed";
        for (char32_t c : letters) {
            bool provided = false;
            for (TTF_Font* f : fonts) provided = provided || TTF_GlyphIsProvided32(f, Uint32(c));
            EXPECT_TRUE(provided) << "no glyph for U+" << std::hex << uint32_t(c) << " in " << s.text;
        }
        for (TTF_Font* f : fonts) TTF_CloseFont(f);
    }
}

TEST(SdlText, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("a\xff" "b"), U"a\uFFFDb");
    EXPECT_EQ(decodeUtf8("\xe3\x81"), U"\uFFFD\uFFFD");  // cut short
    EXPECT_EQ(decodeUtf8("魚"), U"魚");
}

int opaqueRows(SDL_Surface* s, int& first, int& last) {
    first = -1, last = -1;
    int count = 0;
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        bool any = false;
        for (int x = 0; x < s->w && !any; ++x) any = row[4 * x + 3] > 128;
        if (any) {
            if (first < 0) first = y;
            last = y;
            ++count;
        }
    }
    return count;
}

int firstOpaqueColumn(SDL_Surface* s) {
    for (int x = 0; x < s->w; ++x)
        for (int y = 0; y < s->h; ++y)
            if (static_cast<const uint8_t*>(s->pixels)[y * s->pitch + 4 * x + 3] > 128) return x;
    return -1;
}

TEST(SdlText, LinesAndAlignment) {
    TextRenderer text;
    TextRequest one{"Kelpo", "Helvetica", 24, TextAlign::Left, {}};
    TextRequest two{"Kelpo\nKelpo", "Helvetica", 24, TextAlign::Left, {}};
    SDL_Surface* a = text.render(one);
    SDL_Surface* b = text.render(two);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->h, 2 * a->h);
    EXPECT_EQ(b->w, a->w);
    // White glyphs: colour comes from the label's tint.
    int first, last;
    EXPECT_GT(opaqueRows(a, first, last), 5);

    TextRequest left{"ab", "Helvetica", 24, TextAlign::Left, {200, 40}};
    TextRequest centre{"ab", "Helvetica", 24, TextAlign::Center, {200, 40}};
    SDL_Surface* l = text.render(left);
    SDL_Surface* c = text.render(centre);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->w, 200);
    EXPECT_EQ(l->h, 40);
    EXPECT_LT(firstOpaqueColumn(l), 10);
    EXPECT_GT(firstOpaqueColumn(c), 70);
    for (SDL_Surface* s : {a, b, l, c}) SDL_FreeSurface(s);
}

// A fixed width wraps at spaces, so no line is wider than the box.
TEST(SdlText, FixedWidthWraps) {
    TextRenderer text;
    TextRequest request{"one two three four five six", "Helvetica", 20, TextAlign::Left, {100, 0}};
    SDL_Surface* s = text.render(request);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 100);
    EXPECT_GE(s->h, 3 * 20);
    SDL_FreeSurface(s);
}

}  // namespace
