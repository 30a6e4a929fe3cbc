#include "engine/backends/sdl/SdlText.h"

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/SdlContent.h"
#include "engine/platform/Log.h"
#include "engine/platform/TextLayout.h"
#include "engine/resources/FileUtils.h"

namespace eng::sdl {

// Index
//   script detection
//   font chain
//   layout: runs, lines, wrapping
//   drawing

namespace {
constexpr const char* kTag = "SdlText";

// The fonts come with the content (the content build cuts them down to the game's characters),
// by relative content name: a phone has no system fonts to fall back on.
struct FontSet {
    const char* latin;
    const char* japanese;
    const char* simplified;
    const char* traditional;
};
constexpr FontSet kRegular{"fonts/DejaVuSans.ttf", "fonts/NotoSansCJKjp-Regular.otf", "fonts/NotoSansCJKsc-Regular.otf",
                           "fonts/NotoSansCJKtc-Regular.otf"};
constexpr FontSet kBold{"fonts/DejaVuSans-Bold.ttf", "fonts/NotoSansCJKjp-Bold.otf", "fonts/NotoSansCJKsc-Bold.otf",
                        "fonts/NotoSansCJKtc-Bold.otf"};

const char* cjkFontOf(const FontSet& set, CjkScript script) {
    switch (script) {
    case CjkScript::SimplifiedChinese: return set.simplified;
    case CjkScript::TraditionalChinese: return set.traditional;
    case CjkScript::Japanese: break;
    }
    return set.japanese;
}

// Frequent characters that exist in only one of the two Chinese scripts.
const std::u32string kSimplifiedOnly =
    U"这个们来为说会对发过时种长鱼类见门东样还进书图鲸贝虾龟鲨鳗鲷鲑鳕鲍乌产头体国学动实现点"
    U"么气电开关无给经将从问间听该边连远运华语亚岛湾热带鳍觉达层变壳虽离";
const std::u32string kTraditionalOnly =
    U"這個們來為說會對發過時種長魚類見門東樣還進書圖鯨貝蝦龜鯊鰻鯛鮭鱈鮑烏產頭體國學動實現點"
    U"麼氣電開關無給經將從問間聽該邊連遠運華語亞島灣熱帶鰭覺達層變殼雖離";

// Hiragana and katakana, the small phonetic extensions and the halfwidth forms.
bool isKana(char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F); }

bool wantsBold(const std::string& fontName) {
    std::string lower = fontName;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of UTF-8 names can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower.find("bold") != std::string::npos;
}

// Letters of one font side by side.
struct Run {
    TTF_Font* font;
    std::u32string text;
};
struct Line {
    std::vector<Run> runs;
    int width = 0;
};

int runWidth(const Run& run) {
    int w = 0, h = 0;
    // Measures the run as a whole, so kerning between its letters is counted. An empty run or a
    // failed measurement counts as width 0.
    if (run.text.empty() || TTF_SizeUTF8(run.font, encodeUtf8(run.text).c_str(), &w, &h) != 0) return 0;
    return w;
}

// Takes the maximum alpha of `src` into `dst` at (x, y): glyph boxes of neighbouring runs may
// overlap, and the text stays white wherever it is drawn.
void mergeAlpha(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    // Rows and columns that fall outside dst are skipped, so x and y may be negative and text
    // larger than the surface is simply cut off.
    for (int sy = 0; sy < src->h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        auto* srow = static_cast<const uint8_t*>(src->pixels) + sy * src->pitch;
        auto* drow = static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch;
        for (int sx = 0; sx < src->w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            // RGBA32 is R, G, B, A in memory on every byte order, so alpha is the fourth byte. An
            // alpha of 200 replaces 90, but 90 never lowers 200.
            uint8_t a = srow[4 * sx + 3];
            if (a > drow[4 * dx + 3]) drow[4 * dx + 3] = a;
        }
    }
}
}  // namespace

// -- Script detection -----------------------------------------------------------------------------

