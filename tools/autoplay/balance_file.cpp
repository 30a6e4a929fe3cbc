/*
 * Writes balance tables as tab-separated text and reads such text back. Both directions go through
 * kelpo::balanceTableRows, whose rows give access to the values inside a BalanceTables, so reading
 * a number into a row fills the tables directly. Reading works on a local set in stages: the shape
 * of each line, then that no table is absent, then the ranges of the entries, then the sum of the
 * weights. The caller's tables are assigned only after all of these pass, so a failed read leaves
 * them as they were.
 */
#include "tools/autoplay/balance_file.h"

#include <array>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/session_io/command_line.h"
#include "tools/session_io/printable.h"

namespace autoplay {

namespace {

// "SYS_GET_CHARA_POINT_%02d" -> "SYS_GET_CHARA_POINT".
std::string tableName(const kelpo::IndexedKey<int>& key) {
    // A pattern without the index suffix is returned whole.
    std::string name = key.pattern;
    const size_t index = name.find("_%02d");
    return index == std::string::npos ? name : name.substr(0, index);
}

// Always returns at least one field, even for an empty line, so the first may be read without a
// check. A trailing tab yields an extra empty field, which counts as an entry.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        // On the last field tab is npos, and the resulting huge length is cut by substr to what is
        // left of the line. The push comes before the break so that this field is kept.
        out.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return out;
}

// What an entry of a table may hold for the game to play on it, by table. Outside it the game
// does not fail but stops being a game: points that start below zero level up at once, a weight
// of 0 or less or a star or speed above the top upgrade level keeps a creature out of the book
// for ever, a negative wait spawns every tick.
struct EntryRange {
    // Names the table by its key; entryError finds the matching row by comparing names, not
    // addresses.
    const kelpo::IndexedKey<int>* table;
    int least;
    int most;
    const char* meaning;  // says why, after "must be"
};
// The largest 32-bit int, so the upper test can never fail for the tables that use it and only
// their lower bound counts.
constexpr int kNoLimit = 2147483647;
const EntryRange kEntryRanges[] = {
    {&kelpo::kKeyNextLevelNeedPoint, 1, kNoLimit, "at least 1 (the points of the next level)"},
    {&kelpo::kKeyReviewBonusPoint, 0, kNoLimit, "at least 0 (a bonus in points)"},
    {&kelpo::kKeyTweetBonusPoint, 0, kNoLimit, "at least 0 (a bonus in points)"},
    {&kelpo::kKeySpawnWaitMin, 0, kNoLimit, "at least 0 (a wait in seconds)"},
    {&kelpo::kKeySpawnWaitMax, 0, kNoLimit, "at least 0 (a wait in seconds)"},
    {&kelpo::kKeyCreaturePoint, 0, kNoLimit, "at least 0 (the points of a catch)"},
    {&kelpo::kKeyCreatureRareStar, 1, kelpo::kUpgradeLevelCount, "1 to 5 (the rarity level that lets it in)"},
    {&kelpo::kKeyCreatureAppearSpeed, 1, kelpo::kUpgradeLevelCount, "1 to 5 (the speed level that lets it in)"},
    {&kelpo::kKeyCreatureWeight, 1, kNoLimit, "at least 1 (a weight of 0 or less never draws the creature)"},
};

// The first entry outside its table's range, or below the same entry of the minimum waits for the
// maximum waits: the error naming the table's line and the entry; empty when all are sound.
std::string entryError(const std::array<kelpo::BalanceTableRow, 9>& rows, const std::array<int, 9>& lineOf) {
    // The search has no end test: every key passed in, from kEntryRanges or the two waits, must be
    // among the rows.
    auto rowOf = [&](const kelpo::IndexedKey<int>& key) {
        size_t t = 0;
        while (tableName(rows[t].key) != tableName(key)) ++t;
        return t;
    };
    // Faults are looked for in the order of kEntryRanges, not of the file, so the one reported
    // need not be on the earliest line. A weight of 0 at index 3 gives "entry 3 is 0, must be at
    // least 1".
    for (const EntryRange& range : kEntryRanges) {
        const size_t t = rowOf(*range.table);
        for (size_t i = 0; i < rows[t].values.size(); ++i) {
            const int v = rows[t].values[i];
            if (v < range.least || v > range.most)
                return "line " + std::to_string(lineOf[t]) + ": " + tableName(rows[t].key) + " entry " +
                       std::to_string(i) + " is " + std::to_string(v) + ", must be " + range.meaning;
        }
    }
    // The two wait tables are compared index by index, so they must be equally long. Equal waits
    // pass; a minimum of 30 against a maximum of 20 is refused, and the message names both lines,
    // as either may be the one to edit.
    const size_t least = rowOf(kelpo::kKeySpawnWaitMin), most = rowOf(kelpo::kKeySpawnWaitMax);
    for (size_t i = 0; i < rows[most].values.size(); ++i)
        if (rows[most].values[i] < rows[least].values[i])
            return "line " + std::to_string(lineOf[most]) + ": " + tableName(rows[most].key) + " entry " +
                   std::to_string(i) + " is " + std::to_string(rows[most].values[i]) + ", below " +
                   tableName(rows[least].key) + " entry " + std::to_string(i) + " (" +
                   std::to_string(rows[least].values[i]) + " on line " + std::to_string(lineOf[least]) + ")";
    return "";
}

}  // namespace

