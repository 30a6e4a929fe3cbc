// The balance lab: one game per seed, and the spread of what the games took. Pure: the games'
// records in, the figures and their report out (the games are played by lab_runner.h).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/autoplay/run_record.h"

namespace autoplay {

// Percentiles of one figure over the games, by linear interpolation between the closest ranks
// (the value at rank p * (n - 1) of the sorted figures, counted from 0).
struct Spread {
    int games = 0;
    double p10 = 0, p50 = 0, p90 = 0, min = 0, max = 0;
};
std::optional<Spread> spreadOf(std::vector<double> values);  // none for no values
double percentile(const std::vector<double>& sorted, double p);

struct LabSummary {
    int seeds = 0;                      // games played
    std::vector<unsigned> stoppedSeeds; // games that did not reach the goal: left out of every figure
    std::optional<Spread> allClear;     // game seconds to the all clear
    std::map<int, Spread> levels;       // game seconds to each main level reached
    std::optional<Spread> catches;      // creatures touched in a game
    std::optional<Spread> goal;         // game seconds to the goal
    unsigned fastestSeed = 0, slowestSeed = 0;  // by the game time to the goal
};

// Over the games that reached their goal, in the order given.
LabSummary summarize(const std::vector<RunRecord>& games);

// One JSON object: "seeds", "reached", "stopped_seeds", "all_clear_game_seconds",
// "level_game_seconds" {"2": SPREAD, ...}, "catches", "goal_game_seconds", "fastest_seed",
// "slowest_seed"; a SPREAD is {"games","p10","p50","p90","min","max"}, null with no game.
// `extra` (already encoded "key":value pairs) goes first.
std::string labJson(const LabSummary& summary, const std::string& extra = "");

// Two labs over the same seeds, A then B: the median of every figure with B - A, for people.
std::string labDifferenceTable(const LabSummary& a, const LabSummary& b, const std::string& nameA,
                               const std::string& nameB);
// {"a":LAB,"b":LAB,"difference":{"all_clear_game_seconds":B-A of the medians, "level_game_seconds":
// {"2":...}, "catches":...}}, each lab with its "tables" file.
std::string labDifferenceJson(const LabSummary& a, const LabSummary& b, const std::string& nameA,
                              const std::string& nameB);

}  // namespace autoplay