CjkScript cjkScriptOf(const std::u32string& text) {
    int simplified = 0, traditional = 0;
    for (char32_t c : text) {
        // One kana settles it, whatever was counted before, since neither Chinese script uses
        // kana.
        if (isKana(c)) return CjkScript::Japanese;
        if (kSimplifiedOnly.find(c) != std::u32string::npos) ++simplified;
        if (kTraditionalOnly.find(c) != std::u32string::npos) ++traditional;
    }
    // Traditional needs a strict majority; a tie above zero goes to simplified. Text without any
    // listed character, plain Latin included, falls through to Japanese.
    if (traditional > simplified) return CjkScript::TraditionalChinese;
    if (simplified > 0) return CjkScript::SimplifiedChinese;
    return CjkScript::Japanese;  // kanji alone: the Japanese face draws both Chinese sets as well
}

// -- Font chain -------------------------------------------------------------------------------------

TextRenderer::TextRenderer() {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) logError(kTag, "SDL_ttf cannot start: %s; texts are not drawn", TTF_GetError());
}

TextRenderer::~TextRenderer() {
    closeFonts();
    if (ttfReady_) TTF_Quit();
}

void TextRenderer::closeFonts() {
    for (auto& [key, font] : fonts_)
        if (font != nullptr) TTF_CloseFont(font);
    fonts_.clear();
}

std::vector<FontFace> TextRenderer::chainFor(const std::string& fontName, const std::u32string& text) const {
    std::vector<FontFace> chain;
    // Fonts are content like pictures: looked up by relative name, and only there.
    auto add = [&chain](const std::string& name) {
        const bool found = FileUtils::instance().content().contains(name);
        if (found) chain.push_back({name, 0, true});
        return found;
    };
    // A font file of the label's font name wins.
    if (!fontName.empty())
        for (const std::string& candidate : {fontName, fontName + ".ttf", fontName + ".otf"})
            if (add(candidate)) break;
    const bool bold = wantsBold(fontName);
    const FontSet& set = bold ? kBold : kRegular;
    const CjkScript script = cjkScriptOf(text);
    add(set.latin);
    add(cjkFontOf(set, script));
    if (bold) add(cjkFontOf(kRegular, script));  // in case the content has no bold face
    return chain;
}

TTF_Font* TextRenderer::open(const FontFace& face, int sizePx) {
    auto key = std::make_pair(face.path, sizePx);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    // A content font is streamed from the content (the font keeps the RWops).
    SDL_RWops* rw = face.inContent ? openContent(face.path) : SDL_RWFromFile(face.path.c_str(), "rb");
    TTF_Font* font = rw != nullptr ? TTF_OpenFontIndexRW(rw, 1, sizePx, face.index) : nullptr;
    if (font == nullptr) logWarn(kTag, "cannot open font %s (face %ld): %s", face.path.c_str(), face.index, TTF_GetError());
    fonts_.emplace(key, font);
    return font;
}

// -- Layout and drawing -----------------------------------------------------------------------------

std::vector<TTF_Font*> TextRenderer::fontsAt(const std::vector<FontFace>& chain, float size) {
    // Rounds to whole pixels, 17.5 to 18, and never below 1.
    const int sizePx = std::max(1, int(std::lround(size)));
    std::vector<TTF_Font*> fonts;
    for (const FontFace& face : chain)
        if (TTF_Font* f = open(face, sizePx)) fonts.push_back(f);
    return fonts;
}

