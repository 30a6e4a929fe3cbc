// kelpo-drive: plays the game headless from a script and prints what it observes, one JSON
// object a line. Standard output carries nothing else: stray writes (the JVM, the libraries) are
// sent to standard error.
//
// Exit codes: 0 the script ran; 1 a command failed or the run could not be set up; 2 a
// malformed script line or command line, or a command that needs the game before `launch`.
// SIGTERM, SIGINT and SIGHUP clean up and then end the process by that signal.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/drive/options.h"
#include "tools/drive/session.h"
#include "tools/session_io/claim_stdout.h"
#include "tools/session_io/printable.h"
#include "tools/session_io/script.h"
#include "tools/session_io/stop_signal.h"

namespace {

using session_io::LineRead;
using session_io::printable;
using session_io::stopSignal;

int runScript(std::istream& in, drive::Session& session) {
    std::string text;
    int lineNumber = 0;
    for (;;) {
        const LineRead read = stopSignal() ? LineRead::End : session_io::readScriptLine(in, text);
        if (read == LineRead::End) break;
        ++lineNumber;
        if (read == LineRead::TooLong) {
            std::fprintf(stderr, "kelpo-drive: line %d: longer than %zu bytes\n", lineNumber, session_io::kMaxLineBytes);
            return 2;
        }
        session_io::ParsedLine line = session_io::parseLine(text, lineNumber);
        if (!line.ok()) {
            std::fprintf(stderr, "kelpo-drive: %s\n", line.error.c_str());
            return 2;
        }
        if (!line.command) continue;
        if (session_io::needsGame(line.command->op) && !session.launched()) {
            std::string command = text.substr(0, text.find('#'));
            command.erase(command.find_last_not_of(" \t\r") + 1);
            command.erase(0, command.find_first_not_of(" \t"));
            std::fprintf(stderr, "kelpo-drive: line %d: `%s` needs the game: put `launch` before it\n", lineNumber,
                         printable(command).c_str());
            return 2;
        }
        if (session_io::beforeLaunchOnly(line.command->op) && session.launched()) {
            std::fprintf(stderr, "kelpo-drive: line %d: `%s` sets how the run starts: put it before `launch`\n",
                         lineNumber, printable(text.substr(0, text.find_first_of(" \t#"))).c_str());
            return 2;
        }
        if (!session.run(*line.command)) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    drive::ParsedOptions parsed = drive::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::fputs(drive::usage(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "kelpo-drive: %s\n%s", parsed.error.c_str(), drive::usage());
        return 2;
    }
    if (std::string error; !drive::useContent(parsed.options, error)) {
        std::fprintf(stderr, "kelpo-drive: %s\n", error.c_str());
        return 2;
    }
    std::ifstream file;
    if (!parsed.options.script.empty()) {
        // A folder opens as a stream that reads nothing: the run would pass without a line run.
        std::error_code ec;
        const bool folder = std::filesystem::is_directory(parsed.options.script, ec);
        if (!folder) file.open(parsed.options.script);
        if (folder || !file) {
            std::fprintf(stderr, "kelpo-drive: cannot read script %s%s\n", printable(parsed.options.script, 256).c_str(),
                         folder ? ": it is a directory" : "");
            return 2;
        }
    }
    std::FILE* json = session_io::claimStdout();
    session_io::installStopHandlers();
    int code = 1;
    {
        drive::Session session(parsed.options, json);
        if (session.setUp()) {
            code = runScript(file.is_open() ? static_cast<std::istream&>(file) : std::cin, session);
            // A run whose output or store changes were lost did not do what it was asked.
            if (!session.finish() && code == 0) code = 1;
        }
    }
    if (stopSignal()) session_io::reraiseStopSignal();
    return code;
}
