/*
 * Checks the tables behind 31 creatures: picture names, descriptions, dish captions and search
 * words in four language types. filled() runs the four Init calls on a Kelpo_Data, and the tests
 * then read it back by index through its GET methods; that order matters, since a list that was
 * never filled reads as empty text. Names, search words and dish titles are compared with
 * kCatalogue, while the longer texts are split into lines and decoded to code points to check
 * their form and script. The last test reads bad indices and counts the logged errors through a
 * hook that it must remove again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/data/Kelpo_Data.h"

namespace {

// Valid creature indices are 0 to 30. The test for bad indices writes 31 as a literal, so a change
// here has to reach that list too.
constexpr int kCount = 31;

// Keeps empty lines: "a\n" gives "a" and "", and an empty text gives one empty line. A stray
// newline at the end of a text therefore shows up in the line counts the tests check.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        // On the last line `end` is npos; npos - start is still longer than what remains, and
        // substr cuts it at the end of the text.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

// Expects valid UTF-8 and does not check it. A sequence cut off by the end of the text is decoded
// from the bytes that are there, without reading past the end.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        // Unsigned, because where plain char is signed the bytes from 0x80 up would be negative
        // and pass for ASCII below.
        const unsigned char c = text[i];
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask strips the length bits from the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three following bytes. For カ (E3 82 AB) this leaves 3, and the loop below adds six bits
        // a time: 0xC2, then 0x30AB.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// The range spans hiragana and katakana. U+30FB, the middle dot, is left out because it is
// punctuation and must not make a Chinese text count as Japanese.
bool hasKana(const std::string& text) {
    for (char32_t cp : decodeUtf8(text))
        if (cp >= 0x3041 && cp <= 0x30FF && cp != 0x30FB) return true;
    return false;
}
// The second range lies above U+FFFF, so it depends on decodeUtf8 joining four-byte sequences into
// one code point.
bool hasIdeograph(const std::string& text) {
    for (char32_t cp : decodeUtf8(text))
        if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x20000 && cp <= 0x3134F)) return true;
    return false;
}
// The first character of `text` that appears in `set`, or 0.
char32_t firstOf(const std::string& text, const std::string& set) {
    // Both sides are decoded so that whole characters are compared; a search by bytes would match
    // unrelated characters that share a byte.
    const std::u32string chars = decodeUtf8(set);
    for (char32_t cp : decodeUtf8(text))
        if (chars.find(cp) != std::u32string::npos) return cp;
    return 0;
}

// Characters written differently in the two scripts, each list in its own script.
const std::string kSimplifiedOnly = "鱼鲈鲭鲹鳕鲑鲽鲆虾龙鳗鲡鲷鲀线远东带丝单黄红蓝点条枪乌对体长烧盐酱炖鳍饭汤";
// Paired entry by entry with kSimplifiedOnly, though the search does not depend on the order. A
// character that both scripts use must not be added to either list, or correct texts would fail.
const std::string kTraditionalOnly = "魚鱸鯖鰺鱈鮭鰈鮃蝦龍鰻鱺鯛魨線遠東帶絲單黃紅藍點條槍烏對體長燒鹽醬燉鰭飯湯";

// Picture names take no language type; the other three lists do. Leaving out one of these calls
// would make the matching getter return empty strings in the tests.
Kelpo_Data filled(int langType) {
    Kelpo_Data data;
    data.Init_Name_Array();
    data.Init_Name_Array_EXP(langType);
    data.Init_Name_Array_EXP_BIG(langType);
    data.Init_Youtube_Array(langType);
    return data;
}

// The whole catalogue, row by row: picture key, both search words, both dish titles. Two romanised
// dish titles are spelt correctly ("nitsuke", "Shirouo"), as the other rows spell them.
struct CatalogueRow {
    // `key` is the middle part of the picture name, without prefix or ending. Language type 1 uses
    // the two Japanese fields; types 2, 3 and 4 share the English search word and the romanised
    // title.
    const char *key, *japanese, *english, *dishJapanese, *dishRomanised;
};
// The position of a row is the creature's index. Too many rows do not compile, but missing ones
// would leave null pointers that the test then turns into strings, so a new creature needs a row
// and a higher kCount together.
const CatalogueRow kCatalogue[kCount] = {
    {"KATSUO", "カツオ", "Skipjack tuna", "カツオのタタキ", "Katsuo no tataki"},
    {"SANMA", "サンマ", "Pacific saury", "焼きサンマ", "Sanma no shioyaki"},
    {"YARIIKA", "イカ", "Spear squid", "イカそうめん", "Ika soumen"},
    {"MADAKO", "タコ", "Common octopus", "たこ焼き", "Takoyaki"},
    {"KURUMAEBI", "クルマエビ", "Japanese tiger prawn", "車海老の天ぷら", "Kurumaebi no tenpura"},
    {"MAAJI", "アジ", "Japanese horse mackerel", "アジの開き", "Aji no hiraki"},
    {"MAGURO", "マグロ", "Yellowfin tuna", "中トロの握り寿司", "Toro no nigiri"},
    {"SABA", "サバ", "Mackerel", "鯖の味噌煮", "Saba no misoni"},
    {"HOKKE", "ホッケ", "Okhotsk atka mackerel", "ホッケの開き", "Hokke no hiraki"},
    {"SUKESOUDARA", "スケトウダラ", "Alaska pollock", "魚のバーガー", "Fish Burger"},
    {"SHAKE", "サケ", "Salmon", "焼き鮭と鮭茶漬け", "Yakijake/Sake chazuke"},
    {"HIRAME", "ヒラメ", "Olive flounder", "ヒラメのえんがわ", "Hirame no engawa"},
    {"KAREI", "カレイ", "Pleuronectidae", "カレイの煮付け", "Karei no nitsuke"},
    {"AKAMEBARU", "メバル", "Rockfish", "メバルの煮付け", "Mebaru no nitsuke"},
    {"AKAEI", "エイ(アカエイ)", "Red stingray", "エイヒレ", "Eihire"},
    {"TOBIUO", "トビウオ", "Flying fish", "トビッコの軍艦巻", "Tobiko gunkan maki"},
    {"MAIWASHI", "イワシ", "Japanese pilchard", "イワシの煮付け", "Iwashi no nitsuke"},
    {"KAWAHAGI", "カワハギ", "Threadsail filefish", "カワハギの薄造り", "Kawahagi no usuzukuri"},
    {"SAWARA", "サワラ", "Japanese Spanish mackerel", "サワラのお刺身", "Sawara no sashimi"},
    {"KIBINAGO", "キビナゴ", "Silver-stripe round herring", "キビナゴのお刺身", "Kibinago no sashimi"},
    {"HAMACHI", "ブリ", "Japanese amberjack", "ブリの吸い物", "Buri no suimono"},
    {"KANPACHI", "カンパチ", "Greater amberjack", "カンパチの握り寿司", "Kanpachi no nigiri"},
    {"UNAGI", "ウナギ", "Japanese eel", "鰻重", "Unaju"},
    {"MADAI", "マダイ", "Pagrus major(Red seabream)", "マダイの活き造り", "Madai no sashimi"},
    {"SAYORI", "サヨリ", "Japanese halfbeak", "サヨリの握り寿司", "Sayori no nigiri"},
    {"HAMO", "ハモ(鱧)", "Dagger-tooth pike conger", "ハモの湯引き", "Hamo no yubiki"},
    {"ANKOU", "アンコウ", "Anglerfish(Goosefish)", "アンコウ鍋", "Ankou nabe"},
    {"ISEEBI", "イセエビ", "Japanese spiny lobster", "伊勢海老汁", "Iseebi jiru"},
    {"KINMEDAI", "キンメダイ", "Splendid alfonsino", "金目鯛の煮付け", "Kinme no nitsuke"},
    {"TRAFUGU", "フグ(トラフグ)", "Takifugu rubripes", "てっさ（鉄砲のさしみ）", "Tessa (Teppou no sashimi)"},
    {"SHIROUO", "シロウオ", "Leucopsarion petersii", "シロウオの踊り食い", "Shirouo no odorigui"},
};

TEST(Catalogue, EveryRowOfTheTable) {
    const Kelpo_Data byLanguage[] = {filled(1), filled(2), filled(3), filled(4)};
    for (int i = 0; i < kCount; ++i) {
        const CatalogueRow& row = kCatalogue[i];
        SCOPED_TRACE(std::to_string(i) + " " + row.key);
        for (int lang = 1; lang <= 4; ++lang) {
            SCOPED_TRACE("language type " + std::to_string(lang));
            const Kelpo_Data& data = byLanguage[lang - 1];
            EXPECT_EQ(data.GET_File_NAME_O(i), std::string("ALL_FISH_BASE_") + row.key + ".png");
            EXPECT_EQ(data.GET_File_NAME_B(i), std::string("ALL_FISH_BASE_") + row.key + "_AF.png");
            EXPECT_EQ(data.GET_Youtube_KeyName(i), lang == 1 ? row.japanese : row.english);
            const std::string title = std::string("【") + (lang == 1 ? row.dishJapanese : row.dishRomanised) + "】\n";
            // rfind with position 0 tries only the start of the text, so a result of 0 means
            // "begins with title". The caption's second line is not compared here.
            EXPECT_EQ(data.GET_EXPLAIN_BIG(i).rfind(title, 0), 0u) << data.GET_EXPLAIN_BIG(i);
        }
    }
}

TEST(Catalogue, PictureNames) {
    const Kelpo_Data data = filled(2);
    EXPECT_EQ(data.GET_File_NAME_O(0), "ALL_FISH_BASE_KATSUO.png");
    EXPECT_EQ(data.GET_File_NAME_B(0), "ALL_FISH_BASE_KATSUO_AF.png");
    EXPECT_EQ(data.GET_File_NAME_O(20), "ALL_FISH_BASE_HAMACHI.png");
    EXPECT_EQ(data.GET_File_NAME_O(29), "ALL_FISH_BASE_TRAFUGU.png");
    EXPECT_EQ(data.GET_File_NAME_O(30), "ALL_FISH_BASE_SHIROUO.png");
    EXPECT_EQ(data.GET_File_NAME_B(30), "ALL_FISH_BASE_SHIROUO_AF.png");
    // A duplicate name would shrink the set: 31 fronts, 31 dishes and 62 reverse faces must leave
    // 124 names.
    std::set<std::string> names;
    for (int i = 0; i < kCount; ++i) {
        const std::string& front = data.GET_File_NAME_O(i);
        // Stops the test on a short name, since size() - 4 below would wrap around.
        ASSERT_GT(front.size(), 4u);
        EXPECT_EQ(front.rfind("ALL_FISH_BASE_", 0), 0u) << front;
        // Front and dish differ only by "_AF" before ".png".
        EXPECT_EQ(data.GET_File_NAME_B(i), front.substr(0, front.size() - 4) + "_AF.png");
        names.insert(front);
        names.insert(data.GET_File_NAME_B(i));
    }
    for (int i = 0; i < Kelpo_Data::kReverseFaceCount; ++i) {
        const std::string& reverse = data.GET_File_NAME_U(i);
        EXPECT_FALSE(reverse.empty()) << i;
        EXPECT_EQ(reverse.substr(reverse.size() - 4), ".png");
        names.insert(reverse);
    }
    // Every name distinct (no reverse face is a creature's picture) and none is a format.
    EXPECT_EQ(names.size(), size_t(kCount * 2 + Kelpo_Data::kReverseFaceCount));
    for (const std::string& name : names) EXPECT_EQ(name.find('%'), std::string::npos) << name;
}

TEST(Catalogue, LanguageChoices) {
    struct Case {
        int langType;
        const char* lengthLabel;  // fourth line of a description starts with it
        const char* search0;
    };
    // Types 0, 5 and -1 stand for values outside 1 to 4; they must give the same Simplified
    // Chinese texts as type 4.
    const Case cases[] = {
        {1, "全長", "カツオ"},         {2, "Fork length:", "Skipjack tuna"},
        {3, "體長:", "Skipjack tuna"}, {4, "体长:", "Skipjack tuna"},
        {0, "体长:", "Skipjack tuna"}, {5, "体长:", "Skipjack tuna"},
        {-1, "体长:", "Skipjack tuna"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language type " + std::to_string(c.langType));
        const Kelpo_Data data = filled(c.langType);
        const std::vector<std::string> lines = splitLines(data.GET_EXPLAIN(0));
        ASSERT_EQ(lines.size(), 4u);
        const bool japaneseCaption = c.langType == 1;
        // Japanese puts order and family on one line ("スズキ目サバ科"), so its length is at index 2. The
        // other languages use two lines for them, which moves the length to index 3.
        EXPECT_EQ(lines[japaneseCaption ? 2 : 3].rfind(c.lengthLabel, 0), 0u) << data.GET_EXPLAIN(0);
        EXPECT_EQ(data.GET_EXPLAIN_BIG(0).rfind(japaneseCaption ? "【カツオのタタキ】\n"
                                                                 : "【Katsuo no tataki】\n",
                                                0),
                  0u)
            << data.GET_EXPLAIN_BIG(0);
        EXPECT_EQ(data.GET_Youtube_KeyName(0), c.search0);
    }
}

// Compares some texts in full, including caption lines after the title, which EveryRowOfTheTable
// leaves open.
TEST(Catalogue, TheGivenExamplesAndSearchWords) {
    const Kelpo_Data ja = filled(1);
    EXPECT_EQ(ja.GET_EXPLAIN(0), "カツオ/鰹\nスズキ目サバ科\n全長 約30〜50cm\n流木やヒゲクジラに群がる");
    EXPECT_EQ(ja.GET_EXPLAIN_BIG(0), "【カツオのタタキ】\n新鮮だと七色に光る");
    EXPECT_EQ(ja.GET_Youtube_KeyName(14), "エイ(アカエイ)");
    EXPECT_EQ(ja.GET_Youtube_KeyName(29), "フグ(トラフグ)");
    EXPECT_EQ(ja.GET_EXPLAIN_BIG(22), "【鰻重】\n甘いたれと香ばしい蒲焼き");

    const Kelpo_Data en = filled(2);
    EXPECT_EQ(en.GET_EXPLAIN(0),
              "Skipjack tuna\nOrder :Perciformes\nFamily:Scombridae\nFork length:30〜50cm");
    EXPECT_EQ(en.GET_EXPLAIN_BIG(0), "【Katsuo no tataki】\nLightly roasted bonito. Yummy!");
    EXPECT_EQ(en.GET_Youtube_KeyName(12), "Pleuronectidae");
    EXPECT_EQ(en.GET_Youtube_KeyName(23), "Pagrus major(Red seabream)");
    EXPECT_EQ(en.GET_Youtube_KeyName(30), "Leucopsarion petersii");

    // The Chinese captions keep the romanised title.
    for (int lang : {3, 4}) {
        const Kelpo_Data zh = filled(lang);
        EXPECT_EQ(zh.GET_EXPLAIN_BIG(29).rfind("【Tessa (Teppou no sashimi)】\n", 0), 0u);
        EXPECT_EQ(zh.GET_EXPLAIN_BIG(9).rfind("【Fish Burger】\n", 0), 0u);
    }
}

// Every text of every language: present, in its form and in its own script.
TEST(Catalogue, EveryTextInItsFormAndScript) {
    struct Form {
        int langType;
        const char* line2;  // prefix of the second description line ("" for Japanese)
        const char* line3;
        const char* line4;
    };
    const Form forms[] = {
        {1, "", "", ""},
        {2, "Order :", "Family:", ""},
        {3, "目 :", "科 :", "體長:"},
        {4, "目 :", "科 :", "体长:"},
    };
    for (const Form& form : forms) {
        const Kelpo_Data data = filled(form.langType);
        for (int i = 0; i < kCount; ++i) {
            SCOPED_TRACE("language type " + std::to_string(form.langType) + ", creature " +
                         std::to_string(i));
            const std::string& text = data.GET_EXPLAIN(i);
            const std::string& caption = data.GET_EXPLAIN_BIG(i);
            const std::vector<std::string> lines = splitLines(text);
            const std::vector<std::string> captionLines = splitLines(caption);
            // These two are ASSERTs because the lines are indexed below. A failure ends the whole
            // test, so later creatures and languages go unchecked in that run.
            ASSERT_EQ(lines.size(), 4u) << text;
            ASSERT_EQ(captionLines.size(), 2u) << caption;
            for (const std::string& line : lines) EXPECT_FALSE(line.empty()) << text;
            EXPECT_EQ(captionLines[0].rfind("【", 0), 0u) << caption;
            // The closing bracket takes three bytes in UTF-8, hence size() - 3.
            EXPECT_EQ(captionLines[0].substr(captionLines[0].size() - 3), "】") << caption;
            EXPECT_GT(captionLines[1].size(), 0u) << caption;
            EXPECT_FALSE(data.GET_Youtube_KeyName(i).empty());

            // An empty prefix matches any line, so for Japanese these three checks pass and the
            // switch below does the work.
            EXPECT_EQ(lines[1].rfind(form.line2, 0), 0u) << text;
            EXPECT_EQ(lines[2].rfind(form.line3, 0), 0u) << text;
            EXPECT_EQ(lines[3].rfind(form.line4, 0), 0u) << text;
            switch (form.langType) {
                case 1:
                    EXPECT_NE(lines[0].find('/'), std::string::npos) << text;  // name/kanji name
                    EXPECT_TRUE(hasKana(text)) << text;
                    EXPECT_TRUE(hasKana(captionLines[1])) << caption;
                    break;
                case 2:
                    // Searched for anywhere in the line because words may stand before it, as in
                    // "Fork length:"; that is why the English line4 prefix is empty.
                    EXPECT_NE(lines[3].find("length:"), std::string::npos) << text;
                    // The brackets 【 and 】 (U+3010, U+3011) lie below both the kana and the
                    // ideograph ranges, so the caption's title passes.
                    EXPECT_FALSE(hasKana(text + caption) || hasIdeograph(text + caption))
                        << text << caption;
                    break;
                case 3:
                    // The caption's second line is tested alone, because its title is romanised in
                    // Chinese too and holds no ideographs.
                    EXPECT_TRUE(hasIdeograph(text) && hasIdeograph(captionLines[1]));
                    EXPECT_FALSE(hasKana(text + caption)) << text << caption;
                    // firstOf gives 0 when nothing matches; otherwise the failure shows the code
                    // of the offending character.
                    EXPECT_EQ(firstOf(text + caption, kSimplifiedOnly), 0u) << text << caption;
                    break;
                case 4:
                    EXPECT_TRUE(hasIdeograph(text) && hasIdeograph(captionLines[1]));
                    EXPECT_FALSE(hasKana(text + caption)) << text << caption;
                    EXPECT_EQ(firstOf(text + caption, kTraditionalOnly), 0u) << text << caption;
                    break;
            }
        }
    }
}

TEST(Catalogue, IndexOutsideAListGivesEmptyAndLogs) {
    int errors = 0;
    // The hook is set before filled() runs, so an error logged while filling would also upset the
    // counts below.
    eng::setLogHook([&](eng::LogLevel level, const char*, const std::string&) {
        if (level == eng::LogLevel::Error) ++errors;
    });
    const Kelpo_Data data = filled(1);
    for (int index : {-1, 31, 62, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(data.GET_File_NAME_O(index), "");
        EXPECT_EQ(data.GET_File_NAME_B(index), "");
        EXPECT_EQ(data.GET_EXPLAIN(index), "");
        EXPECT_EQ(data.GET_EXPLAIN_BIG(index), "");
        EXPECT_EQ(data.GET_Youtube_KeyName(index), "");
    }
    // Five indices times five getters, one error for each read.
    EXPECT_EQ(errors, 25);
    // The reverse faces hold 62 entries, 00..61.
    EXPECT_FALSE(data.GET_File_NAME_U(61).empty());
    EXPECT_EQ(data.GET_File_NAME_U(62), "");
    // A list its scene never filled is empty, not garbage.
    Kelpo_Data unfilled;
    EXPECT_EQ(unfilled.GET_EXPLAIN(0), "");
    // The hook holds a reference to the local `errors`, so it has to go before the test returns.
    // The checks above are EXPECTs, which do not leave early and skip this call.
    eng::clearLogHook();
    // The 25 from the loop, one for reverse face 62 and one for the unfilled list; reading face 61
    // logs nothing.
    EXPECT_EQ(errors, 27);
}

}  // namespace
