// Texts kept inside a width: where lines break (words, scripts without spaces, whole code
// points), and a label's size under a maximum width or height with the null backend's estimate.
#include <gtest/gtest.h>

#include <functional>

#include "engine/backends/null/NullTextureSource.h"
#include "engine/nodes/Label.h"
#include "engine/platform/TextLayout.h"
#include "engine/resources/TextureCache.h"
#include "engine_fixture.h"

using namespace eng;

namespace {

// One unit a code point: the breaks are easy to read off.
float monospace(const std::u32string& s) { return float(s.size()); }

std::vector<std::string> wrapped(const char* text, float width) {
    std::vector<std::string> out;
    for (const std::u32string& line : wrapLine(decodeUtf8(text), width, monospace)) out.push_back(encodeUtf8(line));
    return out;
}

using Lines = std::vector<std::string>;

struct WrapCase {
    const char* what;
    const char* text;
    float width;
    Lines lines;
};

const WrapCase kWrapCases[] = {
    {"fits", "Red stingray", 20, {"Red stingray"}},
    {"at spaces, which go", "Salt-grilled saury, the taste of autumn.", 16,
     {"Salt-grilled", "saury, the taste", "of autumn."}},
    {"a word wider than the line", "Scomberesocidae", 6, {"Scombe", "resoci", "dae"}},
    {"between any two letters without spaces", "丸まるとしま模様が車輪のように見える", 8,
     {"丸まるとしま模様", "が車輪のように見", "える"}},
    {"a stop stays with its letter", "新鮮だと七色に光る。", 9, {"新鮮だと七色に光", "る。"}},
    {"an opening bracket stays with what follows", "いか【カツオのタタキ】", 3, {"いか", "【カツ", "オのタ", "タキ】"}},
    {"Latin inside CJK keeps its word", "全長 約30〜50cm", 6, {"全長 約", "30〜", "50cm"}},
    {"four-byte code points stay whole", "ホッケ/𩸽𩸽𩸽", 5, {"ホッケ/𩸽", "𩸽𩸽"}},
    {"an empty line stays a line", "", 4, {""}},
};

TEST(TextWrap, BreaksWhereTheScriptAllows) {
    for (const WrapCase& c : kWrapCases) {
        EXPECT_EQ(wrapped(c.text, c.width), c.lines) << c.what;
        for (const std::string& line : wrapped(c.text, c.width))
            EXPECT_LE(monospace(decodeUtf8(line)), c.width) << c.what << ": " << line;
    }
}

TEST(TextWrap, NoLetterIsLost) {
    const char* texts[] = {"Octopus balls, crispy outside and soft inside.", "体の色や模様を一瞬で変えられる",
                           "烹飪通過點擊 Sanma no shioyaki", "a  b   c"};
    for (const char* text : texts)
        for (float width : {1.0f, 3.0f, 7.0f, 100.0f}) {
            std::u32string joined;
            for (const std::u32string& line : wrapLine(decodeUtf8(text), width, monospace)) joined += line;
            std::u32string letters;
            for (char32_t c : decodeUtf8(text))
                if (c != U' ') letters += c;
            std::erase(joined, U' ');
            EXPECT_EQ(joined, letters) << text << " at " << width;
        }
}

TEST(TextLayout, ShrinkKeepsTheLinesAndWrapShrinksOnlyWhenTooTall) {
    auto width = [](const std::u32string& s, float size) { return float(s.size()) * size; };
    auto pitch = [](float size) { return size; };
    TextRequest r;
    r.text = "abcdefghij\nabc";
    r.fontSize = 10;
    r.maxWidth = 50;
    r.fit = TextFit::Shrink;
    TextLayout shrunk = layoutText(r, width, pitch);
    EXPECT_EQ(shrunk.lines.size(), 2u);
    EXPECT_LE(shrunk.width, 50);
    EXPECT_NEAR(shrunk.fontSize, 5, 0.01);

    r.fit = TextFit::Wrap;
    TextLayout wrapped = layoutText(r, width, pitch);
    EXPECT_EQ(wrapped.lines.size(), 3u);  // "abcde" "fghij" "abc"
    EXPECT_EQ(wrapped.fontSize, 10);

    r.maxHeight = 25;  // three lines of 10 do not fit: smaller letters, fewer lines
    TextLayout fitted = layoutText(r, width, pitch);
    EXPECT_LE(fitted.height, 25);
    EXPECT_LE(fitted.width, 50);
    EXPECT_LT(fitted.fontSize, 10);
    EXPECT_GT(fitted.fontSize, 7);  // not by the height ratio alone: three lines of 8.1 fit

    r.text = "x";  // nothing can fit in no room at all: the smallest size, and an end
    r.maxWidth = 0.01f;
    EXPECT_EQ(layoutText(r, width, pitch).fontSize, 1);
}

using LabelFitTest = EngineFixture;

TEST_F(LabelFitTest, MaximumWidthWrapsOrShrinksAndTheSizeIsTheText) {
    const std::string text = "Medium-fatty tuna sushi that melts in your mouth.";
    Label free(text, "ArialRoundedMTBold", 20);
    const Size one = free.getContentSize();

    Label wrapping(text, "ArialRoundedMTBold", 20);
    wrapping.setMaxWidth(200);
    EXPECT_LE(wrapping.getContentSize().width, 200);
    EXPECT_GT(wrapping.getContentSize().width, 150);  // as wide as its widest line, not the limit
    EXPECT_GE(wrapping.getContentSize().height, 3 * one.height);

    Label shrinking(text, "ArialRoundedMTBold", 20);
    shrinking.setMaxWidth(200, TextFit::Shrink);
    EXPECT_LE(shrinking.getContentSize().width, 200);
    EXPECT_LT(shrinking.getContentSize().height, one.height);  // one line, smaller letters

    // A text changed later obeys the same limit; a limit lifted gives the text its size back.
    shrinking.setString("Level1");
    EXPECT_EQ(shrinking.getContentSize(), Label("Level1", "ArialRoundedMTBold", 20).getContentSize());
    wrapping.setMaxWidth(0);
    EXPECT_EQ(wrapping.getContentSize(), one);
}

TEST_F(LabelFitTest, MaximumHeightShrinksAWrappedText) {
    Label label("カツオ/鰹\nスズキ目サバ科\n全長 約30〜50cm\n流木やヒゲクジラに群がる", "ArialRoundedMTBold", 24);
    label.setMaxWidth(220);
    EXPECT_GT(label.getContentSize().height, 4 * 1.25f * 24);  // the long last line took two
    label.setMaxHeight(4 * 1.25f * 24);
    EXPECT_LE(label.getContentSize().height, 4 * 1.25f * 24);
    EXPECT_LE(label.getContentSize().width, 220);
}

}  // namespace

