// The characters the content's fonts are cut to: those inside the literals of the sources, never
// those of comments, with printable ASCII always.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "text_chars.h"

namespace {

TEST(TextChars, LiteralsCountCommentsDoNot) {
    struct Case {
        const char* source;
        std::set<std::string> chars;
    };
    const Case cases[] = {
        {"auto s = \"魚\";  // 鯨", {"魚"}},
        {"/* 鯨\n 鯨 */ f(\"え\", 'ア');", {"え", "ア"}},
        {"x = \"a\\\"魚\\n\";", {"a", "魚"}},             // escapes stay inside the literal
        {"n = 1'000; s = \"【\";", {"【"}},                  // a digit separator opens no literal
        {"r = R\"tag(\"雲\" // 空)tag\";", {"\"", " ", "/", "空", "雲"}},  // a raw literal keeps it all
        {"s = \"\xF0\xA9\xB8\xBD\";", {"\xF0\xA9\xB8\xBD"}},  // beyond the basic plane
        {"s = \"\xE9\x9B" "a\";", {"a"}},                     // a broken sequence is skipped
    };
    for (const Case& c : cases) EXPECT_EQ(content::literalCharacters(c.source), c.chars) << c.source;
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
