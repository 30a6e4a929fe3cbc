/*
 * Draws one run, or the spread of many, as a PNG by giving gnuplot a data file and a script. The
 * data functions write columns and the script functions pick them by number, so a change to the
 * columns has to be made in both. plot takes the data text and a function that makes the script
 * once the data file's path is known, and sees to the files and the process. Times are kept in
 * seconds and divided by 3600 for both curves and markers, so that they share the axis in hours.
 */
#include "tools/autoplay/chart.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// POSIX leaves this declaration to the program. It is passed on so that gnuplot runs with this
// process's environment.
extern char** environ;

namespace autoplay {

namespace fs = std::filesystem;

namespace {

// A file name inside a gnuplot string: single quotes take everything but a quote literally.
std::string quoted(const std::string& path) {
    // A quote is written twice: it's.png becomes 'it''s.png'.
    std::string out = "'";
    for (char c : path) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// A dashed line with its level's words at the top for each level-up (level, game seconds), and a
// solid line for the all clear, its words on the left of it so that they stay inside the plot at
// its end.
std::string markers(const std::vector<std::pair<int, double>>& levels, std::optional<double> allClear,
                    const std::string& allClearWords) {
    std::string s;
    // gnuplot replaces an arrow or label whose number is used again, so each marker gets its own.
    // After three level-ups the all clear is number 4.
    int n = 1;
    // snprintf cuts what does not fit, the line's end included, so longer words need a larger
    // buffer.
    char line[200];
    for (const auto& [level, seconds] : levels) {
        // A level-up at 5400 seconds stands at 1.5 on the axis. "first" places it by the data and
        // "graph" by the height of the plot, 0 at the bottom and 1 at the top.
        const double at = seconds / 3600;
        std::snprintf(line, sizeof line,
                      "set arrow %d from first %.6f, graph 0 to first %.6f, graph 1 nohead dt 2 lc rgb '#999999'\n", n,
                      at, at);
        s += line;
        std::snprintf(line, sizeof line, "set label %d 'L%d' at first %.6f, graph 0.97 offset 0.3,0\n", n, level, at);
        s += line;
        ++n;
    }
    // The words go between quotes as they are, so they must not hold a quote themselves; both
    // callers pass fixed text.
    if (allClear) {
        const double at = *allClear / 3600;
        std::snprintf(line, sizeof line,
                      "set arrow %d from first %.6f, graph 0 to first %.6f, graph 1 nohead lw 1.5 lc rgb '#d04040'\n", n,
                      at, at);
        s += line;
        std::snprintf(line, sizeof line, "set label %d '%s' at first %.6f, graph 0.5 right rotate by 90 offset -1.5,0\n",
                      n, allClearWords.c_str(), at);
        s += line;
    }
    return s;
}

}  // namespace

std::string chartData(const RunRecord& r) {
    std::string out = "# game_hours points creatures\n";
    char line[96];
    for (const Sample& s : r.samples) {
        std::snprintf(line, sizeof line, "%.6f %d %d\n", s.game / 3600, s.points, s.collected);
        out += line;
    }
    // Carries the curves on to the end of the run when the last sample lies before it, and adds no
    // second row when it does not. The test for empty must come first, as back() needs an element.
    if (r.samples.empty() || r.samples.back().game < r.end.game) {
        std::snprintf(line, sizeof line, "%.6f %d %d\n", r.end.game / 3600, r.points, r.collected);
        out += line;
    }
    return out;
}

std::string chartScript(const RunRecord& r, const std::string& data, const std::string& png) {
    std::string s;
    s += "set terminal pngcairo size 960,540 font 'DejaVu Sans,10'\n";
    s += "set output " + quoted(png) + "\n";
    s += "set title 'kelpo-autoplay: policy " + r.policy + ", seed " + std::to_string(r.seed) + "'\n";
    s += "set xlabel 'game time (hours)'\nset ylabel 'points'\nset y2label 'creatures collected'\n";
    s += "set y2range [0:31]\nset ytics nomirror\nset y2tics 0,5,31\nset key right bottom\nset grid\n";
    std::vector<std::pair<int, double>> levels;
    for (const LevelUp& l : r.levelUps) levels.emplace_back(l.level, l.at.game);
    s += markers(levels, r.completion ? std::optional<double>(r.completion->game) : std::nullopt, "all clear");
    // The plot command comes last because the settings before it apply to what it draws. Steps
    // hold each value until the next sample, and the second curve is read against the right-hand
    // axis.
    s += "plot " + quoted(data) + " using 1:2 with steps lw 2 title 'points', \\\n     " + quoted(data) +
         " using 1:3 axes x1y2 with steps lw 2 title 'creatures collected'\n";
    return s;
}

namespace {

// Writes the data beside the script in a temporary directory and runs gnuplot on them.
bool plot(const std::string& dataText, const std::function<std::string(const std::string& data)>& scriptFor,
          std::string* error) {
    // mkdtemp writes the directory's real name over the X's, so the string must be one that can be
    // changed.
    std::string dir = (fs::temp_directory_path() / "kelpo-chart-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        if (error) *error = "no temporary directory";
        return false;
    }
    const std::string data = dir + "/run.dat", script = dir + "/chart.gp";
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before gnuplot starts.
    std::ofstream(data) << dataText;
    std::ofstream(script) << scriptFor(data);
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("gnuplot"), const_cast<char*>(script.c_str()), nullptr};
    int status = 0;
    // No shell is involved, so the script's path needs no quoting here. The call returns an error
    // number, not -1, when it fails.
    const int spawned = posix_spawnp(&pid, "gnuplot", nullptr, nullptr, argv, environ);
    // gnuplot must have ended before the directory with its input is removed.
    if (spawned == 0) waitpid(pid, &status, 0);
    std::error_code ec;
    // Runs whether or not gnuplot started. The error code is not looked at, so a failed clean-up
    // does not fail the chart.
    fs::remove_all(dir, ec);
    if (spawned != 0) {
        if (error) *error = "gnuplot is not installed (scripts/setup installs gnuplot-nox)";
        return false;
    }
    // A gnuplot ended by a signal counts as a failure, just like an exit status other than 0.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (error) *error = "gnuplot could not draw the chart";
        return false;
    }
    return true;
}

// A run's points and collection at game time t: its last sample up to t (its end value after it).
Sample sampleAt(const RunRecord& r, double t) {
    // Relies on the samples being in order of time. With samples at 0, 60 and 120, t = 90 gives
    // the values of 60; before the first sample both values are 0.
    Sample at{t, 0, 0};
    for (const Sample& s : r.samples) {
        if (s.game > t) break;
        at.points = s.points;
        at.collected = s.collected;
    }
    if (t >= r.end.game) {
        at.points = r.points;
        at.collected = r.collected;
    }
    return at;
}

// The games the spread is drawn over: those that reached their goal, or every game if none did.
std::vector<const RunRecord*> drawnGames(const std::vector<RunRecord>& games) {
    // The pointers lead into `games`, which must outlive the result.
    std::vector<const RunRecord*> out;
    for (const RunRecord& g : games)
        if (g.status == "reached") out.push_back(&g);
    if (out.empty())
        for (const RunRecord& g : games) out.push_back(&g);
    return out;
}

}  // namespace

