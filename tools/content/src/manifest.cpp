/*
 * Parses the tab-separated manifests into picture and sound specs, gathering errors instead of
 * stopping at the first. forEachRow walks the lines and hands each data row to a checker, which
 * either adds a finished spec or returns a message that gets the path and line number put in
 * front. A bad row is left out while the rows after it are still read, so one run reports all the
 * faulty rows. Each spec also keeps its raw line, which the generator hashes to see whether the
 * row changed.
 */
#include "manifest.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace content {

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    // getline yields no field after a final tab, so it is added here: "a", tab, "b", tab makes
    // three fields, the last one empty. Without it, a row with an empty last column would fail the
    // field count.
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

// The manifest writes line breaks and caption separators as two-character escapes.
std::string unescape(const std::string& s) {
    // A lone dash marks an empty column.
    if (s == "-") return "";
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Both characters of a known escape are consumed together, so an escaped backslash
        // followed by n stays a backslash and an n. Unknown escapes and a backslash at the very
        // end are copied as they are.
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[i + 1];
            if (c == 'n' || c == 't' || c == '\\') {
                out += c == 'n' ? '\n' : c == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// The whole string must be a number: "12" is accepted, "12px" is not. On failure `out` keeps its
// value.
bool parseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

// Unlike parseInt, this may write `out` even when it fails, so callers use the value only after a
// true result.
bool parseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return *end == '\0';
}

// A picture or sound name must stay inside the output directory.
bool safeFileName(const std::string& name) {
    // Refusing a leading dot also keeps outputs from replacing the generator's own records, stamp
    // and temporary files.
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name != "." && name != ".." && name[0] != '.';
}

// Calls row(fields, lineNo, errorSink) for every data line after the header line.
template <typename Row>
std::vector<std::string> forEachRow(const std::string& path, const std::string& header, Row row) {
    std::vector<std::string> errors;
    std::ifstream in(path);
    if (!in) {
        errors.push_back(path + ": cannot open the manifest");
        return errors;
    }
    std::string line;
    int lineNo = 0;
    bool seenHeader = false;
    while (std::getline(in, line)) {
        // Comments and blank lines are counted too, so the number in a message matches the one an
        // editor shows.
        ++lineNo;
        // Drops the carriage return of Windows line ends, which would otherwise stick to the last
        // field and spoil the header comparison.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!seenHeader) {
            seenHeader = true;
            // A wrong header is reported once, and the rows below it are still checked.
            if (line != header) errors.push_back(path + ":" + std::to_string(lineNo) + ": expected the header line");
            continue;
        }
        std::string error = row(splitTabs(line), line);
        if (!error.empty()) errors.push_back(path + ":" + std::to_string(lineNo) + ": " + error);
    }
    return errors;
}

}  // namespace

// Items are split at their first equals sign, so "a=b=c" stores "b=c" under a. An item without one
// is a flag and stores "1", and a repeated key keeps its last value.
Params::Params(const std::string& text) : source_(text) {
    if (text == "-") return;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ';')) {
        auto eq = item.find('=');
        if (eq == std::string::npos) values_[item] = "1";
        else values_[item.substr(0, eq)] = item.substr(eq + 1);
    }
}

// The fallback is for absent keys only; "key=" gives an empty string.
std::string Params::get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

// Here the fallback also covers a value that is no whole number, since an absent key reads as ""
// and parseInt refuses that.
int Params::getInt(const std::string& key, int fallback) const {
    int v = fallback;
    return parseInt(get(key), v) ? v : fallback;
}

Parsed<PictureSpec> readPictureManifest(const std::string& path) {
    Parsed<PictureSpec> result;
    std::set<std::string> names;
    result.errors = forEachRow(path, "file\tpattern\twidth\theight\tkind\tlang\tdraw\ttext",
        [&](const std::vector<std::string>& f, const std::string& line) -> std::string {
            // Must come first, as the fields are read by index below.
            if (f.size() != 8) return "expected 8 tab-separated fields, found " + std::to_string(f.size());
            PictureSpec p;
            p.file = f[0];
            p.pattern = f[1];
            p.kind = f[4];
            p.draw = Params(f[6]);
            p.text = unescape(f[7]);
            p.line = line;
            if (!safeFileName(p.file)) return "bad file name '" + p.file + "'";
            // The upper limit bounds the memory for one canvas: 4096 * 4096 pixels of 4 bytes are
            // 64 MiB.
            if (!parseInt(f[2], p.width) || !parseInt(f[3], p.height) || p.width < 1 || p.height < 1 ||
                p.width > 4096 || p.height > 4096)
                return "width and height must be whole numbers from 1 to 4096";
            if (!parseInt(f[5], p.lang) || p.lang < 0 || p.lang > 4) return "lang must be 0 to 4";
            // Tested after the other checks, so a rejected row does not reserve its name. It must
            // also come before the spec is moved into the list.
            if (!names.insert(p.file).second) return "'" + p.file + "' is listed twice";
            result.items.push_back(std::move(p));
            return "";
        });
    return result;
}

Parsed<SoundSpec> readSoundManifest(const std::string& path) {
    Parsed<SoundSpec> result;
    std::set<std::string> names;
    result.errors = forEachRow(path, "file\tkind\tseconds\twave\tnotes\tuse",
        [&](const std::vector<std::string>& f, const std::string& line) -> std::string {
            // The last column, `use`, is counted but not stored on its own. It is still part of
            // the raw line, so editing it makes the sound again.
            if (f.size() != 6) return "expected 6 tab-separated fields, found " + std::to_string(f.size());
            SoundSpec s;
            s.file = f[0];
            s.kind = f[1];
            s.wave = f[3];
            s.line = line;
            if (!safeFileName(s.file)) return "bad file name '" + s.file + "'";
            if (s.kind != "effect" && s.kind != "music") return "kind must be effect or music";
            if (!parseDouble(f[2], s.seconds) || s.seconds <= 0 || s.seconds > 60)
                return "seconds must be a number above 0 and at most 60";
            if (s.wave != "sine" && s.wave != "square" && s.wave != "triangle" && s.wave != "noise")
                return "wave must be sine, square, triangle or noise";
            // Notes are frequencies in hertz separated by spaces, so "440 660" gives two; a dash
            // gives none.
            if (f[4] != "-") {
                std::istringstream notes(f[4]);
                std::string n;
                while (notes >> n) {
                    double hz = 0;
                    if (!parseDouble(n, hz) || hz < 0 || hz > 20000) return "bad note '" + n + "'";
                    s.notes.push_back(hz);
                }
            }
            // Noise is the one wave that may have an empty note list.
            if (s.notes.empty() && s.wave != "noise") return "a tone needs at least one note";
            if (!names.insert(s.file).second) return "'" + s.file + "' is listed twice";
            result.items.push_back(std::move(s));
            return "";
        });
    return result;
}

}  // namespace content
