/*
 * Reads the options the programs share through one table, whose rows each carry a function that
 * stores a value in its SharedValues field. readSharedOption finds the row, checks that a value
 * follows and calls that function.
 */
#include "tools/session_io/shared_options.h"

#include "tools/session_io/command_line.h"

namespace session_io {

namespace {

// Parses into a local first, so a bad value leaves the field as it was. When an option is
// repeated, the last good value wins.
template <class T, class Parse>
bool readInto(const std::string& text, std::optional<T>& field, Parse parse) {
    T value{};
    if (!parse(text, value)) return false;
    field = value;
    return true;
}

bool readText(const std::string& text, std::optional<std::string>& field) {
    field = text;
    return true;
}

}  // namespace

// The lambdas capture nothing, as they must to convert to the plain function pointer in
// SharedOption.
const std::array<SharedOption, 7> kSharedOptions = {{
    {"--width", "W", "window width in points",
     [](const std::string& t, SharedValues& v) { return readInto(t, v.width, parseWindowPoints); }},
    {"--height", "H", "window height in points",
     [](const std::string& t, SharedValues& v) { return readInto(t, v.height, parseWindowPoints); }},
    {"--lang", "CODE", "device language: ja, en, zh, ...",
     [](const std::string& t, SharedValues& v) { return readText(t, v.lang); }},
    {"--store", "FILE", "the stored settings (SQLite)",
     [](const std::string& t, SharedValues& v) { return readText(t, v.store); }},
    {"--content", "DIR", "the real pictures and sounds (default: the build's placeholders)",
     [](const std::string& t, SharedValues& v) { return readText(t, v.content); }},
    {"--seed", "N", "a seeded random source",
     [](const std::string& t, SharedValues& v) { return readInto(t, v.seed, parseSeed); }},
    {"--clock", "EPOCH", "a wall clock that starts at EPOCH and moves one frame a tick",
     [](const std::string& t, SharedValues& v) { return readInto(t, v.clock, parseEpoch); }},
}};

const SharedOption* findSharedOption(std::string_view name) {
    for (const SharedOption& option : kSharedOptions)
        if (option.name == name) return &option;
    return nullptr;
}

bool readSharedOption(const std::vector<std::string>& args, std::size_t& at, SharedValues& into,
                      std::string& error) {
    const std::string& name = args[at];
    const SharedOption* option = findSharedOption(name);
    if (!option) return false;
    error.clear();
    // `at` stays on the name here. True means only that the option is a shared one, so the caller
    // must still look at `error`.
    if (!isValueAt(args, at + 1)) {
        error = needsValue(name);
        return true;
    }
    const std::string& value = args[++at];
    // The empty test comes first because readText accepts any text.
    if (value.empty() || !option->read(value, into)) error = badValue(name, value);
    return true;
}

}  // namespace session_io
