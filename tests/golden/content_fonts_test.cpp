// The content's fonts draw every text the game can show: each character of the catalogue, the
// language table and the scenes' labels has a glyph in the chain a label of that text draws
// with, from the build's content alone (the fonts there are cut down to the game's characters).
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlText.h"
#include "engine/resources/FileUtils.h"
#include "game/data/Kelpo_Data.h"
#include "game/data/balance_constants.h"
#include "game/data/catalogue_content.h"
#include "game/data/languages.h"
#include "game/data/product_links.h"
#include "game/play/rules/level_points.h"
#include "game/play/rules/levelup_panel.h"
#include "sdl_test_support.h"

namespace {

// One string to check, with a description of its origin that only the failure message uses.
struct ShownText {
    std::string where;
    std::string text;
};

// Adds the title, message and three button texts under the same label. Each becomes a std::string,
// so none may be a null pointer; a missing button has to be an empty string.
void addAlert(std::vector<ShownText>& out, const std::string& where, const kelpo::AlertTexts& a) {
    for (const char* t : {a.title, a.message, a.button1, a.button2, a.button3}) out.push_back({where, t});
}

// Every text of the catalogue, the language table and the scenes, in every language.
std::vector<ShownText> shownTexts() {
    std::vector<ShownText> out;
    for (const kelpo::Language& l : kelpo::languages()) {
        const std::string lang = "language " + std::to_string(l.type) + " ";
        const kelpo::LanguageTexts& w = *l.words;
        for (const char* t : {w.reminder, w.tweetTitle, w.tweetAndroid, w.tweetIphone, w.tweetLinkEnd, w.cookingHint,
                              w.adviceTitle, w.adviceMessage})
            out.push_back({lang + "words", t});
        for (const char* q : w.videoQueries) out.push_back({lang + "video query", q});
        addAlert(out, lang + "review request", w.reviewRequest);
        addAlert(out, lang + "completion review", w.completionReview);
        addAlert(out, lang + "video notice", w.videoNotice);
        addAlert(out, lang + "tweet offer", w.tweetOffer);
        // Levels count from 1, so the last one, kUpgradeLevelCount itself, is included.
        for (int level = 1; level <= kelpo::kUpgradeLevelCount; ++level)
            out.push_back({lang + "level label", kelpo::levelUpLevelText(l.type, level)});
        // A fresh catalogue for each language: the three Init calls load that language's arrays,
        // and must come before the GET calls below read them.
        Kelpo_Data catalogue;
        catalogue.Init_Name_Array_EXP(l.type);
        catalogue.Init_Name_Array_EXP_BIG(l.type);
        catalogue.Init_Youtube_Array(l.type);
        for (int i = 0; i < kelpo::kCreatureCount; ++i) {
            const std::string creature = lang + "creature " + std::to_string(i) + " ";
            out.push_back({creature + "description", catalogue.GET_EXPLAIN(i)});
            out.push_back({creature + "dish caption", catalogue.GET_EXPLAIN_BIG(i)});
            out.push_back({creature + "search word", catalogue.GET_Youtube_KeyName(i)});
        }
    }
    for (const kelpo::CreditLine& line : kelpo::creditLineTable()) out.push_back({"credit line", line.text});
    // The numbers the aquarium and the picture book put together.
    out.push_back({"points label", kelpo::pointsLabelText(1, 1234567890, 987654321)});
    // The test looks at single characters, so one sample of each format stands for all the numbers
    // shown that way.
    for (const char* t : {"No.31", "???", "100%", "99/99"}) out.push_back({"picture book", t});
    return out;
}

TEST(ContentFonts, EveryCharacterOfEveryTextHasAGlyph) {
    sdltest::window();  // SDL_ttf's start, as the labels have it
    const auto saved = eng::FileUtils::instance().contentSource();
    eng::FileUtils::instance().setContentDirs({KELPO_CONTENT_DIR});
    eng::sdl::TextRenderer renderer;
    ASSERT_TRUE(renderer.available());
    // Each font file is opened once and shared by all texts. A null entry records a file that
    // failed to open, so it is not tried again.
    std::map<std::string, TTF_Font*> opened;
    int texts = 0;
    for (const ShownText& shown : shownTexts()) {
        // Whole code points, not bytes: a kanji of three UTF-8 bytes is one lookup.
        const std::u32string letters = eng::decodeUtf8(shown.text);
        for (const char* font : {"ArialRoundedMTBold", "Helvetica"}) {
            std::vector<TTF_Font*> fonts;
            // The chain is asked for with the letters of this very text, so it is fetched anew for
            // each text and font name.
            for (const eng::sdl::FontFace& face : renderer.chainFor(font, letters)) {
                EXPECT_TRUE(face.inContent) << face.path << " is not the content's";
                auto [at, isNew] = opened.try_emplace(face.path, nullptr);
                // The size does not matter here, as only the presence of glyphs is asked.
                if (isNew) at->second = TTF_OpenFont((std::string(KELPO_CONTENT_DIR) + "/" + face.path).c_str(), 20);
                if (at->second != nullptr) fonts.push_back(at->second);
            }
            // Fonts that failed to open were left out above, so they count as missing here. An
            // empty text has to pass this too.
            ASSERT_GE(fonts.size(), 2u) << "the content holds no Latin and CJK font for " << font;
            for (char32_t c : letters) {
                if (c < 0x20) continue;  // line feeds
                bool provided = false;
                // One font of the chain having the glyph is enough.
                for (TTF_Font* f : fonts) provided = provided || TTF_GlyphIsProvided32(f, Uint32(c));
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
                EXPECT_TRUE(provided) << "no glyph for " << code << " (" << eng::encodeUtf8(std::u32string(1, c))
                                      << ") with " << font << " in the " << shown.where << ": " << shown.text;
            }
        }
        ++texts;
    }
    // The lists above only borrow these pointers, so closing waits until the last text is done.
    for (auto& [path, font] : opened)
        if (font != nullptr) TTF_CloseFont(font);
    // Guards against a loop that passes because it saw almost nothing. Three texts per creature in
    // four languages only equal the bound; the other texts must take the count past it.
    EXPECT_GT(texts, 4 * kelpo::kCreatureCount * 3);
    eng::FileUtils::instance().setContent(saved);
}

}  // namespace
