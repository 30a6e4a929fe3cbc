/*
 * Writes a RunRecord as text lines, each a keyword followed by its values with spaces between, and
 * reads such lines back. The values carry no names, so encodeRecord and decodeRecord must agree on
 * every keyword and on the order of the fields after it. Level-ups and samples take one line per
 * entry, in vector order, while an empty reason or an unset completion has no line at all. Fields
 * without a line, such as the policy or the first catches, have their defaults after decoding.
 */
#include "tools/autoplay/record_transfer.h"

#include <cstdio>
#include <sstream>

namespace autoplay {

namespace {

// %.17g reads back as the same double.
std::string number(double x) {
    // The longest finite result has 24 characters, as in -1.7976931348623157e+308, so it fits with
    // its terminator.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

// A line break inside a status or reason would make decodeRecord take the rest of the text for a
// new keyword. Breaks become spaces and are not restored on reading.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

std::string encodeRecord(const RunRecord& r) {
    std::string out;
    out += "seed " + std::to_string(r.seed) + "\n";
    out += "status " + oneLine(r.status) + "\n";
    if (!r.reason.empty()) out += "reason " + oneLine(r.reason) + "\n";
    out += "end " + number(r.end.game) + " " + number(r.end.wall) + "\n";
    out += "totals " + std::to_string(r.catches) + " " + std::to_string(r.points) + " " + std::to_string(r.collected) +
           " " + std::to_string(r.level) + "\n";
    for (const LevelUp& l : r.levelUps)
        out += "level " + std::to_string(l.level) + " " + number(l.at.game) + " " + number(l.at.wall) + " " +
               std::to_string(l.speed) + " " + std::to_string(l.rarity) + "\n";
    if (r.completion) out += "completion " + number(r.completion->game) + " " + number(r.completion->wall) + "\n";
    for (const Sample& s : r.samples)
        out += "sample " + number(s.game) + " " + std::to_string(s.points) + " " + std::to_string(s.collected) + "\n";
    return out;
}

bool decodeRecord(const std::string& text, RunRecord& r) {
    // The old contents go first, so after a false return the record holds whatever was read before
    // the failing line.
    r = RunRecord{};
    std::istringstream lines(text);
    std::string line;
    bool seed = false, status = false, end = false;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word == "seed") {
            seed = bool(in >> r.seed);
            if (!seed) return false;
        } else if (word == "status" || word == "reason") {
            std::string rest;
            // Skipping the leading blanks drops the separator, and getline then keeps the spaces
            // between words. An empty status leaves `rest` empty and still counts as present.
            std::getline(in >> std::ws, rest);
            (word == "status" ? r.status : r.reason) = rest;
            status = status || word == "status";
        } else if (word == "end") {
            end = bool(in >> r.end.game >> r.end.wall);
            if (!end) return false;
        } else if (word == "totals") {
            if (!(in >> r.catches >> r.points >> r.collected >> r.level)) return false;
        } else if (word == "level") {
            LevelUp l;
            if (!(in >> l.level >> l.at.game >> l.at.wall >> l.speed >> l.rarity)) return false;
            r.levelUps.push_back(l);
        } else if (word == "completion") {
            Moment m;
            if (!(in >> m.game >> m.wall)) return false;
            r.completion = m;
        } else if (word == "sample") {
            Sample s;
            if (!(in >> s.game >> s.points >> s.collected)) return false;
            r.samples.push_back(s);
        } else if (!word.empty()) {
            // An unknown keyword fails the whole text, while a blank line leaves `word` empty and
            // is passed over.
            return false;
        }
    }
    return seed && status && end;
}

}  // namespace autoplay
