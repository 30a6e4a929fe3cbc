// The balance lab's parts without a game: the spread of a figure, the summary over games, the
// record a child hands back, and the child runner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/autoplay/balance_file.h"
#include "tools/autoplay/child_runs.h"
#include "tools/autoplay/lab.h"
#include "tools/autoplay/record_transfer.h"

namespace autoplay {
namespace {

// Fixes how a list of figures becomes a spread, which the summaries and differences further down
// are then checked with. The lists are given unsorted on purpose, and a single value has to serve
// as all five figures.
TEST(AutoplayLab, SpreadsInterpolateBetweenTheClosestRanks) {
    struct Case {
        std::vector<double> values;
        double p10, p50, p90, min, max;
    };
    // A percentile sits at rank p * (n - 1) of the sorted values. For 10 to 50 in five steps, p10
    // is at rank 0.4, so 10 + 0.4 * 10 = 14, and p90 at rank 3.6, so 40 + 0.6 * 10 = 46. For 3, 3,
    // 3, 9, p90 is at rank 2.7: 3 + 0.7 * 6 = 7.2.
    const Case cases[] = {
        {{5}, 5, 5, 5, 5, 5},
        {{2, 1}, 1.1, 1.5, 1.9, 1, 2},
        {{50, 10, 40, 20, 30}, 14, 30, 46, 10, 50},
        {{3, 3, 3, 9}, 3, 3, 7.2, 3, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.size());
        const std::optional<Spread> s = spreadOf(c.values);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->games, int(c.values.size()));
        EXPECT_NEAR(s->p10, c.p10, 1e-12);
        EXPECT_NEAR(s->p50, c.p50, 1e-12);
        EXPECT_NEAR(s->p90, c.p90, 1e-12);
        EXPECT_EQ(s->min, c.min);
        EXPECT_EQ(s->max, c.max);
    }
    // No values means no spread at all, not one of zeros.
    EXPECT_FALSE(spreadOf({}));
}

// Builds a record by hand, so the summary can be tested on round numbers. `end` is the time the
// game ended and, for a game that reached its goal, also the time of completion; a stopped game
// gets no completion.
RunRecord game(unsigned seed, double end, std::vector<std::pair<int, double>> levels, int catches,
               const char* status = "reached") {
    RunRecord r;
    r.seed = seed;
    r.status = status;
    r.end.game = end;
    for (auto [level, at] : levels) r.levelUps.push_back({level, {at, 0}, 1, 1});
    r.catches = catches;
    if (r.status == "reached") r.completion = Moment{end, 0};
    return r;
}

// Seed 6 stopped with the earliest end, the earliest level-ups and the most catches, so letting it
// into any figure would show. Without it the ends are 300, 100 and 200: median 200, fastest seed
// 5, slowest seed 4.
TEST(AutoplayLab, TheSummaryLeavesOutGamesThatStoppedAndNamesTheExtremes) {
    const LabSummary s = summarize({game(4, 300, {{2, 10}, {3, 100}}, 30), game(5, 100, {{2, 20}}, 10),
                                    game(6, 50, {{2, 1}, {3, 2}}, 99, "stopped"), game(7, 200, {{2, 30}, {3, 300}}, 20)});
    EXPECT_EQ(s.seeds, 4);
    EXPECT_EQ(s.stoppedSeeds, std::vector<unsigned>{6});
    ASSERT_TRUE(s.allClear);
    EXPECT_EQ(s.allClear->games, 3);
    EXPECT_EQ(s.allClear->p50, 200);
    ASSERT_EQ(s.levels.size(), 2u);
    EXPECT_EQ(s.levels.at(2).games, 3);
    EXPECT_EQ(s.levels.at(2).p50, 20);
    EXPECT_EQ(s.levels.at(3).games, 2);  // the game that reached its goal at level 2 has no level 3
    EXPECT_EQ(s.levels.at(3).min, 100);
    EXPECT_EQ(s.catches->max, 30);
    EXPECT_EQ(s.fastestSeed, 5u);
    EXPECT_EQ(s.slowestSeed, 4u);
    // The second argument is a piece of JSON without braces, expected at the front of the object,
    // ahead of the lab's own fields.
    const std::string json = labJson(s, "\"policy\":\"alternate\"");
    EXPECT_EQ(json.rfind("{\"policy\":\"alternate\",\"seeds\":4,\"reached\":3,\"stopped_seeds\":[6],", 0), 0u) << json;
    // Level 2 came at 10, 20 and 30 seconds: p10 is 10 + 0.2 * 10 = 12 and p90 is 20 + 0.8 * 10 =
    // 28.
    EXPECT_NE(json.find("\"level_game_seconds\":{\"2\":{\"games\":3,\"p10\":12,\"p50\":20,\"p90\":28,\"min\":10,\"max\":30},"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"fastest_seed\":5,\"slowest_seed\":4}"), std::string::npos) << json;
    // No game reached: no figure, no extreme.
    const std::string none = labJson(summarize({game(1, 9, {}, 0, "stopped")}));
    EXPECT_NE(none.find("\"all_clear_game_seconds\":null,\"level_game_seconds\":{},\"catches\":null"), std::string::npos)
        << none;
    EXPECT_NE(none.find("\"fastest_seed\":null"), std::string::npos) << none;
}

// One game a side makes each median that game's own figure: 3600 - 7200 = -3600 for the all clear,
// 40 - 100 = -60 for level 2 and 30 - 50 = -20 for the catches. Level 3 was reached on side B
// only, so its difference is null, not 0.
TEST(AutoplayLab, TheDifferenceOfTwoLabsIsBMinusAOfTheMedians) {
    const LabSummary a = summarize({game(1, 7200, {{2, 100}}, 50)});
    const LabSummary b = summarize({game(1, 3600, {{2, 40}, {3, 90}}, 30)});
    const std::string json = labDifferenceJson(a, b, "a.tsv", "b.tsv");
    EXPECT_EQ(json.rfind("{\"a\":{\"tables\":\"a.tsv\",\"seeds\":1,", 0), 0u) << json;
    EXPECT_NE(json.find("\"difference\":{\"all_clear_game_seconds\":-3600,\"level_game_seconds\":{\"2\":-60,\"3\":null},"
                        "\"catches\":-20}}"),
              std::string::npos)
        << json;
    const std::string table = labDifferenceTable(a, b, "a.tsv", "b.tsv");
    EXPECT_NE(table.find("all clear (h)"), std::string::npos) << table;
    EXPECT_NE(table.find("0.5"), std::string::npos) << table;  // B / A of the all clear
}

TEST(AutoplayLab, ARecordCrossesToTheParentExactly) {
    // The values are ones a careless text form would spoil: a seed above the largest signed 32-bit
    // number, fractions that need 17 digits, such as 0.1 + 0.2, and an exponent of -300. That is
    // why the times are compared with EXPECT_EQ and no tolerance.
    RunRecord r = game(4000000000u, 1.0 / 3.0 + 17580.1, {{2, 0.1 + 0.2}, {3, 1e-300}}, 1117, "stopped");
    // Records are text with one item a line, so a line break inside the reason has to arrive as a
    // space; otherwise its second half would read as an item of its own.
    r.reason = "no progress\nin an hour";
    // Set by hand, as game() leaves it empty for a stopped game. Status and completion have to
    // cross independently of each other.
    r.completion = Moment{12345.678901234567, 2.5};
    r.points = 11111;
    r.collected = 31;
    r.level = 9;
    r.samples = {{10.000000000000002, 1, 1}, {600, 170, 6}};
    RunRecord back;
    ASSERT_TRUE(decodeRecord(encodeRecord(r), back));
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.status, "stopped");
    EXPECT_EQ(back.reason, "no progress in an hour");
    EXPECT_EQ(back.end.game, r.end.game);
    ASSERT_EQ(back.levelUps.size(), 2u);
    EXPECT_EQ(back.levelUps[0].at.game, 0.1 + 0.2);
    EXPECT_EQ(back.levelUps[1].at.game, 1e-300);
    ASSERT_TRUE(back.completion);
    EXPECT_EQ(back.completion->game, 12345.678901234567);
    EXPECT_EQ(back.catches, 1117);
    EXPECT_EQ(back.level, 9);
    ASSERT_EQ(back.samples.size(), 2u);
    EXPECT_EQ(back.samples[0].game, 10.000000000000002);
    EXPECT_EQ(back.samples[1].points, 170);
    // In turn: nothing at all, a record that breaks off after the seed, a seed that is not a
    // number, and a line with an unknown word.
    for (const char* bad : {"", "seed 1\n", "seed x\nstatus reached\nend 1 1\n", "seed 1\nstatus reached\nend 1 1\nfoo\n"})
        EXPECT_FALSE(decodeRecord(bad, back)) << bad;
}

