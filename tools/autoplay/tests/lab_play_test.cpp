// The balance lab played for real: its report has its shape, and its figures are those of the
// single-seed reports of the same seeds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/sanitizer_build.h"

namespace {

using kelpo::testing::kSanitized;

// Carries one finished run of the autoplay program to the checks: autoplay() starts it and fills
// this in, then number() and spread() pick figures out of `out` by regular expression. The lab is
// judged against expected(), worked out from separate runs of the same seeds, and the table tests
// feed the program files they write themselves. An exit code of -1 stands for a run that could not
// be started or did not end by exiting.
struct Output {
    int exitCode = -1;
    std::string out;
};

// `args` goes into a shell command as it stands, so the shell splits it and callers put file paths
// in quotes. Standard error is sent to `err`, which keeps progress text out of the JSON in `out`.
Output autoplay(const std::string& args, const std::string& err = "/dev/null") {
    Output o;
    const std::string command = std::string("'") + KELPO_AUTOPLAY + "' --no-jvm " + args + " 2>'" + err + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return o;
    char buf[4096];
    // Reads to the end before pclose, since closing the pipe early could cut off a child still
    // writing. The buffer has no terminating zero, hence the append by count.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) o.out.append(buf, n);
    const int status = ::pclose(pipe);
    // pclose gives a wait status, not an exit code: the code has to be unpacked before a check
    // such as `exitCode == 2` can hold.
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

// Gives the first capture group of the first match, so the pattern needs a group and enough text
// around it to hit the right place. Without a match the test is marked failed but runs on with 0.
double number(const std::string& text, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern))) {
        ADD_FAILURE() << "no " << pattern << " in " << text;
        return 0;
    }
    return std::stod(m[1]);
}

// The five figures of a spread named by `key` (a regex of the text before it).
struct Figures {
    // The order matters: spread() and expected() both fill these by position.
    double p10, p50, p90, min, max;
};
Figures spread(const std::string& json, const std::string& key) {
    std::smatch m;
    // The count of 3 is part of the pattern, so a spread over two games is reported as missing
    // rather than compared. Groups 1 to 5 follow the order of the fields in Figures.
    const std::regex re(key + R"(:\{"games":3,"p10":([-0-9.e+]+),"p50":([-0-9.e+]+),"p90":([-0-9.e+]+),"min":([-0-9.e+]+),"max":([-0-9.e+]+)\})");
    if (!std::regex_search(json, m, re)) {
        ADD_FAILURE() << "no spread of 3 games at " << key << " in " << json;
        return {};
    }
    return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), std::stod(m[5])};
}

// Three values: p10 a fifth of the way from the least to the middle one, p90 four fifths of the
// way from the middle one to the greatest.
Figures expected(std::vector<double> v) {
    // Sorts its own copy; the caller's list has to stay in seed order. For 30, 10, 20 the result
    // is p10 = 10 + 0.2 * 10 = 12, p50 = 20 and p90 = 20 + 0.8 * 10 = 28.
    std::sort(v.begin(), v.end());
    return {v[0] + 0.2 * (v[1] - v[0]), v[1], v[1] + 0.8 * (v[2] - v[1]), v[0], v[2]};
}

// Interpolated figures may differ in the last bits, so they get a tolerance that grows with the
// value; the 1 keeps it above zero for a figure of 0. The least and greatest are one game's own
// figures and must match exactly.
void expectFigures(const Figures& got, const Figures& want, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(got.p10, want.p10, 1e-9 * (1 + want.p10));
    EXPECT_NEAR(got.p50, want.p50, 1e-9 * (1 + want.p50));
    EXPECT_NEAR(got.p90, want.p90, 1e-9 * (1 + want.p90));
    EXPECT_EQ(got.min, want.min);
    EXPECT_EQ(got.max, want.max);
}

TEST(AutoplayLabPlay, TheSpreadIsThatOfTheSingleSeedReports) {
    const Output lab = autoplay("--seeds 3-5 --jobs 2 --until level 4");
    ASSERT_EQ(lab.exitCode, 0) << lab.out;
    ASSERT_FALSE(lab.out.empty());
    // One line, one object: what a program reads as the last line.
    EXPECT_EQ(std::count(lab.out.begin(), lab.out.end(), '\n'), 1) << lab.out;
    for (const char* field : {R"("seeds":3,)", R"("reached":3,)", R"("stopped_seeds":[],)", R"("until":"level 4")",
                              R"("all_clear_game_seconds":null,)", R"("level_game_seconds":{"2":{"games":3,)",
                              R"("catches":{"games":3,)", R"("fastest_seed":)", R"("slowest_seed":)"})
        EXPECT_NE(lab.out.find(field), std::string::npos) << field << " in " << lab.out;
    // The quotes and colon make this match a key only; seed 5 as a value does not trip it.
    EXPECT_EQ(lab.out.find(R"("5":)"), std::string::npos) << "no level past the goal: " << lab.out;

    // Indexed by the level itself, so slots 0 and 1 stay empty. `ends` and `seeds` run in
    // parallel: the same index means the same game.
    std::vector<double> levels[5], catches, ends;
    std::vector<unsigned> seeds;
    for (unsigned seed : {3u, 4u, 5u}) {
        const Output single = autoplay("--seed " + std::to_string(seed) + " --until level 4");
        ASSERT_EQ(single.exitCode, 0) << single.out;
        for (int level : {2, 3, 4})
            levels[level].push_back(
                number(single.out, R"("level":)" + std::to_string(level) + R"(,"game_seconds":([-0-9.e+]+))"));
        catches.push_back(number(single.out, R"("catches":([0-9]+),)"));
        // Tied to the seed just before it, because each level-up has a "game_seconds" of its own.
        ends.push_back(number(single.out, R"("seed":[0-9]+,"game_seconds":([-0-9.e+]+))"));
        seeds.push_back(seed);
    }
    for (int level : {2, 3, 4})
        expectFigures(spread(lab.out, R"(")" + std::to_string(level) + R"(")"), expected(levels[level]),
                      "level " + std::to_string(level));
    expectFigures(spread(lab.out, R"("catches")"), expected(catches), "catches");
    expectFigures(spread(lab.out, R"("goal_game_seconds")"), expected(ends), "goal");
    // On a tie both calls give the first position, which is the lowest seed here.
    const auto fastest = std::min_element(ends.begin(), ends.end()) - ends.begin();
    const auto slowest = std::max_element(ends.begin(), ends.end()) - ends.begin();
    EXPECT_EQ(number(lab.out, R"("fastest_seed":([0-9]+))"), seeds[size_t(fastest)]);
    EXPECT_EQ(number(lab.out, R"("slowest_seed":([0-9]+))"), seeds[size_t(slowest)]);
}

