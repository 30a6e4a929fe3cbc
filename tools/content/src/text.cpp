/*
 * Finds a font file for each script, opens them once, and draws words shrunk to fit a box.
 * initText fills the shared font table, drawText picks a face from it by language or by the text
 * itself, and quitText empties it again. One mutex guards the table and the calls into SDL_ttf,
 * since drawing also changes a font's size and outline. Complaints about words that do not fit are
 * kept per thread, so each thread collects its own with takeTextMisfits after drawing.
 */
#include "text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace content {

namespace {

enum Face { kLatin, kJapanese, kTraditional, kSimplified, kFaceCount };

struct FontFile {
    std::string path;
    int index = 0;
};

bool exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Asks fontconfig for the best match and returns its path, or "" when the command cannot be
// started or prints nothing. The pattern goes into a shell command between single quotes, so it
// must not contain one.
std::string fcMatch(const std::string& pattern) {
    std::string cmd = "fc-match -f '%{file}' '" + pattern + "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return "";
    char buf[1024] = {0};
    size_t n = fread(buf, 1, sizeof buf - 1, p);
    pclose(p);
    return std::string(buf, n);
}

// Debian's paths first; fc-match finds the fonts wherever another system keeps them.
FontFile findFont(Face face) {
    const std::vector<std::string> cjk = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc",
        "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Bold.ttc",
    };
    // Face order inside the Noto CJK collection: JP, KR, SC, TC, HK.
    const int cjkIndex[kFaceCount] = {0, 0, 3, 2};
    if (face == kLatin) {
        for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                              "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
                              "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"})
            if (exists(p)) return {p, 0};
        std::string m = fcMatch("DejaVu Sans:bold");
        if (exists(m)) return {m, 0};
        face = kJapanese;  // the CJK collection has Latin glyphs too
    }
    for (const std::string& p : cjk)
        if (exists(p)) return {p, cjkIndex[face]};
    const char* family[kFaceCount] = {"", "Noto Sans CJK JP:bold", "Noto Sans CJK TC:bold", "Noto Sans CJK SC:bold"};
    std::string m = fcMatch(family[face]);
    // fontconfig may answer with a single-face file, where only index 0 exists, so the collection
    // index is used for a .ttc alone.
    if (exists(m)) return {m, m.size() > 4 && m.substr(m.size() - 4) == ".ttc" ? cjkIndex[face] : 0};
    return {};
}

// SDL_ttf shares one FreeType library between fonts, so every text call is serialised.
std::mutex gTextMutex;
thread_local std::vector<std::string> gMisfits;  // this thread's, since the last take
std::array<TTF_Font*, kFaceCount> gFonts{};
bool gReady = false;

bool hasNonLatin(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = s[i];
        // Continuation bytes lie below 0xC0 and cannot trigger this. Accented Latin, Greek and
        // Cyrillic take two bytes and therefore count as Latin here.
        if (c >= 0xE0) return true;  // a three- or four-byte sequence: beyond U+07FF
    }
    return false;
}

// A language type listed here wins over the text, because Chinese and Japanese share code points
// that are drawn differently. Others are decided by the characters.
Face faceFor(int lang, const std::string& text) {
    switch (lang) {
    case 1: return kJapanese;
    case 3: return kTraditional;
    case 4: return kSimplified;
    default: return hasNonLatin(text) ? kJapanese : kLatin;
    }
}

// Never returns an empty list, and blank lines become a space so that they still render and keep
// their height. A final "\n" adds no line: "a\n" gives just "a".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line.empty() ? " " : line);
    if (lines.empty()) lines.push_back(" ");
    return lines;
}

// Converts to RGBA byte order first, as the renderer's surface has another layout. The caller
// still owns `s`; only the converted copy is freed here.
void blitSurface(Canvas& canvas, SDL_Surface* s, int x, int y, const Color& tint) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    canvas.blendImage(x, y, rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels), rgba->pitch, tint);
    SDL_FreeSurface(rgba);
}

}  // namespace

bool initText(std::string& error) {
    std::lock_guard<std::mutex> lock(gTextMutex);
    if (gReady) return true;
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf: ") + TTF_GetError();
        return false;
    }
    for (int f = 0; f < kFaceCount; ++f) {
        FontFile file = findFont(Face(f));
        // A face that fails to open stays null, and drawText replaces it with another.
        if (!file.path.empty()) gFonts[f] = TTF_OpenFontIndex(file.path.c_str(), 32, file.index);
    }
    gReady = true;
    // Having no font is not a failure: the result is still true, with `error` filled as a warning.
    if (!gFonts[kLatin] && !gFonts[kJapanese]) error = "no font found (install fonts-dejavu-core and fonts-noto-cjk)";
    return true;
}

