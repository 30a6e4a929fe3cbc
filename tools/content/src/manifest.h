// Reading the content manifests: the pictures and sounds the game loads by name.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace content {

// Kind-specific drawing parameters: "key=value;key=value".
class Params {
public:
    Params() = default;
    explicit Params(const std::string& text);
    std::string get(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    const std::string& source() const { return source_; }

private:
    std::string source_;
    std::map<std::string, std::string> values_;
};

struct PictureSpec {
    std::string file;     // the name the game asks for
    std::string pattern;  // the name or pattern it was expanded from
    int width = 0;
    int height = 0;
    std::string kind;  // selects the drawing routine
    int lang = 0;      // 1..4 language type, 0 when the picture carries no language
    Params draw;
    std::string text;  // words to draw; "\n" separates lines, "\t" separates captions
    std::string line;  // the raw manifest line, part of the up-to-date check
};

struct SoundSpec {
    std::string file;
    std::string kind;  // effect or music
    double seconds = 0;
    std::string wave;  // sine, square, triangle or noise
    std::vector<double> notes;
    std::string line;
};

template <typename T>
struct Parsed {
    std::vector<T> items;
    std::vector<std::string> errors;  // "FILE:LINE: message"
};

Parsed<PictureSpec> readPictureManifest(const std::string& path);
Parsed<SoundSpec> readSoundManifest(const std::string& path);

}  // namespace content
