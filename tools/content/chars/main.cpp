// kelpo-text-chars: writes the characters the game's texts can show (text_chars.h) to a file,
// the list the content's fonts are cut down to. The file is rewritten only when it changes, so
// that an edit which adds no character makes no font again.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text_chars.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kelpo-text-chars OUT SOURCE_DIR...\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::vector<std::string> folders(argv + 2, argv + argc);
    std::string chars, error;
    if (!content::textCharacters(folders, chars, error)) {
        std::fprintf(stderr, "kelpo-text-chars: %s\n", error.c_str());
        return 1;
    }
    std::ifstream old(out, std::ios::binary);
    std::stringstream before;
    before << old.rdbuf();
    if (old && before.str() == chars) return 0;
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << chars;
    file.close();
    if (!file) {
        std::fprintf(stderr, "kelpo-text-chars: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
