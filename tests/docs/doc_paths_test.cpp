// The docs name files and folders by their place in the repository; a move that forgets a page
// leaves it pointing at nothing. This checks every such path in README.md and docs/**/*.md.
//
// Which words are repository paths (the rule, so examples and outputs need no exception list):
// - a word of path characters whose first folder is one of the repository's top-level folders
//   (`game/play/catching.cpp`, `engine/core/`, `.ci/run`), backticked or not; a folder the
//   .gitignore names as an output (`/build/`) is not a source folder, so `build/...` is an example,
//   as is everything not starting at the top (`/tmp/x`, `~/.local/share/kelpo/`, `level-2.png`);
// - a word that goes on as a pattern (`*`, `{`, `<`, `%`) is checked up to its last folder
//   (`tests/unit/game/*_long_test.cpp` checks `tests/unit/game/`);
// - a Markdown link's target, relative to its page, unless it is a web address or an anchor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = KELPO_SOURCE_DIR;

bool isPathChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '/' ||
           c == '-';
}

// Top-level folders of the checkout that hold sources: all of them but .git and the outputs the
// .gitignore names as "/name/".
std::set<std::string> sourceFolders(const fs::path& root) {
    std::set<std::string> ignored{".git"};
    std::ifstream gitignore(root / ".gitignore");
    static const std::regex topFolder(R"(^/([^/*?\[]+)/\s*$)");
    for (std::string line; std::getline(gitignore, line);) {
        std::smatch m;
        if (std::regex_match(line, m, topFolder)) ignored.insert(m[1]);
    }
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(root)) {
        std::string name = entry.path().filename().string();
        if (entry.is_directory() && !ignored.count(name)) folders.insert(name);
    }
    return folders;
}

// The repository paths one line of a page names, by the rule above.
std::vector<std::string> repositoryPaths(const std::string& line,
                                         const std::set<std::string>& folders) {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < line.size();) {
        if (!isPathChar(line[i]) || (i > 0 && (isPathChar(line[i - 1]) || line[i - 1] == '~' ||
                                               line[i - 1] == '$'))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && isPathChar(line[end])) ++end;
        std::string word = line.substr(i, end - i);
        i = end;
        std::size_t slash = word.find('/');
        if (slash == std::string::npos || !folders.count(word.substr(0, slash))) continue;
        bool pattern = end < line.size() && std::string("*{<%").find(line[end]) != std::string::npos;
        if (pattern) word.erase(word.rfind('/') + 1);
        while (!word.empty() && word.back() == '.') word.pop_back();  // the end of a sentence
        paths.push_back(word);
    }
    return paths;
}

// Markdown link targets on one line that name a file of the repository (relative to the page).
std::vector<std::string> linkTargets(const std::string& line) {
    static const std::regex link(R"(\]\(([^)\s#]+)(#[^)\s]*)?\))");
    std::vector<std::string> targets;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), link);
         it != std::sregex_iterator(); ++it) {
        std::string target = (*it)[1];
        if (target.find("://") == std::string::npos && target.rfind("mailto:", 0) != 0)
            targets.push_back(target);
    }
    return targets;
}

std::vector<fs::path> pages() {
    std::vector<fs::path> found{kSource / "README.md"};
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "docs"))
        if (entry.is_regular_file() && entry.path().extension() == ".md") found.push_back(entry);
    std::sort(found.begin() + 1, found.end());
    return found;
}

TEST(DocPaths, TheRuleTellsRepositoryPathsFromExamplesAndOutputs) {
    const std::set<std::string> folders{"game", "engine", "tests", ".ci"};
    struct Case {
        std::string line;
        std::vector<std::string> paths;
    };
    const std::vector<Case> cases{
        {"see `game/play/catching.cpp` and `engine/core/`", {"game/play/catching.cpp", "engine/core/"}},
        {"plain text game/ui depends on engine/platform.", {"game/ui", "engine/platform"}},
        {"(`.ci/run`), `tests/unit/game/*_long_test.cpp`", {".ci/run", "tests/unit/game/"}},
        {"`game/app/reminder.*` and `tools/drive/{a,b}.h`", {"game/app/"}},
        {"outputs: build/default/x, /tmp/game/x, ~/game/x, $HOME/game/x", {}},
        {"/work/main/game/play/x.cpp and https://example.org/game/x", {}},
        {"names without a folder: catching.cpp, `level-2.png`, game_tests, ingame/x", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(repositoryPaths(c.line, folders), c.paths) << c.line;
    EXPECT_EQ(linkTargets("[a](docs/x.md), [b](https://e.org/y), [c](#top), [d](engine.md#scene)"),
              (std::vector<std::string>{"docs/x.md", "engine.md"}));
}

TEST(DocPaths, EveryPathTheDocsNameExists) {
    const auto folders = sourceFolders(kSource);
    ASSERT_TRUE(folders.count("game") && folders.count("docs")) << "not a checkout: " << kSource;
    std::ostringstream stale;
    int checked = 0;
    for (const auto& page : pages()) {
        std::ifstream in(page);
        std::string name = fs::relative(page, kSource).string();
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            for (const auto& path : repositoryPaths(line, folders)) {
                ++checked;
                if (!fs::exists(kSource / path))
                    stale << "\n  " << name << ":" << number << ": " << path;
            }
            for (const auto& target : linkTargets(line)) {
                ++checked;
                if (!fs::exists(page.parent_path() / target))
                    stale << "\n  " << name << ":" << number << ": link " << target;
            }
        }
    }
    EXPECT_GT(checked, 0) << "no path found in the docs: the scan is broken";
    EXPECT_TRUE(stale.str().empty()) << "the docs name paths that do not exist (page:line: path):"
                                     << stale.str();
}

// The README's examples start programs from build/default/; `scripts/run` must build each one,
// or the examples fail after the README's own first command.
TEST(DocPaths, EveryProgramTheReadmeStartsIsBuiltByScriptsRun) {
    std::ifstream runScript(kSource / "scripts" / "run");
    std::string built;
    static const std::regex programsLine(R"(^programs=\((.*)\)\s*$)");
    for (std::string line; std::getline(runScript, line);) {
        std::smatch m;
        if (std::regex_match(line, m, programsLine)) built = " " + m[1].str() + " ";
    }
    ASSERT_FALSE(built.empty()) << "scripts/run has no programs=(...) line";
    std::ifstream readme(kSource / "README.md");
    // A program: a path under build/default/ that is neither a folder nor a file with an extension.
    static const std::regex program(R"(build/default/((desktop|tools)/[A-Za-z0-9_/-]*[A-Za-z0-9_-])(?![A-Za-z0-9_./-]))");
    std::set<std::string> named;
    for (std::string line; std::getline(readme, line);)
        for (auto it = std::sregex_iterator(line.begin(), line.end(), program); it != std::sregex_iterator(); ++it)
            named.insert((*it)[1]);
    EXPECT_GE(named.size(), 3u) << "the README's desktop, driver and autoplayer examples were not found";
    for (const std::string& path : named)
        EXPECT_NE(built.find(" " + path + " "), std::string::npos) << path << " is not built by scripts/run";
}

}  // namespace
