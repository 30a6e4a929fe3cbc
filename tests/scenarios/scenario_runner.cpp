// Runs kelpo-drive on a scenario script and checks its output against the expectations next to it.
//
//   scenario_runner [--emulator PROGRAM] [--content PATH] [--err TEXT]... DRIVER SCRIPT EXPECTATIONS
//
// --emulator starts the driver through PROGRAM (a cross build's driver under qemu-user);
// --content gives the driver that content (the build's zip, to run a scenario from an archive);
// --err adds an `err` expectation (a variant of a scenario that must also log TEXT).
// Expectation lines ('#' comments and blank lines skipped):
//   args ARG...   extra arguments for the driver (split on spaces)
//   exit N        the driver's exit code (default 0)
//   out JSON      the next standard-output line; together the `out` lines are the whole output
//   err TEXT      standard error contains TEXT
//   no-err TEXT   standard error does not contain TEXT
//   stdin         the script comes on standard input, which stays open (an interactive session)
//   stop-after N  SIGTERM once N lines are on standard output (a signalled driver exits 128+N)
// The driver runs with KELPO_LOG=debug so that scenes' debug lines can be matched with `err`, in
// a scratch working directory, with TMPDIR pointing at a directory of its own that must be empty
// again when it ends: every way out of the driver cleans up after itself.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

struct Expectations {
    std::vector<std::string> args;
    int exitCode = 0;
    std::vector<std::string> out, err, noErr;
    bool viaStdin = false;
    int stopAfter = -1;  // output lines before SIGTERM; -1: never
};

Expectations readExpectations(const std::string& path) {
    Expectations e;
    for (const std::string& line : splitLines(readFile(path))) {
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (word == "args") {
            for (const std::string& a : splitWords(rest)) e.args.push_back(a);
        } else if (word == "exit") {
            e.exitCode = std::atoi(rest.c_str());
        } else if (word == "out") {
            e.out.push_back(rest);
        } else if (word == "err") {
            e.err.push_back(rest);
        } else if (word == "no-err") {
            e.noErr.push_back(rest);
        } else if (word == "stdin") {
            e.viaStdin = true;
        } else if (word == "stop-after") {
            e.stopAfter = std::atoi(rest.c_str());
        } else {
            std::cerr << path << ": unknown expectation '" << line << "'\n";
            std::exit(2);
        }
    }
    return e;
}

namespace fs = std::filesystem;

size_t lineCount(const std::string& path) {
    const std::string text = readFile(path);
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

// Runs the driver with stdout and stderr in files of `scratch`, TMPDIR = scratch/tmp and the
// working directory scratch/work; returns its exit code (128 + the signal when signalled).
int runDriver(const std::vector<std::string>& argv, const Expectations& e, const std::string& script,
              const fs::path& scratch, std::string& out, std::string& err) {
    const std::string outPath = (scratch / "stdout").string(), errPath = (scratch / "stderr").string();
    fs::create_directories(scratch / "tmp");
    fs::create_directories(scratch / "work");
    int outFd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int input[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    if (e.viaStdin && pipe(input) == 0) {
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, input[1]);
    }
    posix_spawn_file_actions_addchdir_np(&actions, (scratch / "work").c_str());
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    setenv("KELPO_LOG", "debug", 1);
    setenv("TMPDIR", (scratch / "tmp").c_str(), 1);
    pid_t pid = 0;
    int status = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (input[0] >= 0) {
        close(input[0]);
        // The whole script, and no end of input: the driver waits for the next line.
        const std::string text = readFile(script);
        if (write(input[1], text.data(), text.size()) != ssize_t(text.size())) std::cerr << "short write to the driver\n";
    }
    if (spawned == 0 && e.stopAfter >= 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool ended = false;
        while (!ended && lineCount(outPath) < size_t(e.stopAfter) && std::chrono::steady_clock::now() < deadline) {
            ended = waitpid(pid, &status, WNOHANG) == pid;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ended) {
            kill(pid, SIGTERM);
            // A driver that ignores the signal is a failure, not a hung test.
            for (int i = 0; i < 3000 && waitpid(pid, &status, WNOHANG) != pid; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (kill(pid, 0) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
            }
        }
    } else if (spawned == 0) {
        waitpid(pid, &status, 0);
    }
    if (input[1] >= 0) close(input[1]);
    close(outFd);
    close(errFd);
    out = readFile(outPath);
    err = readFile(errPath);
    if (spawned != 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> driverArgs;
    std::string content;
    std::vector<std::string> alsoErr;
    while (argc > 4 && argv[1][0] == '-' && argv[1][1] == '-') {
        const std::string option = argv[1];
        if (option == "--emulator") driverArgs.push_back(argv[2]);
        else if (option == "--err") alsoErr.push_back(argv[2]);
        else if (option == "--content") content = argv[2];
        else break;
        argv += 2;
        argc -= 2;
    }
    if (argc != 4) {
        std::cerr << "usage: scenario_runner [--emulator PROGRAM] [--content PATH] [--err TEXT]... DRIVER SCRIPT "
                     "EXPECTATIONS\n";
        return 2;
    }
    Expectations e = readExpectations(argv[3]);
    e.err.insert(e.err.end(), alsoErr.begin(), alsoErr.end());
    driverArgs.push_back(argv[1]);
    if (!content.empty()) driverArgs.insert(driverArgs.end(), {"--content", content});
    driverArgs.insert(driverArgs.end(), e.args.begin(), e.args.end());
    driverArgs.push_back(argv[2]);

    std::string pattern = (fs::temp_directory_path() / "scenario-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "cannot make a scratch directory\n";
        return 2;
    }
    const fs::path scratch = pattern;
    if (e.viaStdin) driverArgs.pop_back();
    std::string out, err;
    const int code = runDriver(driverArgs, e, argv[2], scratch, out, err);
    bool ok = true;
    auto failed = [&](const std::string& what) {
        std::cerr << "FAILED: " << what << "\n";
        ok = false;
    };
    for (const auto& left : fs::directory_iterator(scratch / "tmp"))
        failed("the driver left " + left.path().string() + " behind");
    fs::remove_all(scratch);
    if (code != e.exitCode) failed("exit code " + std::to_string(code) + ", expected " + std::to_string(e.exitCode));

    const std::vector<std::string> lines = splitLines(out);
    for (size_t i = 0; i < std::max(lines.size(), e.out.size()); ++i) {
        const std::string got = i < lines.size() ? lines[i] : "(no line)";
        const std::string want = i < e.out.size() ? e.out[i] : "(no line)";
        if (got != want) {
            failed("output line " + std::to_string(i + 1) + "\n  got:  " + got + "\n  want: " + want);
            break;
        }
    }
    for (const std::string& want : e.err) {
        if (err.find(want) == std::string::npos) failed("standard error lacks: " + want);
    }
    for (const std::string& unwanted : e.noErr) {
        if (err.find(unwanted) != std::string::npos) failed("standard error has: " + unwanted);
    }
    if (!ok) std::cerr << "--- stdout ---\n" << out << "--- stderr ---\n" << err;
    return ok ? 0 : 1;
}
