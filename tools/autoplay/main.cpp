// kelpo-autoplay: plays the game headless like a diligent player, on the driver's session, and
// prints the record of the run as one JSON line on standard output (progress on standard error).
//
// Exit codes: 0 the goal was reached; 1 the run stopped before it (the game cannot be played
// further, or could not be set up; the report says why); 2 a bad command line.
// With --compare every policy runs in a process of its own, from the same start; with
// --compare-seeds the chosen policy runs once per seed.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "tools/autoplay/autoplay_options.h"
#include "tools/autoplay/chart.h"
#include "tools/autoplay/player.h"
#include "tools/autoplay/run_record.h"
#include "tools/drive/claim_stdout.h"
#include "tools/drive/session.h"
#include "tools/drive/stop_signal.h"

namespace {

// A run's own store lives in memory (/dev/shm) when the machine has it: the game flushes its
// store at every catch, birth and departure, and on a disk those syncs are most of a run's wall
// time. A store the user names is used where it is.
class ScratchStore {
public:
    explicit ScratchStore(std::string& store) {
        std::error_code ec;
        if (!store.empty() || !std::filesystem::is_directory("/dev/shm", ec)) return;
        std::string dir = "/dev/shm/kelpo-autoplay-XXXXXX";
        if (!mkdtemp(dir.data())) return;
        dir_ = dir;
        store = dir + "/UserDefault.sqlite";
    }
    ~ScratchStore() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

private:
    std::string dir_;
};

// One run in this process; `json` receives its report line.
int runOnce(autoplay::Options options, std::FILE* json, bool tableRow) {
    drive::installStopHandlers();
    autoplay::RunRecord record;
    {
        ScratchStore scratch(options.drive.store);
        drive::Session session(options.drive, stderr);
        if (!session.setUp()) return 1;
        record = autoplay::play(options, session);
    }
    std::fprintf(json, "%s\n", autoplay::reportJson(record).c_str());
    std::fflush(json);
    if (tableRow) {
        const std::string table = autoplay::compareTable({record});
        std::fputs(table.substr(table.find('\n') + 1).c_str(), stderr);
    }
    if (!options.chart.empty()) {
        std::string error;
        if (!autoplay::drawChart(record, options.chart, &error)) {
            std::fprintf(stderr, "kelpo-autoplay: no chart: %s\n", error.c_str());
            return 1;
        }
        std::fprintf(stderr, "kelpo-autoplay: chart in %s\n", options.chart.c_str());
    }
    if (drive::stopSignal()) drive::reraiseStopSignal();
    return record.status == "reached" ? 0 : 1;
}

// chart.png -> chart-speed.png: one chart per run compared.
std::string chartFor(const std::string& chart, const std::string& name) {
    const size_t dot = chart.rfind('.');
    const size_t slash = chart.rfind('/');
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return extension ? chart.substr(0, dot) + "-" + name + chart.substr(dot) : chart + "-" + name;
}

// The runs compared: every policy from the same start, or the chosen policy once per seed.
std::vector<std::pair<std::string, autoplay::Options>> comparedRuns(const autoplay::Options& options) {
    std::vector<std::pair<std::string, autoplay::Options>> runs;
    if (!options.compareSeeds.empty()) {
        for (unsigned seed : options.compareSeeds) {
            autoplay::Options o = options;
            o.drive.seed = seed;
            runs.emplace_back("seed" + std::to_string(seed), o);
        }
        return runs;
    }
    for (autoplay::Policy policy : {autoplay::Policy::Alternate, autoplay::Policy::Speed, autoplay::Policy::Rarity}) {
        autoplay::Options o = options;
        o.policy = policy;
        runs.emplace_back(autoplay::policyName(policy), o);
    }
    return runs;
}

// Each run in a child of its own (one game and one JVM per process), reports gathered here.
int compare(const autoplay::Options& options, std::FILE* json) {
    const std::string header = autoplay::compareTable({});
    std::fputs(header.c_str(), stderr);
    std::string lines = "{\"compare\":[";
    int code = 0;
    bool first = true;
    for (auto& [name, run] : comparedRuns(options)) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) return 1;
        if (child == 0) {
            close(fds[0]);
            if (!run.chart.empty()) run.chart = chartFor(run.chart, name);
            if (!run.screenshots.empty()) run.screenshots += "/" + name;
            std::FILE* out = fdopen(fds[1], "w");
            _exit(out ? runOnce(run, out, true) : 1);
        }
        close(fds[1]);
        std::string line;
        char buf[4096];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) line.append(buf, size_t(n));
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) code = 1;
        while (!line.empty() && line.back() == '\n') line.pop_back();
        if (line.empty()) line = "null";
        lines += (first ? "" : ",") + line;
        first = false;
    }
    std::fprintf(json, "%s]}\n", lines.c_str());
    std::fflush(json);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    autoplay::ParsedOptions parsed = autoplay::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::fputs(autoplay::usage(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "kelpo-autoplay: %s\n%s", parsed.error.c_str(), autoplay::usage());
        return 2;
    }
    std::FILE* json = drive::claimStdout();
    const bool comparing = parsed.options.compare || !parsed.options.compareSeeds.empty();
    return comparing ? compare(parsed.options, json) : runOnce(parsed.options, json, false);
}