TEST(AutoplayLab, ChildrenRunAFewAtATimeAndEveryOutputArrivesWhole) {
    // Outputs larger than a pipe holds, from children running at once: read as they come, or the
    // runner and its children wait for each other for ever.
    std::map<size_t, ChildResult> results;
    ChildRuns runs;
    runs.count = 5;
    runs.jobs = 2;
    runs.captureStderr = true;
    runs.run = [](size_t i, std::FILE* out) {
        // Length and letter both depend on the child, so output that was cut short, mixed up or
        // handed to the wrong index cannot compare equal.
        const std::string big(300000 + i, char('a' + i));
        std::fputs(big.c_str(), out);
        std::fflush(out);
        std::fprintf(stderr, "progress\nlast words of %zu\n", i);
        // Children 1 and 3 exit with 1, yet runChildren must still return true: a child's exit
        // code is part of its result, not a failure of the runner.
        return int(i % 2);
    };
    // Stored by index, since children running side by side may finish in any order.
    runs.done = [&](size_t i, const ChildResult& r) { results[i] = r; };
    ASSERT_TRUE(runChildren(runs));
    ASSERT_EQ(results.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(results[i].exitCode, int(i % 2));
        EXPECT_EQ(results[i].output, std::string(300000 + i, char('a' + i)));
        // Only the last line of standard error is kept, without its line break; the "progress"
        // line before it is dropped.
        EXPECT_EQ(results[i].lastError, "last words of " + std::to_string(i));
    }
}