std::string balanceTablesTsv(const kelpo::BalanceTables& tables) {
    // The rows allow writing to the tables they are taken from, so they are drawn from a copy and
    // not from the const argument.
    kelpo::BalanceTables copy = tables;
    std::string out =
        "# kelpo balance tables: one table a line, its store name, then its entries from index 00, tab-separated.\n"
        "# The level table is per main level 1..8, the bonuses per main level 1..9, the waits (seconds) per speed\n"
        "# level 1..5, the rest per creature 00..30. Level points and weights at least 1, bonuses, waits and\n"
        "# points at least 0, a maximum wait not below its minimum, stars and appearance speeds 1..5; the 31\n"
        "# weights must add up to 10000.\n";
    for (const kelpo::BalanceTableRow& row : kelpo::balanceTableRows(copy)) {
        out += tableName(row.key);
        // The tab goes before each number, never after the last, as fields() would read a closing
        // tab as one more entry.
        for (int v : row.values) out += "\t" + std::to_string(v);
        out += "\n";
    }
    return out;
}

bool parseBalanceTables(const std::string& text, kelpo::BalanceTables& tables, std::string& error) {
    kelpo::BalanceTables read;
    auto rows = kelpo::balanceTableRows(read);
    // Lines are counted from 1, which leaves 0 free as the mark for a table not yet seen.
    std::array<int, rows.size()> lineOf{};  // where each table was given; 0: not yet
    std::istringstream in(text);
    std::string line;
    // Comment and blank lines are counted too, so the number in an error matches what an editor
    // shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // Drops the carriage return of a CRLF ending before the blank test; otherwise an empty
        // line in such a file would be looked up as a table name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = fields(line);
        const std::string where = "line " + std::to_string(number) + ": ";
        size_t t = 0;
        while (t < rows.size() && tableName(rows[t].key) != f[0]) ++t;
        if (t == rows.size()) {
            error = where + "no balance table is called '" + session_io::printable(f[0], 64) + "'";
            return false;
        }
        if (lineOf[t]) {
            error = where + f[0] + " is given again (first on line " + std::to_string(lineOf[t]) + ")";
            return false;
        }
        lineOf[t] = number;
        // The name takes one field, so a table of 31 creatures needs 32. Checking this first keeps
        // f[i + 1] in range in the loop below.
        if (f.size() - 1 != rows[t].values.size()) {
            error = where + f[0] + " has " + std::to_string(f.size() - 1) + " entries, not " +
                    std::to_string(rows[t].values.size());
            return false;
        }
        for (size_t i = 0; i < rows[t].values.size(); ++i)
            if (!session_io::parseNumber(f[i + 1], rows[t].values[i])) {
                error = where + f[0] + " entry " + std::to_string(i) + " is not a whole number: '" +
                        session_io::printable(f[i + 1], 64) + "'";
                return false;
            }
    }
    // Together with the refusal of repeated names, this makes every table appear exactly once; no
    // table silently keeps its initial values.
    for (size_t t = 0; t < rows.size(); ++t)
        if (!lineOf[t]) {
            error = "the table " + tableName(rows[t].key) + " is missing";
            return false;
        }
    // Needs all tables to be read, since it compares two of them and quotes their lines. On
    // success it also clears whatever error held before.
    error = entryError(rows, lineOf);
    if (!error.empty()) return false;
    // The game's own check: weights that miss the total are never stored.
    const kelpo::AppearanceWeights weights = kelpo::appearanceWeightsOf(read.SYS_GET_CHARA_SHUTUGEN_KAKURITSU);
    if (!weights.ok) {
        error = "the 31 weights (" + tableName(kelpo::kKeyCreatureWeight) + ") add up to " +
                std::to_string(weights.sum) + ", not " + std::to_string(kelpo::kWeightTotal);
        return false;
    }
    tables = read;
    return true;
}

bool loadBalanceTables(const std::string& path, kelpo::BalanceTables& tables, std::string& error) {
    // Binary mode hands over the bytes unchanged on every platform; the parser deals with the line
    // endings itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + session_io::printable(path, 256);
        return false;
    }
    std::ostringstream text;
    // An empty file leaves text empty, and the parser then reports the first table as missing.
    text << file.rdbuf();
    if (!parseBalanceTables(text.str(), tables, error)) {
        error = session_io::printable(path, 256) + ": " + error;
        return false;
    }
    return true;
}

}  // namespace autoplay
