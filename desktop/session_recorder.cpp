/*
 * Writes a session as script text. writeStart puts down the starting state and ends with `launch`;
 * after it line() adds one command at a time, led by a `frames` line when steps have run since the
 * last one. Touches and time jumps are turned into text and go through line() too. The writers do
 * nothing until open() has given them a file. A write error is printed once, kept in failed_ and
 * handed back by close().
 */
#include "desktop/session_recorder.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace desktop {

namespace {

// Without a precision, to_chars picks the fewest digits that read back to the same T, and ignores
// the locale. T matters: 0.1f gives 0.1, the same value widened to double 0.10000000149011612.
template <class T>
std::string shortest(T value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace

bool scriptWord(const std::string& key) {
    if (key.empty()) return false;
    // Unsigned, so that the bytes of UTF-8 text (0x80 and up) do not turn negative and pass for
    // control bytes.
    for (unsigned char c : key)
        if (c <= ' ' || c == '#' || c == 0x7f) return false;
    return true;
}

std::string exactNumber(float value) { return shortest(value); }
std::string exactNumber(double value) { return shortest(value); }

std::string storeLine(const eng::StoreEntry& e) {
    if (!scriptWord(e.key)) return {};
    switch (e.type) {
    case eng::StoreType::Int: return "set " + e.key + " int " + std::to_string((long long)e.value);
    // The entry holds a double; narrowing it first gives the short float text.
    case eng::StoreType::Float: return "set " + e.key + " float " + exactNumber(float(e.value));
    case eng::StoreType::Double: return "set " + e.key + " double " + exactNumber(e.value);
    }
    return {};
}

SessionRecorder::~SessionRecorder() { close(); }

bool SessionRecorder::open(const std::string& path, std::string* error) {
    path_ = path;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_ && error) *error = std::strerror(errno);
    return file_ != nullptr;
}

void SessionRecorder::writeStart(const RecordedStart& s) {
    if (!file_) return;
    std::fprintf(file_, "# A desktop session recorded by kelpo --record; replay it with kelpo-drive.\n");
    std::fprintf(file_, "seed %u\nclock %lld\n", s.seed, s.clock);
    if (scriptWord(s.lang)) std::fprintf(file_, "lang %s\n", s.lang.c_str());
    else std::fprintf(file_, "# a device language that no script can name was left out\n");
    std::fprintf(file_, "window %d %d\n", s.width, s.height);
    if (!s.store.empty()) std::fprintf(file_, "# the store the game started on\n");
    for (const eng::StoreEntry& e : s.store) {
        const std::string text = storeLine(e);
        if (text.empty()) std::fprintf(file_, "# a key that no script can name was left out\n");
        else std::fprintf(file_, "%s\n", text.c_str());
    }
    std::fprintf(file_, "launch\n");
    flushLines();
}

// A full disk or a closed pipe shows here: the buffered lines could not be written.
void SessionRecorder::flushLines() {
    if ((std::fflush(file_) == 0 && !std::ferror(file_)) || failed_) return;
    failed_ = true;
    std::fprintf(stderr, "kelpo: the recording %s cannot be written: %s\n", path_.c_str(), std::strerror(errno));
}

void SessionRecorder::line(const std::string& command) {
    if (!file_) return;
    // Going from frame 1 to 3 writes `frames 2`; a second command on frame 3 writes no `frames`
    // line.
    if (frame_ > written_) std::fprintf(file_, "frames %lld\n", frame_ - written_);
    written_ = frame_;
    std::fprintf(file_, "%s\n", command.c_str());
    flushLines();
}

void SessionRecorder::touch(const char* verb, eng::Vec2 at) {
    line(std::string(verb) + " " + exactNumber(at.x) + " " + exactNumber(at.y));
}

void SessionRecorder::advance(double seconds) { line("advance " + exactNumber(seconds)); }

bool SessionRecorder::close() {
    if (file_) {
        flushLines();
        if (std::fclose(file_) != 0 && !failed_) {
            failed_ = true;
            std::fprintf(stderr, "kelpo: the recording %s cannot be written: %s\n", path_.c_str(), std::strerror(errno));
        }
    }
    // Cleared so that the destructor's close() after an explicit one does not close the file
    // twice.
    file_ = nullptr;
    return !failed_;
}

}  // namespace desktop
