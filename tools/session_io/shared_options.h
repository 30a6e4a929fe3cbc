// The options kelpo, kelpo-drive and kelpo-autoplay share, one row each: its name, the name of
// its value in a usage line, a line of help and how its value is read (the ranges of
// command_line.h; an empty value is refused). Each program keeps its own defaults, its own
// options and what a value means beyond its reading (which folder or file --content names,
// where --store lives): it reads the shared ones here and takes the values it was given.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/session_io/command_line.h"

namespace session_io {

// What a command line gave of the shared options; unset: not given.
struct SharedValues {
    std::optional<int> width, height;
    std::optional<std::string> lang, store, content;
    std::optional<std::uint32_t> seed;
    std::optional<long long> clock;
};

struct SharedOption {
    std::string_view name;   // "--width"
    std::string_view value;  // "W"
    std::string_view help;   // what it sets, for a program's --help
    bool (*read)(const std::string& text, SharedValues& into);  // false: a bad value
};

extern const std::array<SharedOption, 7> kSharedOptions;

// The row of that name; nullptr when the option is not a shared one.
const SharedOption* findSharedOption(std::string_view name);

// When args[at] is a shared option: reads its value into `into`, moves `at` onto the value and
// returns true; `error` is then empty or the message (needsValue, badValue). False: not shared.
bool readSharedOption(const std::vector<std::string>& args, std::size_t& at, SharedValues& into,
                      std::string& error);

// Copies the values given into a program's options, whose members have the same names (an
// optional member stays unset when its option was not given).
template <class Options>
void applySharedValues(const SharedValues& given, Options& o) {
    if (given.width) o.width = *given.width;
    if (given.height) o.height = *given.height;
    if (given.lang) o.lang = *given.lang;
    if (given.store) o.store = *given.store;
    if (given.content) o.content = *given.content;
    if (given.seed) o.seed = *given.seed;
    if (given.clock) o.clock = *given.clock;
}

// A program's command line: --help or -h ends it asking for help, the shared options are read
// through the table, and every other word goes to readOwn(args, i, options), which reads the
// program's own option at i (moving i past its values) and returns "" or the error that ends the
// parse. The shared values given are in the options at the end.
template <class Options, class ReadOwn>
ParsedCommandLine<Options> parseCommandLine(const std::vector<std::string>& args, ReadOwn readOwn) {
    ParsedCommandLine<Options> out;
    SharedValues given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (isHelpOption(args[i])) return out.askHelp();
        std::string error;
        if (!readSharedOption(args, i, given, error)) error = readOwn(args, i, out.options);
        if (!error.empty()) return out.fail(std::move(error));
    }
    applySharedValues(given, out.options);
    return out;
}

}  // namespace session_io
