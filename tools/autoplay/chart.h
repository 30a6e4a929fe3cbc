// --chart: points and collection over game time with the level-ups marked (one run, or the
// spread of the balance lab's games), drawn by gnuplot
// (Debian's gnuplot-nox, installed by scripts/setup) into a PNG.
#pragma once

#include <string>

#include <vector>

#include "tools/autoplay/lab.h"
#include "tools/autoplay/run_record.h"

namespace autoplay {

// The gnuplot script that draws `record` from the data file `data` into `png`. Pure.
std::string chartScript(const RunRecord& record, const std::string& data, const std::string& png);
// The data file: game hours, points, creatures collected; one line per sample. Pure.
std::string chartData(const RunRecord& record);
// Writes both beside `png` in a temporary directory and runs gnuplot; false with the reason.
bool drawChart(const RunRecord& record, const std::string& png, std::string* error);

// The balance lab's chart: over game time, the band from p10 to p90 of the games' points and of
// their collection with the median of each, every level-up at its median time and the median all
// clear. Drawn over the games that reached their goal (every game if none did).
inline constexpr int kSpreadChartSteps = 400;  // points of the time axis
std::string spreadChartData(const std::vector<RunRecord>& games);
std::string spreadChartScript(const LabSummary& summary, const std::string& title, const std::string& data,
                              const std::string& png);
bool drawSpreadChart(const std::vector<RunRecord>& games, const LabSummary& summary, const std::string& title,
                     const std::string& png, std::string* error);

}  // namespace autoplay
