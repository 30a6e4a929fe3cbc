// --record: what the player did, written as a kelpo-drive script that replays the session. The
// script opens with how the run started (seed, clock, device language, window, every stored key)
// and `launch`; then each input, lifecycle event and host callback the game got, after the
// `frames` that ran before it. Every line is flushed, so a crash still leaves the script up to it.
#pragma once

#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/store/UserDefault.h"

namespace desktop {

// How the recorded run started.
struct RecordedStart {
    std::uint32_t seed = 0;
    long long clock = 0;
    std::string lang;
    int width = 0;
    int height = 0;
    std::vector<eng::StoreEntry> store;  // the store as the game found it
};

// True for a word a script line can hold: no spaces, '#' or control bytes.
bool scriptWord(const std::string& word);
// One `set` line for a stored value; empty when the key cannot be written in a script (spaces,
// '#' or control bytes, which no key of the game holds).
std::string storeLine(const eng::StoreEntry& entry);
// A float or double as the shortest text that reads back as the same value.
std::string exactNumber(float value);
std::string exactNumber(double value);

class SessionRecorder {
public:
    ~SessionRecorder();
    // False, with the reason, when the file cannot be written.
    bool open(const std::string& path, std::string* error);
    void writeStart(const RecordedStart& start);
    // Steps run so far: ticks, and frames spent in the background offscreen (`launch` is 1).
    void setFrame(long long frame) { frame_ = frame; }
    // A command at the current frame, e.g. "down 320 800".
    void line(const std::string& command);
    void touch(const char* verb, eng::Vec2 at);
    // Wall-clock time that passed without ticks (the window minimised).
    void advance(double seconds);
    // False when any line did not reach the file (said once on standard error as it happened).
    bool close();

private:
    void flushLines();

    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
    long long frame_ = 1;
    long long written_ = 1;  // frames already in the script
};

}  // namespace desktop