bool drawChart(const RunRecord& record, const std::string& png, std::string* error) {
    if (plot(chartData(record), [&](const std::string& data) { return chartScript(record, data, png); }, error)) return true;
    // plot does not know the picture's name, so its general message is replaced by one that has
    // it. The match is on the message's first words, so the two texts must change together.
    if (error && error->rfind("gnuplot could not", 0) == 0) *error = "gnuplot could not draw " + png;
    return false;
}

std::string spreadChartData(const std::vector<RunRecord>& games) {
    const std::vector<const RunRecord*> drawn = drawnGames(games);
    double last = 0;
    // The axis runs to the end of the longest game drawn; a shorter one keeps its end values from
    // its own end onwards.
    for (const RunRecord* g : drawn) last = std::max(last, g->end.game);
    std::string out = "# game_hours points_p10 points_p50 points_p90 creatures_p10 creatures_p50 creatures_p90\n";
    char line[160];
    // With no games just the heading is written, so spreadOf below has at least one value to work
    // on.
    for (int step = 0; step <= kSpreadChartSteps && !drawn.empty(); ++step) {
        const double t = last * step / kSpreadChartSteps;
        std::vector<double> points, creatures;
        for (const RunRecord* g : drawn) {
            const Sample s = sampleAt(*g, t);
            points.push_back(s.points);
            creatures.push_back(s.collected);
        }
        const Spread p = *spreadOf(points), c = *spreadOf(creatures);
        std::snprintf(line, sizeof line, "%.6f %.3f %.3f %.3f %.3f %.3f %.3f\n", t / 3600, p.p10, p.p50, p.p90, c.p10,
                      c.p50, c.p90);
        out += line;
    }
    return out;
}

std::string spreadChartScript(const LabSummary& summary, const std::string& title, const std::string& data,
                              const std::string& png) {
    std::string s;
    s += "set terminal pngcairo size 960,540 font 'DejaVu Sans,10'\n";
    s += "set output " + quoted(png) + "\n";
    s += "set title " + quoted(title) + "\n";
    s += "set xlabel 'game time (hours)'\nset ylabel 'points'\nset y2label 'creatures collected'\n";
    s += "set y2range [0:31]\nset ytics nomirror\nset y2tics 0,5,31\nset key outside below horizontal\nset bmargin 5\nset grid\n";
    s += "set style fill transparent solid 0.25 noborder\n";
    // Each level-up at its median time, the all clear at its median.
    std::vector<std::pair<int, double>> levels;
    // Column 1 is the hours, 2 to 4 are the points at p10, p50 and p90, and 5 to 7 the creatures
    // likewise.
    for (const auto& [level, spread] : summary.levels) levels.emplace_back(level, spread.p50);
    s += markers(levels, summary.allClear ? std::optional<double>(summary.allClear->p50) : std::nullopt,
                 "all clear (median)");
    // Three columns in "using 1:2:4" fill the band between p10 and p90. Each band is listed before
    // its median, so the line is drawn over it.
    s += "plot " + quoted(data) + " using 1:2:4 with filledcurves lc rgb '#3070c0' title 'points p10-p90', \\\n";
    s += "     " + quoted(data) + " using 1:3 with lines lw 2 lc rgb '#3070c0' title 'points median', \\\n";
    s += "     " + quoted(data) + " using 1:5:7 axes x1y2 with filledcurves lc rgb '#40a040' title 'creatures p10-p90', \\\n";
    s += "     " + quoted(data) + " using 1:6 axes x1y2 with lines lw 2 lc rgb '#40a040' title 'creatures median'\n";
    return s;
}

bool drawSpreadChart(const std::vector<RunRecord>& games, const LabSummary& summary, const std::string& title,
                     const std::string& png, std::string* error) {
    // The function given to plot holds references to this call's arguments, which is enough
    // because plot uses it before returning.
    if (plot(spreadChartData(games), [&](const std::string& data) { return spreadChartScript(summary, title, data, png); },
             error))
        return true;
    if (error && error->rfind("gnuplot could not", 0) == 0) *error = "gnuplot could not draw " + png;
    return false;
}

}  // namespace autoplay
