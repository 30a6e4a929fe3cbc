// One run of the driver: the game, its clock and host, and the commands that act on them.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "tools/drive/host_link.h"
#include "tools/drive/options.h"
#include "tools/session_io/script.h"

namespace eng {
class ManualClock;
class SeededRandom;
class DeviceInfo;
class RecordingAudioBackend;
}  // namespace eng

namespace kelpo {
struct BalanceTables;
}

namespace drive {

class RenderBackend;

// Makes --content (or, without it, this build's placeholder folder) the engine's content; false
// with `error` naming what cannot be used (the programs exit 2). Each process opens it itself:
// a forked game must not read through its parent's archive handle, whose file offset they share.
bool useContent(const Options& options, std::string& error);

class Session {
public:
    // `out` receives the JSON lines; everything else goes to standard error.
    Session(const Options& options, std::FILE* out);
    ~Session();

    // False, with the reason on standard error, when the run cannot even be set up.
    bool setUp();
    // Runs one command. False when it failed; the message (naming the line) is on standard error.
    bool run(const session_io::Command& command);
    bool launched() const { return launched_; }
    // The end of the run: flushes the store. False, said on standard error, when what the run was
    // asked to keep did not reach its file: changes the store could not write, or JSON lines that
    // standard output refused.
    bool finish();
    // Before launch: the title writes these tables instead of the built-in ones (the autoplayer's
    // --tables); the driver's own commands never set them.
    void useBalanceTables(const kelpo::BalanceTables& tables);

private:
    void emit(const std::string& json);
    // One frame of game time; `drawn` false skips the picture (see ticks()).
    void tick(bool drawn = true);
    void ticks(long long count);
    void touch(int phase, float x, float y);
    bool launch(const session_io::Command& c);
    void set(const session_io::Command& c);
    void swipe(const session_io::Command& c);
    bool tapTag(const session_io::Command& c);
    void dumpStore(const session_io::Command& c);
    void dumpTree();
    void dumpNode(const session_io::Command& c);
    void dumpCalls();
    void dumpSounds(const session_io::Command& c);
    void scene();
    bool screenshot(const session_io::Command& c);
    void files();
    void setWindow(int width, int height);
    bool fail(const session_io::Command& c, const std::string& message);

    Options options_;
    std::FILE* out_;
    std::string tempDir_;
    std::string writableDir_;
    std::unique_ptr<eng::ManualClock> clock_;
    std::unique_ptr<eng::SeededRandom> random_;
    std::unique_ptr<eng::DeviceInfo> device_;
    std::unique_ptr<eng::RecordingAudioBackend> audio_;
    std::unique_ptr<RenderBackend> render_;
    std::unique_ptr<HostLink> host_;
    std::unique_ptr<kelpo::BalanceTables> balance_;  // null: the built-in tables
    bool launched_ = false;
    bool background_ = false;
    bool outputLost_ = false;  // a JSON line could not be written: reported once, and by the exit code
};

}  // namespace drive
