// Text through SDL2_ttf with a chain of fonts, all of them from the content: a font file of the
// label's font name when there is one, the Latin font, then the CJK font of the text's script
// (Japanese when it has kana, simplified or traditional Chinese by the characters only one of them
// uses). Every code point is drawn with the first font of the chain that has a glyph for it.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/TextLayout.h"
#include "engine/platform/TextureSource.h"

namespace eng::sdl {

enum class CjkScript { Japanese, SimplifiedChinese, TraditionalChinese };

// The script whose CJK face should draw the text's Han characters.
CjkScript cjkScriptOf(const std::u32string& text);

struct FontFace {
    std::string path;  // a content name when inContent, else a file
    long index = 0;
    bool inContent = false;
};

class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool available() const { return ttfReady_; }
    // White text on transparent as an RGBA32 surface (the caller frees it); null when there is
    // nothing to draw or no font could be opened.
    SDL_Surface* render(const TextRequest& request);
    // The faces used for this request, in order of preference (tests and diagnostics).
    std::vector<FontFace> chainFor(const std::string& fontName, const std::u32string& text) const;
    // Closes every font opened (each face at each size holds its tables and glyph cache; a game
    // meets some thirty of them); the next text opens what it needs again.
    void closeFonts();

private:
    TTF_Font* open(const FontFace& face, int sizePx);
    // The chain opened at a font size (rounded to whole pixels), without the faces that fail.
    std::vector<TTF_Font*> fontsAt(const std::vector<FontFace>& chain, float size);

    bool ttfReady_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // null: could not be opened
};

}  // namespace eng::sdl
