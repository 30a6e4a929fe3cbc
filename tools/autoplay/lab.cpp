/*
 * Turns the records of many games into spreads of their figures and writes these as JSON or as a
 * table comparing two labs. The records are first split by status: only reached games feed the
 * figures, and the others leave just their seeds. Each figure is gathered into a list, sorted and
 * reduced to percentiles, and a figure without values stays empty. The reports carry that absence
 * through as null or a dash, so a missing figure is never shown as zero.
 */
#include "tools/autoplay/lab.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/session_io/json.h"

namespace autoplay {

namespace {

void writeSpread(session_io::JsonWriter& w, const std::optional<Spread>& s) {
    if (!s) {
        w.null();
        return;
    }
    w.beginObject().key("games").value(s->games).key("p10").value(s->p10).key("p50").value(s->p50);
    w.key("p90").value(s->p90).key("min").value(s->min).key("max").value(s->max).endObject();
}

// Writes members only, into an object the caller has opened and will close, so other members can
// stand before or after them.
void writeSummary(session_io::JsonWriter& w, const LabSummary& s) {
    w.key("seeds").value(s.seeds);
    w.key("reached").value(s.seeds - int(s.stoppedSeeds.size()));
    w.key("stopped_seeds").beginArray();
    for (unsigned seed : s.stoppedSeeds) w.value((long long)seed);
    w.endArray();
    w.key("all_clear_game_seconds");
    writeSpread(w, s.allClear);
    w.key("level_game_seconds").beginObject();
    for (const auto& [level, spread] : s.levels) {
        w.key(std::to_string(level));
        writeSpread(w, spread);
    }
    w.endObject();
    w.key("catches");
    writeSpread(w, s.catches);
    w.key("goal_game_seconds");
    writeSpread(w, s.goal);
    // With no reached game both seeds still hold their default 0, which would read like a real
    // seed, so null is written instead.
    if (s.goal) w.key("fastest_seed").value((long long)s.fastestSeed).key("slowest_seed").value((long long)s.slowestSeed);
    else w.key("fastest_seed").null().key("slowest_seed").null();
}

std::optional<double> median(const std::optional<Spread>& s) {
    return s ? std::optional<double>(s->p50) : std::nullopt;
}

std::optional<double> levelMedian(const LabSummary& s, int level) {
    const auto it = s.levels.find(level);
    return it == s.levels.end() ? std::nullopt : std::optional<double>(it->second.p50);
}

// B's extra levels are appended after A's, hence the sort: A with 2, 3, 5 and B with 2, 4 gives 2,
// 3, 5, 4 and then 2, 3, 4, 5.
std::vector<int> levelsOfEither(const LabSummary& a, const LabSummary& b) {
    std::vector<int> levels;
    for (const auto& [level, spread] : a.levels) levels.push_back(level);
    for (const auto& [level, spread] : b.levels)
        if (!a.levels.count(level)) levels.push_back(level);
    std::sort(levels.begin(), levels.end());
    return levels;
}

void writeDifference(session_io::JsonWriter& w, std::optional<double> a, std::optional<double> b) {
    if (a && b) w.value(*b - *a);
    else w.null();
}

}  // namespace

// Needs ascending values and p from 0 to 1. For 10, 20, 30, 40 and p = 0.9 the rank is 2.7, so the
// result lies 0.7 of the way from 30 to 40, which is 37. At p = 1 the upper index would run past
// the end, so it is held at the last value.
double percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const double rank = p * double(sorted.size() - 1);
    const size_t below = size_t(std::floor(rank));
    const size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (rank - double(below)) * (sorted[above] - sorted[below]);
}

std::optional<Spread> spreadOf(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    Spread s;
    s.games = int(values.size());
    s.p10 = percentile(values, 0.10);
    s.p50 = percentile(values, 0.50);
    s.p90 = percentile(values, 0.90);
    s.min = values.front();
    s.max = values.back();
    return s;
}

