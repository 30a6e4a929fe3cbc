// The balance lab played for real: its report has its shape, and its figures are those of the
// single-seed reports of the same seeds.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Output {
    int exitCode = -1;
    std::string out;
};

Output autoplay(const std::string& args) {
    Output o;
    const std::string command = std::string("'") + KELPO_AUTOPLAY + "' --no-jvm " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return o;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) o.out.append(buf, n);
    const int status = ::pclose(pipe);
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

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
    double p10, p50, p90, min, max;
};
Figures spread(const std::string& json, const std::string& key) {
    std::smatch m;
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
    std::sort(v.begin(), v.end());
    return {v[0] + 0.2 * (v[1] - v[0]), v[1], v[1] + 0.8 * (v[2] - v[1]), v[0], v[2]};
}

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
    EXPECT_EQ(lab.out.find(R"("5":)"), std::string::npos) << "no level past the goal: " << lab.out;

    std::vector<double> levels[5], catches, ends;
    std::vector<unsigned> seeds;
    for (unsigned seed : {3u, 4u, 5u}) {
        const Output single = autoplay("--seed " + std::to_string(seed) + " --until level 4");
        ASSERT_EQ(single.exitCode, 0) << single.out;
        for (int level : {2, 3, 4})
            levels[level].push_back(
                number(single.out, R"("level":)" + std::to_string(level) + R"(,"game_seconds":([-0-9.e+]+))"));
        catches.push_back(number(single.out, R"("catches":([0-9]+),)"));
        ends.push_back(number(single.out, R"("seed":[0-9]+,"game_seconds":([-0-9.e+]+))"));
        seeds.push_back(seed);
    }
    for (int level : {2, 3, 4})
        expectFigures(spread(lab.out, R"(")" + std::to_string(level) + R"(")"), expected(levels[level]),
                      "level " + std::to_string(level));
    expectFigures(spread(lab.out, R"("catches")"), expected(catches), "catches");
    expectFigures(spread(lab.out, R"("goal_game_seconds")"), expected(ends), "goal");
    const auto fastest = std::min_element(ends.begin(), ends.end()) - ends.begin();
    const auto slowest = std::max_element(ends.begin(), ends.end()) - ends.begin();
    EXPECT_EQ(number(lab.out, R"("fastest_seed":([0-9]+))"), seeds[size_t(fastest)]);
    EXPECT_EQ(number(lab.out, R"("slowest_seed":([0-9]+))"), seeds[size_t(slowest)]);
}

}  // namespace