// -- Balance tables from a file ------------------------------------------------------------------

// The built-in file with one line replaced (or dropped, for an empty replacement).
std::string builtInWith(const std::string& table, const std::string& line) {
    std::string out;
    // Starts from the writer's own text, so comment lines and row order stay as they are. A
    // replacement keeps the row's place and thus the line numbers the error messages are checked
    // for, while a dropped row moves the later ones up by one.
    std::istringstream in(balanceTablesTsv(kelpo::BalanceTables{}));
    for (std::string l; std::getline(in, l);) {
        if (l.rfind(table + "\t", 0) == 0) {
            if (!line.empty()) out += line + "\n";
        } else {
            out += l + "\n";
        }
    }
    return out;
}

TEST(AutoplayTablesFile, TheBuiltInTablesReadBackAsThemselves) {
    const kelpo::BalanceTables builtIn;
    kelpo::BalanceTables read;
    // Wiped first, so that the comparison of this table below can succeed only if the parser
    // really filled it in.
    read.SYS_GET_CHARA_POINT.fill(0);
    std::string error;
    ASSERT_TRUE(parseBalanceTables(balanceTablesTsv(builtIn), read, error)) << error;
    EXPECT_EQ(read.NEX_LEVEL_NEED_POINT_TABLE, builtIn.NEX_LEVEL_NEED_POINT_TABLE);
    EXPECT_EQ(read.POINT_TABLE_THANKS_REVIEW, builtIn.POINT_TABLE_THANKS_REVIEW);
    EXPECT_EQ(read.POINT_TABLE_THANKS_TWEET, builtIn.POINT_TABLE_THANKS_TWEET);
    EXPECT_EQ(read.SPEED_LEVEL_MIN_TALE, builtIn.SPEED_LEVEL_MIN_TALE);
    EXPECT_EQ(read.SPEED_LEVEL_MAX_TALE, builtIn.SPEED_LEVEL_MAX_TALE);
    EXPECT_EQ(read.SYS_GET_CHARA_POINT, builtIn.SYS_GET_CHARA_POINT);
    EXPECT_EQ(read.SYS_GET_CHARA_RARE_STAR, builtIn.SYS_GET_CHARA_RARE_STAR);
    EXPECT_EQ(read.SYS_GET_CHARA_APPEAR_SPEED, builtIn.SYS_GET_CHARA_APPEAR_SPEED);
    EXPECT_EQ(read.SYS_GET_CHARA_SHUTUGEN_KAKURITSU, builtIn.SYS_GET_CHARA_SHUTUGEN_KAKURITSU);
    EXPECT_TRUE(kelpo::appearanceWeightsOf(read.SYS_GET_CHARA_SHUTUGEN_KAKURITSU).ok);
    // A maker's change, written with Windows line ends and a comment, is taken as it stands.
    std::string edited = builtInWith("SPEED_LEVEL_MAX_TALE", "SPEED_LEVEL_MAX_TALE\t20\t16\t12\t9\t6");
    // The step of 2 passes over the "\r\n" just written. With a step of 1 the search would find
    // the same line feed again and go on inserting for ever.
    for (size_t at = 0; (at = edited.find('\n', at)) != std::string::npos; at += 2) edited.replace(at, 1, "\r\n");
    ASSERT_TRUE(parseBalanceTables("# tried on a Tuesday\r\n" + edited, read, error)) << error;
    EXPECT_EQ(read.SPEED_LEVEL_MAX_TALE, (std::array<int, 5>{20, 16, 12, 9, 6}));
}

