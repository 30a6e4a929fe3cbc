// Texts: the font chain has a real glyph for every letter of the game's four languages, the CJK
// face follows the script, and lines and alignment shape the picture.
#include <gtest/gtest.h>

#include <cstring>

#include <SDL_ttf.h>

#include "engine/backends/sdl/SdlContent.h"
#include "engine/backends/sdl/SdlText.h"
#include "sdl_test_support.h"

namespace {

using namespace eng;
using namespace eng::sdl;

// A text and the script its letters should be recognised as; the glyph test reuses the same texts.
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
            if (TTF_Font* f = TTF_OpenFontRW(openContent(face.path), 1, 20)) fonts.push_back(f);
        ASSERT_GE(fonts.size(), 2u) << "the content holds a Latin and a CJK font";
        for (char32_t c : letters) {
            bool provided = false;
            for (TTF_Font* f : fonts) provided = provided || TTF_GlyphIsProvided32(f, Uint32(c));
            EXPECT_TRUE(provided) << "no glyph for U+" << std::hex << uint32_t(c) << " in " << s.text;
        }
        for (TTF_Font* f : fonts) TTF_CloseFont(f);
    }
}

TEST(SdlText, MalformedUtf8BecomesReplacementCharacters) {
    // The literal is split because a hex escape takes every hex digit that follows: "\xffb" would
    // be read as one escape.
    EXPECT_EQ(decodeUtf8("a\xff" "b"), U"a\uFFFDb");
    // Three bytes were announced and two are there; each of the two becomes its own U+FFFD.
    EXPECT_EQ(decodeUtf8("\xe3\x81"), U"\uFFFD\uFFFD");  // cut short
    EXPECT_EQ(decodeUtf8("魚"), U"魚");
}

// Counts the rows holding at least one pixel with alpha above 128; first and last are the
// outermost such rows, or -1 if there are none. Byte 3 of each pixel is read as alpha, so the
// surface must have 4-byte pixels with alpha last.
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

// Columns are the outer loop, so the first hit is the leftmost in any row. Gives -1 for a blank
// surface.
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
    // Without a box the picture takes its size from the text: two equal lines are exactly twice as
    // high and no wider.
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
    // Centred in 200, a text up to 60 pixels wide starts at (200 - 60) / 2 = 70 or later, while
    // the left-aligned one starts near 0.
    EXPECT_GT(firstOpaqueColumn(c), 70);
    for (SDL_Surface* s : {a, b, l, c}) SDL_FreeSurface(s);
}

// A fixed width wraps at spaces, so no line is wider than the box.
TEST(SdlText, FixedWidthWraps) {
    TextRenderer text;
    TextRequest request{"one two three four five six", "Helvetica", 20, TextAlign::Left, {100, 0}};
    SDL_Surface* s = text.render(request);
    ASSERT_NE(s, nullptr);
    // The box sets the width exactly, and its height of 0 leaves the picture free to grow: at
    // least three lines of 20.
    EXPECT_EQ(s->w, 100);
    EXPECT_GE(s->h, 3 * 20);
    SDL_FreeSurface(s);
}

// Closing the fonts (when a scene is left) changes nothing a text draws: the next text opens them
// again and gives the same pixels.
TEST(SdlText, FontsClosedAndOpenedAgainDrawTheSamePixels) {
    TextRenderer text;
    TextRequest request{"Kelpo 123 \xe3\x81\x8b\xe3\x81\x84", "Helvetica", 24, TextAlign::Left, {}};
    SDL_Surface* before = text.render(request);
    text.closeFonts();
    SDL_Surface* after = text.render(request);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    ASSERT_EQ(before->w, after->w);
    ASSERT_EQ(before->h, after->h);
    for (int y = 0; y < before->h; ++y)
        EXPECT_EQ(std::memcmp(static_cast<uint8_t*>(before->pixels) + y * before->pitch,
                              static_cast<uint8_t*>(after->pixels) + y * after->pitch, size_t(before->w) * 4),
                  0)
            << "row " << y;
    SDL_FreeSurface(before);
    SDL_FreeSurface(after);
}

// A maximum width holds to the pixel with the real glyphs, in every script: wrapped texts grow
// lines, shrunk texts keep one line, and the picture is no wider than its widest line.
TEST(SdlText, MaximumWidthHoldsWithRealGlyphs) {
    TextRenderer text;
    struct Case {
        const char* text;
        TextFit fit;
        float maxWidth;
    };
    const Case cases[] = {
        {"Medium-fatty tuna sushi that melts in your mouth.", TextFit::Wrap, 300},
        {"丸まるとしま模様が車輪のように見える", TextFit::Wrap, 200},
        {"細長くとがった胴が槍の穂先に似る", TextFit::Wrap, 90},
        {"Congratulations!", TextFit::Shrink, 120},
        {"レベル1", TextFit::Shrink, 40},
    };
    for (const Case& c : cases) {
        // The same text without limits is the reference that shows what the fitting changed.
        TextRequest free{c.text, "ArialRoundedMTBold", 32, TextAlign::Left, {}};
        TextRequest fitted = free;
        fitted.maxWidth = c.maxWidth;
        fitted.fit = c.fit;
        SDL_Surface* a = text.render(free);
        SDL_Surface* b = text.render(fitted);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // Guards the case itself: a text already narrower than the limit would pass the checks
        // below without being fitted.
        EXPECT_GT(a->w, c.maxWidth) << c.text << " must need fitting";
        EXPECT_LE(b->w, c.maxWidth) << c.text;
        // Catches lines broken too early or text shrunk too far: a limit of 300 must give more
        // than 180.
        EXPECT_GT(b->w, 0.6f * c.maxWidth) << c.text << ": the lines fill the width";
        int first, last;
        const int inkA = opaqueRows(a, first, last), inkB = opaqueRows(b, first, last);
        // Wrapping keeps the font size, so a second line at least doubles the height; shrinking
        // keeps one line in a smaller font, so the height drops.
        if (c.fit == TextFit::Wrap) EXPECT_GE(b->h, 2 * a->h) << c.text;
        else EXPECT_LT(b->h, a->h) << c.text;
        // Rows with ink are compared, so a picture of the right size with nothing in it fails.
        EXPECT_GT(inkB, 0.3f * inkA) << c.text << " is still drawn";
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
}

// A maximum height shrinks a wrapped text until its lines fit.
TEST(SdlText, MaximumHeightShrinksTheWrappedLines) {
    TextRenderer text;
    TextRequest request{"カツオ/鰹\nスズキ目サバ科\n全長 約30〜50cm\n流木やヒゲクジラに群がる", "ArialRoundedMTBold", 24,
                        TextAlign::Left, {}};
    request.maxWidth = 200;
    // Rendered first with the width limit alone, to show that the text really needs more than 120
    // pixels before the height limit is added to the same request.
    SDL_Surface* tall = text.render(request);
    request.maxHeight = 120;
    SDL_Surface* fitted = text.render(request);
    ASSERT_NE(tall, nullptr);
    ASSERT_NE(fitted, nullptr);
    EXPECT_GT(tall->h, 120);
    EXPECT_LE(fitted->h, 120);
    EXPECT_LE(fitted->w, 200);
    SDL_FreeSurface(tall);
    SDL_FreeSurface(fitted);
}

}  // namespace
