// The characters the content's fonts are cut to: those inside the literals of the sources, never
// those of comments, with printable ASCII always.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "text_chars.h"

namespace {

std::u32string sorted(const std::set<char32_t>& s) { return std::u32string(s.begin(), s.end()); }

TEST(TextChars, LiteralsCountCommentsDoNot) {
    struct Case {
        const char* source;
        std::u32string chars;
    };
    const Case cases[] = {
        {"auto s = \"魚\";  // 鯨", U"魚"},
        {"/* 鯨\n 鯨 */ f(\"え\", 'ア');", U"えア"},
        {"x = \"a\\\"魚\\n\";", U"a魚"},            // escapes stay inside the literal
        {"n = 1'000; s = \"【\";", U"【"},          // a digit separator opens no literal
        {"r = R\"tag(\"雲\" // 空)tag\";", U"\" /空雲"},  // a raw literal keeps its quotes and slashes
        {"s = \"\xF0\xA9\xB8\xBD\";", U"\U00029E3D"},  // beyond the basic plane
    };
    for (const Case& c : cases) {
        std::u32string want = c.chars;
        std::sort(want.begin(), want.end());
        want.erase(std::unique(want.begin(), want.end()), want.end());
        EXPECT_EQ(sorted(content::literalCharacters(c.source)), want) << c.source;
    }
}

TEST(TextChars, FoldersGiveAsciiAndTheirLiteralsInOrder) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kelpo-text-chars-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sub");
    std::ofstream(dir / "a.cpp") << "const char* t = \"鯨\"; // 鰹\n";
    std::ofstream(dir / "sub" / "b.h") << "inline const char* u = \"【\";\n";
    std::ofstream(dir / "notes.txt") << "\"鰹\"\n";  // not a source
    std::string utf8, error;
    ASSERT_TRUE(content::textCharacters({dir.string()}, utf8, error)) << error;
    std::string ascii;
    for (char c = 0x20; c < 0x7F; ++c) ascii += c;
    EXPECT_EQ(utf8, ascii + "【鯨");
    EXPECT_FALSE(content::textCharacters({(dir / "missing").string()}, utf8, error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