namespace {
// Each code point takes the first font of the chain with a glyph for it.
Line shapeLine(const std::vector<TTF_Font*>& fonts, const std::u32string& s) {
    Line line;
    for (char32_t c : s) {
        // `fonts` must not be empty. A letter that no font has stays with the first one, which
        // draws its missing-glyph sign.
        TTF_Font* f = fonts.front();
        for (TTF_Font* candidate : fonts)
            if (TTF_GlyphIsProvided32(candidate, Uint32(c))) {
                f = candidate;
                break;
            }
        // A new run starts only when the font changes: two Latin letters, a kanji and another
        // Latin letter make three runs.
        if (line.runs.empty() || line.runs.back().font != f) line.runs.push_back({f, {}});
        line.runs.back().text += c;
    }
    for (const Run& r : line.runs) line.width += runWidth(r);
    return line;
}

// Every line is as high as the tallest font of the chain, so that lines in different scripts
// keep one pitch and one baseline.
int lineSkipOf(const std::vector<TTF_Font*>& fonts) {
    int skip = 0;
    for (TTF_Font* f : fonts) skip = std::max(skip, TTF_FontLineSkip(f));
    return skip;
}
}  // namespace

SDL_Surface* TextRenderer::render(const TextRequest& request) {
    if (!ttfReady_ || request.text.empty()) return nullptr;
    const std::u32string text = decodeUtf8(request.text);
    const std::vector<FontFace> chain = chainFor(request.fontName, text);
    // Checked before layout, because the measuring below takes the front of this list.
    if (fontsAt(chain, request.fontSize).empty()) {
        logError(kTag, "no font can be opened for \"%s\"", request.fontName.c_str());
        return nullptr;
    }
    // Lines and size measured with the glyphs that will be drawn, so the limits hold to the pixel.
    auto lineWidth = [&](const std::u32string& line, float size) {
        return float(shapeLine(fontsAt(chain, size), line).width);
    };
    auto pitch = [&](float size) { return float(lineSkipOf(fontsAt(chain, size))); };
    const TextLayout layout = layoutText(request, lineWidth, pitch);
    // Layout may have settled on another size than the requested one, so the fonts are fetched
    // again for the final size.
    const std::vector<TTF_Font*> fonts = fontsAt(chain, layout.fontSize);

    std::vector<Line> laidOut;
    int textWidth = 0;
    for (const std::u32string& s : layout.lines) {
        laidOut.push_back(shapeLine(fonts, s));
        textWidth = std::max(textWidth, laidOut.back().width);
    }
    const int lineSkip = lineSkipOf(fonts);
    int ascent = 0;
    for (TTF_Font* f : fonts) ascent = std::max(ascent, TTF_FontAscent(f));
    // A given dimension wins, cut to whole pixels; otherwise the text decides. The minimum of 1
    // keeps the surface from having no pixels.
    const int width = request.dimensions.width > 0 ? int(request.dimensions.width) : std::max(1, textWidth);
    const int height = request.dimensions.height > 0 ? int(request.dimensions.height)
                                                     : std::max(1, lineSkip * int(laidOut.size()));

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (out == nullptr) return nullptr;
    // The fill is white with zero alpha because mergeAlpha writes only alpha; the colour of every
    // pixel is set here.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    SDL_LockSurface(out);
    int y = 0;
    for (const Line& line : laidOut) {
        // A line of 150 in a width of 200 starts at 0, 50 or 25 for left, right or centre. A line
        // that is too wide gets a negative x when not left-aligned, and mergeAlpha cuts it.
        int x = request.align == TextAlign::Left ? 0
              : request.align == TextAlign::Right ? width - line.width
                                                  : (width - line.width) / 2;
        for (const Run& run : line.runs) {
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, encodeUtf8(run.text).c_str(), SDL_Color{255, 255, 255, 255});
            if (glyphs != nullptr) {
                SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
                if (rgba != nullptr) {
                    // Puts all runs on one baseline: with a common ascent of 30, a font with
                    // ascent 24 starts 6 pixels lower.
                    mergeAlpha(out, rgba, x, y + ascent - TTF_FontAscent(run.font));
                    SDL_FreeSurface(rgba);
                }
                x += glyphs->w;
                SDL_FreeSurface(glyphs);
            }
        }
        y += lineSkip;
    }
    SDL_UnlockSurface(out);
    return out;
}

}  // namespace eng::sdl
