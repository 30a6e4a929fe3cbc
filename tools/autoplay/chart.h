// --chart: points and collection over game time with the level-ups marked, drawn by gnuplot
// (Debian's gnuplot-nox, installed by scripts/setup) into a PNG.
#pragma once

#include <string>

#include "tools/autoplay/run_record.h"

namespace autoplay {

// The gnuplot script that draws `record` from the data file `data` into `png`. Pure.
std::string chartScript(const RunRecord& record, const std::string& data, const std::string& png);
// The data file: game hours, points, creatures collected; one line per sample. Pure.
std::string chartData(const RunRecord& record);
// Writes both beside `png` in a temporary directory and runs gnuplot; false with the reason.
bool drawChart(const RunRecord& record, const std::string& png, std::string* error);

}  // namespace autoplay