// The built-in tables as --print-tables writes them, with every creature's points doubled.
std::string doubledPoints(const std::string& builtIn) {
    std::istringstream in(builtIn);
    std::string out, line;
    while (std::getline(in, line)) {
        // The tab belongs to the test, so a table whose name merely begins the same way is left
        // alone.
        if (line.rfind("SYS_GET_CHARA_POINT\t", 0) == 0) {
            std::istringstream fields(line.substr(line.find('\t') + 1));
            line = "SYS_GET_CHARA_POINT";
            for (int points; fields >> points;) line += "\t" + std::to_string(points * 2);
        }
        out += line + "\n";
    }
    return out;
}

// Gives each test a directory of its own for table files and removes it afterwards, also when an
// ASSERT has ended the test early.
class AutoplayTables : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("kelpo_lab_tables_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string file(const std::string& name, const std::string& text) {
        const std::string path = (dir_ / name).string();
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // a child opens the path.
        std::ofstream(path) << text;
        return path;
    }

    std::filesystem::path dir_;
};

TEST_F(AutoplayTables, DoubledPointsBringEveryLevelAndTheAllClearSooner) {
    const Output builtIn = autoplay("--print-tables");
    ASSERT_EQ(builtIn.exitCode, 0);
    ASSERT_NE(builtIn.out.find("SYS_GET_CHARA_POINT\t1\t2\t3\t"), std::string::npos) << builtIn.out;
    const std::string a = file("built-in.tsv", builtIn.out);
    const std::string b = file("doubled.tsv", doubledPoints(builtIn.out));
    ASSERT_NE(doubledPoints(builtIn.out).find("SYS_GET_CHARA_POINT\t2\t4\t6\t"), std::string::npos);

    // A rare creature's luck decides one game's all clear, after the last level-up (seeds 1 to 6
    // alone happen to finish later with doubled points); sixteen games' median is the points'
    // (some 2,000 s sooner of 13,800). The sanitizer build, several times slower, plays six games
    // to level 5 only, where every level-up is sooner.
    const int lastLevel = kSanitized ? 5 : 9;
    // Seeds start at 1, so this one string serves as the end of the range and as the number of
    // games expected in the report.
    const std::string seeds = kSanitized ? "6" : "16";
    const Output both = autoplay("--seeds 1-" + seeds + " --jobs 2" + (kSanitized ? " --until level 5" : "") +
                                 " --compare-tables '" + a + "' '" + b + "'");
    ASSERT_EQ(both.exitCode, 0) << both.out;
    // Asking for as many games reached as seeds played rules out a median taken over fewer games
    // because some stopped.
    const std::string counts = R"(","seeds":)" + seeds + R"(,"reached":)" + seeds + ",";
    EXPECT_NE(both.out.find(R"({"a":{"tables":")" + a + counts), std::string::npos) << both.out;
    EXPECT_NE(both.out.find(R"("b":{"tables":")" + b + counts), std::string::npos) << both.out;
    if (!kSanitized) {
        EXPECT_LT(number(both.out, R"("difference":\{"all_clear_game_seconds":([-0-9.e+]+))"), 0) << both.out;
    }
    // The difference is B minus A, so below 0 means sooner with doubled points. Starting at
    // "difference" skips the levels of sides A and B, whose values are objects, not plain numbers.
    // A null matches nothing and fails as well.
    for (int level = 2; level <= lastLevel; ++level)
        EXPECT_LT(number(both.out, R"("difference":.*"level_game_seconds":\{.*")" + std::to_string(level) +
                                       R"(":([-0-9.e+]+))"),
                  0)
            << "level " << level;

    // The same file with --tables plays what the lab's side B played.
    const Output one = autoplay("--seed 1 --until level 3 --tables '" + b + "'");
    const Output plain = autoplay("--seed 1 --until level 3");
    ASSERT_EQ(one.exitCode, 0);
    EXPECT_LT(number(one.out, R"("level":3,"game_seconds":([-0-9.e+]+))"),
              number(plain.out, R"("level":3,"game_seconds":([-0-9.e+]+))"));
}

TEST_F(AutoplayTables, AFileThatIsNotASoundSetOfTablesIsABadCommandLine) {
    // The message is wanted here, while autoplay() would drop it by default.
    const std::string err = (dir_ / "stderr.txt").string();
    const Output bad = autoplay("--tables '" + file("bad.tsv", "SYS_GET_CHARA_POINT\t1\n") + "'", err);
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.out, "");
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("bad.tsv: line 1: SYS_GET_CHARA_POINT has 1 entries, not 31"), std::string::npos)
        << text.str();
    EXPECT_EQ(autoplay("--tables '" + (dir_ / "absent.tsv").string() + "'").exitCode, 2);
}

}  // namespace
