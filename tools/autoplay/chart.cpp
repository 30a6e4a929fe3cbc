#include "tools/autoplay/chart.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace autoplay {

namespace fs = std::filesystem;

namespace {

// A file name inside a gnuplot string: single quotes take everything but a quote literally.
std::string quoted(const std::string& path) {
    std::string out = "'";
    for (char c : path) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

}  // namespace

std::string chartData(const RunRecord& r) {
    std::string out = "# game_hours points creatures\n";
    char line[96];
    for (const Sample& s : r.samples) {
        std::snprintf(line, sizeof line, "%.6f %d %d\n", s.game / 3600, s.points, s.collected);
        out += line;
    }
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
    int n = 1;
    char line[160];
    for (const LevelUp& l : r.levelUps) {
        std::snprintf(line, sizeof line,
                      "set arrow %d from first %.6f, graph 0 to first %.6f, graph 1 nohead dt 2 lc rgb '#999999'\n", n,
                      l.at.game / 3600, l.at.game / 3600);
        s += line;
        std::snprintf(line, sizeof line, "set label %d 'L%d' at first %.6f, graph 0.97 offset 0.3,0\n", n, l.level,
                      l.at.game / 3600);
        s += line;
        ++n;
    }
    if (r.completion) {
        // A solid line, its words on the left of it so that they stay inside the plot at its end.
        const double at = r.completion->game / 3600;
        std::snprintf(line, sizeof line,
                      "set arrow %d from first %.6f, graph 0 to first %.6f, graph 1 nohead lw 1.5 lc rgb '#d04040'\n", n,
                      at, at);
        s += line;
        std::snprintf(line, sizeof line, "set label %d 'all clear' at first %.6f, graph 0.5 right rotate by 90 offset -1.5,0\n",
                      n, at);
        s += line;
    }
    s += "plot " + quoted(data) + " using 1:2 with steps lw 2 title 'points', \\\n     " + quoted(data) +
         " using 1:3 axes x1y2 with steps lw 2 title 'creatures collected'\n";
    return s;
}

bool drawChart(const RunRecord& record, const std::string& png, std::string* error) {
    std::string dir = (fs::temp_directory_path() / "kelpo-chart-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        if (error) *error = "no temporary directory";
        return false;
    }
    const std::string data = dir + "/run.dat", script = dir + "/chart.gp";
    std::ofstream(data) << chartData(record);
    std::ofstream(script) << chartScript(record, data, png);
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("gnuplot"), const_cast<char*>(script.c_str()), nullptr};
    int status = 0;
    const int spawned = posix_spawnp(&pid, "gnuplot", nullptr, nullptr, argv, environ);
    if (spawned == 0) waitpid(pid, &status, 0);
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (spawned != 0) {
        if (error) *error = "gnuplot is not installed (scripts/setup installs gnuplot-nox)";
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (error) *error = "gnuplot could not draw " + png;
        return false;
    }
    return true;
}

}  // namespace autoplay