TEST(AutoplayTablesFile, ABadFileSaysWhereAndChangesNothing) {
    // Weights moved between creatures still add up; one changed alone does not.
    std::string weights = "SYS_GET_CHARA_SHUTUGEN_KAKURITSU\t2001";
    // Only the first weight differs from the built-in row, by 1, which gives the sum of 10001 that
    // the message must name.
    for (int i = 1; i < 31; ++i) weights += "\t" + std::to_string(kelpo::BalanceTables{}.SYS_GET_CHARA_SHUTUGEN_KAKURITSU[size_t(i)]);
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {builtInWith("SPEED_LEVEL_MIN_TALE", ""), "the table SPEED_LEVEL_MIN_TALE is missing"},
        {builtInWith("SPEED_LEVEL_MIN_TALE", "SPEED_LEVEL_MIN_TALE\t5\t5\t5\t5"),
         "line 9: SPEED_LEVEL_MIN_TALE has 4 entries, not 5"},
        {builtInWith("SPEED_LEVEL_MIN_TALE", "SPEED_LEVEL_MIN_TALE\t5\t5\t5\t5\t3\t"),
         "line 9: SPEED_LEVEL_MIN_TALE has 6 entries, not 5"},
        {builtInWith("SPEED_LEVEL_MIN_TALE", "SPEED_LEVEL_MIN_TALE\t5\t5\tfive\t5\t3"),
         "line 9: SPEED_LEVEL_MIN_TALE entry 2 is not a whole number: 'five'"},
        {builtInWith("SPEED_LEVEL_MIN_TALE", "SPEED_LEVEL_MIN_TALE\t5\t5\t5\t5\t9999999999"),
         "line 9: SPEED_LEVEL_MIN_TALE entry 4 is not a whole number: '9999999999'"},
        {builtInWith("SPEED_LEVEL_MIN_TALE", "SPEED_LEVEL_MIN_TIME\t5\t5\t5\t5\t3"),
         "line 9: no balance table is called 'SPEED_LEVEL_MIN_TIME'"},
        {balanceTablesTsv(kelpo::BalanceTables{}) + "SYS_GET_CHARA_POINT\t1",
         "line 15: SYS_GET_CHARA_POINT is given again (first on line 11)"},
        {builtInWith("SYS_GET_CHARA_SHUTUGEN_KAKURITSU", weights),
         "the 31 weights (SYS_GET_CHARA_SHUTUGEN_KAKURITSU) add up to 10001, not 10000"},
        {"", "the table NEX_LEVEL_NEED_POINT_TBL is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        kelpo::BalanceTables tables;
        tables.SYS_GET_CHARA_POINT[0] = 77;
        std::string error;
        EXPECT_FALSE(parseBalanceTables(c.text, tables, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(tables.SYS_GET_CHARA_POINT[0], 77);
    }
}

// Tables the game would take but cannot play on: each refused, naming the table's line and the
// entry. Line numbers count the built-in file's five comment lines.
TEST(AutoplayTablesFile, EntriesTheGameCannotPlayOnAreRefused) {
    const kelpo::BalanceTables builtIn;
    // The first two weights changed so that the sum stays 10000.
    auto weightsWith = [&](int first, int second) {
        std::string line = "SYS_GET_CHARA_SHUTUGEN_KAKURITSU\t" + std::to_string(first) + "\t" + std::to_string(second);
        for (int i = 2; i < 31; ++i) line += "\t" + std::to_string(builtIn.SYS_GET_CHARA_SHUTUGEN_KAKURITSU[size_t(i)]);
        return builtInWith("SYS_GET_CHARA_SHUTUGEN_KAKURITSU", line);
    };
    // Giving the second creature's weight to the first keeps the sum at 10000. The check of the
    // sum then has nothing to say, and the refusal has to come from the rule for single entries.
    const int w0 = builtIn.SYS_GET_CHARA_SHUTUGEN_KAKURITSU[0], w1 = builtIn.SYS_GET_CHARA_SHUTUGEN_KAKURITSU[1];
    // The other 30 entries are 1, a value allowed in all three tables this is used for, so entry 0
    // is the only one to complain about.
    auto creatureTable = [](const std::string& table, int first) {
        std::string line = table + "\t" + std::to_string(first);
        for (int i = 1; i < 31; ++i) line += "\t1";
        return builtInWith(table, line);
    };
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {builtInWith("NEX_LEVEL_NEED_POINT_TBL", "NEX_LEVEL_NEED_POINT_TBL\t-50\t120\t230\t380\t510\t630\t840\t1000"),
         "line 6: NEX_LEVEL_NEED_POINT_TBL entry 0 is -50, must be at least 1 (the points of the next level)"},
        {weightsWith(w0 + w1, 0),
         "line 14: SYS_GET_CHARA_SHUTUGEN_KAKURITSU entry 1 is 0, must be at least 1 (a weight of 0 or less never "
         "draws the creature)"},
        {weightsWith(w0 + w1 + 1000, -1000),
         "line 14: SYS_GET_CHARA_SHUTUGEN_KAKURITSU entry 1 is -1000, must be at least 1 (a weight of 0 or less "
         "never draws the creature)"},
        {builtInWith("SPEED_LEVEL_MIN_TALE", "SPEED_LEVEL_MIN_TALE\t5\t30\t5\t5\t3"),
         "line 10: SPEED_LEVEL_MAX_TALE entry 1 is 20, below SPEED_LEVEL_MIN_TALE entry 1 (30 on line 9)"},
        {builtInWith("SPEED_LEVEL_MIN_TALE", "SPEED_LEVEL_MIN_TALE\t5\t5\t-1\t5\t3"),
         "line 9: SPEED_LEVEL_MIN_TALE entry 2 is -1, must be at least 0 (a wait in seconds)"},
        {builtInWith("POINT_TABLE_THANKS_TWEET", "POINT_TABLE_THANKS_TWEET\t20\t50\t60\t70\t90\t120\t130\t180\t-1"),
         "line 8: POINT_TABLE_THANKS_TWEET entry 8 is -1, must be at least 0 (a bonus in points)"},
        {creatureTable("SYS_GET_CHARA_POINT", -5),
         "line 11: SYS_GET_CHARA_POINT entry 0 is -5, must be at least 0 (the points of a catch)"},
        {creatureTable("SYS_GET_CHARA_RARE_STAR", 6),
         "line 12: SYS_GET_CHARA_RARE_STAR entry 0 is 6, must be 1 to 5 (the rarity level that lets it in)"},
        {creatureTable("SYS_GET_CHARA_APPEAR_SPEED", 0),
         "line 13: SYS_GET_CHARA_APPEAR_SPEED entry 0 is 0, must be 1 to 5 (the speed level that lets it in)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        kelpo::BalanceTables tables;
        std::string error;
        EXPECT_FALSE(parseBalanceTables(c.text, tables, error));
        EXPECT_EQ(error, c.error);
        // Matters most for the first case, where the -50 is in this very table and must not reach
        // the caller.
        EXPECT_EQ(tables.NEX_LEVEL_NEED_POINT_TABLE, builtIn.NEX_LEVEL_NEED_POINT_TABLE);
    }
    // The edges are taken: a wait of 0, a maximum equal to its minimum, a weight of 1.
    kelpo::BalanceTables tables;
    std::string error;
    // Entry 0 is a wait of 0, and entry 1 is 20, equal to the built-in maximum, where 30 was
    // refused above.
    EXPECT_TRUE(parseBalanceTables(builtInWith("SPEED_LEVEL_MIN_TALE", "SPEED_LEVEL_MIN_TALE\t0\t20\t5\t5\t3"),
                                   tables, error)) << error;
    // One point of weight is left to the second creature and the rest goes to the first, so the
    // sum is still 10000.
    EXPECT_TRUE(parseBalanceTables(weightsWith(w0 + w1 - 1, 1), tables, error)) << error;
}

}  // namespace
}  // namespace autoplay