LabSummary summarize(const std::vector<RunRecord>& games) {
    LabSummary s;
    s.seeds = int(games.size());
    std::vector<double> allClear, catches, goal;
    std::map<int, std::vector<double>> levels;
    const RunRecord* fastest = nullptr;
    const RunRecord* slowest = nullptr;
    for (const RunRecord& g : games) {
        if (g.status != "reached") {
            s.stoppedSeeds.push_back(g.seed);
            continue;
        }
        // A reached game may lack a completion or some levels, so these spreads can cover fewer
        // games than the goal's; their own `games` count tells how many values went in.
        if (g.completion) allClear.push_back(g.completion->game);
        for (const LevelUp& l : g.levelUps) levels[l.level].push_back(l.at.game);
        catches.push_back(g.catches);
        goal.push_back(g.end.game);
        // Both comparisons are strict, so among equal times the game given first keeps its place.
        if (!fastest || g.end.game < fastest->end.game) fastest = &g;
        if (!slowest || g.end.game > slowest->end.game) slowest = &g;
    }
    s.allClear = spreadOf(allClear);
    // A level enters the map only together with a value, so its list is never empty and the spread
    // always exists.
    for (auto& [level, times] : levels) s.levels[level] = *spreadOf(times);
    s.catches = spreadOf(catches);
    s.goal = spreadOf(goal);
    if (fastest) s.fastestSeed = fastest->seed;
    if (slowest) s.slowestSeed = slowest->seed;
    return s;
}

std::string labJson(const LabSummary& summary, const std::string& extra) {
    session_io::JsonWriter w;
    w.beginObject();
    if (!extra.empty()) w.raw(extra);
    writeSummary(w, summary);
    w.endObject();
    return w.str();
}

std::string labDifferenceTable(const LabSummary& a, const LabSummary& b, const std::string& nameA,
                               const std::string& nameB) {
    char line[256];
    std::snprintf(line, sizeof line, "%-16s %14s %14s %12s %8s\n", "median of", nameA.substr(0, 14).c_str(),
                  nameB.substr(0, 14).c_str(), "B - A", "B / A");
    std::string out = line;
    // `unit` divides the values and their difference but cancels out of the ratio. Medians of 7200
    // and 9000 seconds with unit 3600 print as 2.000000, 2.500000, 0.500000 and 1.2500.
    auto row = [&](const std::string& name, std::optional<double> x, std::optional<double> y, double unit) {
        // The text is cut to fit the column, not rounded: 12345.678901 becomes 12345.6789.
        auto cell = [&](std::optional<double> v) { return v ? std::to_string(*v / unit).substr(0, 10) : std::string("-"); };
        const std::string diff = x && y ? std::to_string((*y - *x) / unit).substr(0, 10) : "-";
        // A zero median in A has no ratio and gets a dash, while the difference is still printed.
        const std::string ratio = x && y && *x != 0 ? std::to_string(*y / *x).substr(0, 6) : "-";
        std::snprintf(line, sizeof line, "%-16s %14s %14s %12s %8s\n", name.c_str(), cell(x).c_str(), cell(y).c_str(),
                      diff.c_str(), ratio.c_str());
        out += line;
    };
    for (int level : levelsOfEither(a, b))
        row("level " + std::to_string(level) + " (h)", levelMedian(a, level), levelMedian(b, level), 3600);
    row("all clear (h)", median(a.allClear), median(b.allClear), 3600);
    row("catches", median(a.catches), median(b.catches), 1);
    std::snprintf(line, sizeof line, "%-16s %14d %14d\n", "stopped games", int(a.stoppedSeeds.size()),
                  int(b.stoppedSeeds.size()));
    out += line;
    return out;
}

// Differences are B minus A in the figures' own units, so times stay in seconds here where the
// table shows hours. A level that only one lab reached is still listed, with null as its
// difference.
std::string labDifferenceJson(const LabSummary& a, const LabSummary& b, const std::string& nameA,
                              const std::string& nameB) {
    session_io::JsonWriter w;
    w.beginObject();
    w.key("a").beginObject().key("tables").value(nameA);
    writeSummary(w, a);
    w.endObject();
    w.key("b").beginObject().key("tables").value(nameB);
    writeSummary(w, b);
    w.endObject();
    w.key("difference").beginObject();
    w.key("all_clear_game_seconds");
    writeDifference(w, median(a.allClear), median(b.allClear));
    w.key("level_game_seconds").beginObject();
    for (int level : levelsOfEither(a, b)) {
        w.key(std::to_string(level));
        writeDifference(w, levelMedian(a, level), levelMedian(b, level));
    }
    w.endObject();
    w.key("catches");
    writeDifference(w, median(a.catches), median(b.catches));
    w.endObject();
    w.endObject();
    return w.str();
}

}  // namespace autoplay
