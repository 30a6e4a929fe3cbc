// What kelpo (desktop/options.cpp), kelpo-drive (tools/drive/options.cpp) and kelpo-autoplay
// read alike from a command line: the outcome of a parse, the numbers with the ranges they all
// accept, the rule that an option's value is never another option, and the error texts. The
// options they share are in shared_options.h; each program keeps its own and what they mean.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace session_io {

// A parsed command line: the options, or the error that ends the run with exit code 2, or help.
template <class Options>
struct ParsedCommandLine {
    Options options;
    std::string error;  // non-empty: bad command line
    bool help = false;

    ParsedCommandLine& fail(std::string message) {
        error = std::move(message);
        return *this;
    }
    ParsedCommandLine& askHelp() {
        help = true;
        return *this;
    }
};

inline bool isHelpOption(const std::string& word) { return word == "--help" || word == "-h"; }

inline bool isOneOf(const std::string& word, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (word == name) return true;
    return false;
}

// True when args[at] exists and can be a value: "--lang --store x" gives --lang no value.
inline bool isValueAt(const std::vector<std::string>& args, std::size_t at) {
    return at < args.size() && args[at].rfind("--", 0) != 0;
}

// The whole text as a T (an integer or a float): no sign on an unsigned T, nothing before or after.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// --width, --height: 1 to eng::kMaxWindowPoints.
bool parseWindowPoints(const std::string& text, int& out);
// --seed: any 32-bit unsigned number.
bool parseSeed(const std::string& text, std::uint32_t& out);
// --clock: an epoch from eng::kEarliestEpoch to eng::kLatestEpoch.
bool parseEpoch(const std::string& text, long long& out);

// "unknown option --x", "--x needs a value", "bad value for --x: 'v'"; outside text is shown
// through printable().
std::string unknownOption(const std::string& option);
std::string needsValue(const std::string& option);
std::string badValue(const std::string& option, const std::string& value);

}  // namespace session_io
