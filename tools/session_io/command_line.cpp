/*
 * Holds the shared number checks and error texts for command lines: each parser takes the whole
 * text as a number first and, where it has limits, tests the range afterwards.
 */
#include "tools/session_io/command_line.h"

#include "engine/platform/Limits.h"
#include "tools/session_io/printable.h"

namespace session_io {

// `out` is already written when the range test fails ("0" leaves 0 there), so look at the result
// first.
bool parseWindowPoints(const std::string& text, int& out) {
    return parseNumber(text, out) && out > 0 && out <= eng::kMaxWindowPoints;
}

bool parseSeed(const std::string& text, std::uint32_t& out) { return parseNumber(text, out); }

bool parseEpoch(const std::string& text, long long& out) {
    return parseNumber(text, out) && out >= eng::kEarliestEpoch && out <= eng::kLatestEpoch;
}

std::string unknownOption(const std::string& option) { return "unknown option " + printable(option); }

// Only known options get here, so the name is shown as it is.
std::string needsValue(const std::string& option) { return option + " needs a value"; }

std::string badValue(const std::string& option, const std::string& value) {
    return "bad value for " + option + ": '" + printable(value) + "'";
}

}  // namespace session_io