std::vector<std::string> takeTextMisfits() {
    std::vector<std::string> out;
    // Needs no lock, as the list belongs to the calling thread. The swap also empties it for the
    // next picture.
    out.swap(gMisfits);
    return out;
}

void quitText() {
    std::lock_guard<std::mutex> lock(gTextMutex);
    // Fonts must be closed before TTF_Quit. Nulling them lets a later initText start afresh.
    for (TTF_Font*& f : gFonts)
        if (f) TTF_CloseFont(f), f = nullptr;
    if (gReady) TTF_Quit();
    gReady = false;
}

bool drawText(Canvas& canvas, const std::string& text, float x, float y, float w, float h, const TextStyle& style) {
    if (text.empty()) return true;
    std::lock_guard<std::mutex> lock(gTextMutex);
    TTF_Font* font = gFonts[faceFor(style.lang, text)];
    // A missing script falls back to the Japanese face, then to the Latin one.
    if (!font) font = gFonts[kJapanese] ? gFonts[kJapanese] : gFonts[kLatin];
    if (!font) return false;

    const float right = x + w, bottom = y + h, slack = 0.5f;
    if (x < -slack || y < -slack || right > float(canvas.width()) + slack || bottom > float(canvas.height()) + slack)
        gMisfits.push_back("the box of '" + text + "' reaches outside the " + std::to_string(canvas.width()) + " x " +
                           std::to_string(canvas.height()) + " picture");

    std::vector<std::string> lines = splitLines(text);
    const bool outlined = style.outline.a > 0;
    // Starts from the size the height allows, taking a line as 1.15 times the size: two lines in a
    // box 100 high start at 43.5, and the next try is 40.
    float size = std::min(style.maxSize, h / (lines.size() * 1.15f));
    int outline = 0, skip = 0, widest = 0;
    for (;;) {
        TTF_SetFontSize(font, std::max(6, int(size)));
        outline = outlined ? std::max(1, int(size / 12)) : 0;
        skip = TTF_FontLineSkip(font);
        widest = 0;
        for (const std::string& l : lines) {
            int lw = 0, lh = 0;
            TTF_SizeUTF8(font, l.c_str(), &lw, &lh);
            widest = std::max(widest, lw);
        }
        // The outline adds its thickness on both sides. Height may exceed the box by 5%, since
        // line spacing includes room that the glyphs seldom fill.
        bool fits = widest + 2 * outline <= w && float(skip) * lines.size() + 2 * outline <= h * 1.05f;
        if (fits) break;
        // Stops before a step would go below the limit, so the words are drawn at the last size
        // tried and the misfit is noted.
        if (size * 0.92f < kSmallestTextSize) {
            char need[96];
            std::snprintf(need, sizeof need, "%d x %d pixels at size %d; its box is %.0f x %.0f", widest + 2 * outline,
                          int(float(skip) * lines.size()) + 2 * outline, int(size), w, h);
            gMisfits.push_back("'" + text + "' does not fit: it needs " + need);
            break;
        }
        size *= 0.92f;
    }

    float total = float(skip) * lines.size();
    float top = style.valign == TextStyle::VAlign::Top      ? y + outline
                : style.valign == TextStyle::VAlign::Bottom ? y + h - total - outline
                                                            : y + (h - total) / 2;
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines.size(); ++i) {
        int lw = 0, lh = 0;
        TTF_SizeUTF8(font, lines[i].c_str(), &lw, &lh);
        float left = style.align == TextStyle::Align::Left    ? x + outline
                     : style.align == TextStyle::Align::Right ? x + w - lw - outline
                                                              : x + (w - lw) / 2;
        int ly = int(std::lround(top + i * skip));
        if (outlined) {
            // The outline is drawn first so that the fill covers its inside. It must be reset to 0
            // afterwards, because it is a setting of the shared font.
            TTF_SetFontOutline(font, outline);
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white)) {
                // The outlined surface is larger by `outline` on each side; moving it back by that
                // much lines it up with the fill.
                blitSurface(canvas, s, int(std::lround(left)) - outline, ly - outline, style.outline);
                SDL_FreeSurface(s);
            }
            TTF_SetFontOutline(font, 0);
        }
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white)) {
            blitSurface(canvas, s, int(std::lround(left)), ly, style.color);
            SDL_FreeSurface(s);
        }
    }
    return true;
}

}  // namespace content