namespace {

// The null source, counting what it is asked to render.
struct CountingTextSource : NullTextureSource {
    int texts = 0;
    TexturePtr renderText(const TextRequest& request) override {
        ++texts;
        return NullTextureSource::renderText(request);
    }
};

}  // namespace

// Labels are set every frame (points, percentages): a setter given what the label already asks
// for must not render again, and one that changes anything must.
TEST_F(LabelFitTest, ASetterRendersOnlyWhatChanges) {
    CountingTextSource counting;
    CountingTextSource* source = &counting;
    TextureCache::instance().setSource(source);
    Label label("12", "ArialRoundedMTBold", 20);
    label.setMaxWidth(100, TextFit::Wrap);
    label.setMaxHeight(50);
    label.setDimensions(Size{80, 40});

    struct Setter {
        const char* what;
        std::function<void(Label&)> same, changed;
    };
    const Setter setters[] = {
        {"text", [](Label& l) { l.setString("12"); }, [](Label& l) { l.setString("13"); }},
        {"font", [](Label& l) { l.setFontName("ArialRoundedMTBold"); }, [](Label& l) { l.setFontName("Other"); }},
        {"size", [](Label& l) { l.setFontSize(20); }, [](Label& l) { l.setFontSize(21); }},
        {"alignment", [](Label& l) { l.setAlignment(TextAlign::Center); }, [](Label& l) { l.setAlignment(TextAlign::Left); }},
        {"dimensions", [](Label& l) { l.setDimensions(Size{80, 40}); }, [](Label& l) { l.setDimensions(Size{80, 41}); }},
        {"maximum width", [](Label& l) { l.setMaxWidth(100, TextFit::Wrap); }, [](Label& l) { l.setMaxWidth(101, TextFit::Wrap); }},
        {"fit", [](Label& l) { l.setMaxWidth(101, TextFit::Wrap); }, [](Label& l) { l.setMaxWidth(101, TextFit::Shrink); }},
        {"maximum height", [](Label& l) { l.setMaxHeight(50); }, [](Label& l) { l.setMaxHeight(51); }},
    };
    for (const Setter& s : setters) {
        SCOPED_TRACE(s.what);
        const int before = source->texts;
        s.same(label);
        EXPECT_EQ(source->texts, before);
        s.changed(label);
        EXPECT_EQ(source->texts, before + 1);
    }
    TextureCache::instance().setSource(nullptr);
}
