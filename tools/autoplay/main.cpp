// kelpo-autoplay: plays the game headless like a diligent player, on the driver's session, and
// prints the record of the run as one JSON line on standard output (progress on standard error).
//
// Exit codes: 0 the goal was reached; 1 the run stopped before it (the game cannot be played
// further, or could not be set up; the report says why); 2 a bad command line.
// With --compare every policy runs in a process of its own, from the same start; with
// --compare-seeds the chosen policy runs once per seed; with --seeds (the balance lab) one game
// per seed, several at once, and the last line is their spread (lab.h).
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "tools/autoplay/autoplay_options.h"
#include "tools/autoplay/balance_file.h"
#include "tools/autoplay/chart.h"
#include "tools/autoplay/child_runs.h"
#include "tools/autoplay/lab.h"
#include "tools/autoplay/player.h"
#include "tools/autoplay/record_transfer.h"
#include "tools/autoplay/run_record.h"
#include "tools/drive/session.h"
#include "tools/session_io/claim_stdout.h"
#include "tools/session_io/json.h"
#include "tools/session_io/stop_signal.h"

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

// The processors this process may run on (taskset narrows them).
int usableProcessors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

enum class Played { NotSetUp, Kept, StoreLost };

// One game in this process: NotSetUp when it could not even be set up, StoreLost when the store
// did not take the game's last changes (both said on standard error).
Played playGame(autoplay::Options options, autoplay::RunRecord& record) {
    session_io::installStopHandlers();
    ScratchStore scratch(options.drive.store);
    if (std::string error; !drive::useContent(options.drive, error)) {
        std::fprintf(stderr, "kelpo-autoplay: %s\n", error.c_str());
        return Played::NotSetUp;
    }
    drive::Session session(options.drive, stderr);
    if (!session.setUp()) return Played::NotSetUp;
    if (options.balance) session.useBalanceTables(*options.balance);
    record = autoplay::play(options, session);
    return session.finish() ? Played::Kept : Played::StoreLost;
}

int exitCode(const autoplay::RunRecord& record) { return record.status == "reached" ? 0 : 1; }

// One run in this process; `json` receives its report line.
int runOnce(const autoplay::Options& options, std::FILE* json, bool tableRow) {
    autoplay::RunRecord record;
    const Played played = playGame(options, record);
    if (played == Played::NotSetUp) return 1;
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
    if (session_io::stopSignal()) session_io::reraiseStopSignal();
    return played == Played::StoreLost ? 1 : exitCode(record);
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

// Each run in a child of its own, reports gathered here in the order of the runs.
int compare(const autoplay::Options& options, std::FILE* json) {
    std::fputs(autoplay::compareTable({}).c_str(), stderr);
    auto runs = comparedRuns(options);
    std::vector<std::string> lines(runs.size(), "null");
    int code = 0;
    autoplay::ChildRuns children;
    children.count = runs.size();
    children.jobs = options.jobs ? options.jobs : 1;
    children.run = [&runs](size_t i, std::FILE* out) {
        auto& [name, run] = runs[i];
        if (!run.chart.empty()) run.chart = chartFor(run.chart, name);
        if (!run.screenshots.empty()) run.screenshots += "/" + name;
        return runOnce(run, out, true);
    };
    children.done = [&](size_t i, const autoplay::ChildResult& result) {
        if (result.exitCode != 0) code = 1;
        std::string line = result.output;
        while (!line.empty() && line.back() == '\n') line.pop_back();
        if (!line.empty()) lines[i] = line;
    };
    if (!autoplay::runChildren(children)) code = 1;
    std::string all = "{\"compare\":[";
    for (size_t i = 0; i < lines.size(); ++i) all += (i ? "," : "") + lines[i];
    std::fprintf(json, "%s]}\n", all.c_str());
    std::fflush(json);
    return code;
}

// The games of a lab, one per seed in the order of the seeds; a game that gave no record (it
// could not be set up, or a signal ended it) is a stopped one with the reason it left.
std::vector<autoplay::RunRecord> playLab(const autoplay::Options& options, const std::string& what) {
    const unsigned count = options.seedCount();
    std::vector<autoplay::RunRecord> games(count);
    unsigned finished = 0;
    const auto begun = std::chrono::steady_clock::now();
    autoplay::ChildRuns children;
    children.count = count;
    children.jobs = options.jobs ? options.jobs : usableProcessors();
    children.captureStderr = true;
    children.stopping = [] { return session_io::stopSignal() != 0; };
    children.run = [&options](size_t i, std::FILE* out) {
        autoplay::Options o = options;
        o.drive.seed = options.firstSeed + unsigned(i);
        o.chart.clear();  // the lab draws the spread, not each game
        if (!o.screenshots.empty()) o.screenshots += "/seed" + std::to_string(o.drive.seed);
        autoplay::RunRecord record;
        const Played played = playGame(o, record);
        if (played == Played::NotSetUp) return 1;
        std::fputs(autoplay::encodeRecord(record).c_str(), out);
        std::fflush(out);
        return played == Played::StoreLost ? 1 : exitCode(record);
    };
    children.done = [&](size_t i, const autoplay::ChildResult& result) {
        autoplay::RunRecord& game = games[i];
        const unsigned seed = options.firstSeed + unsigned(i);
        if (!autoplay::decodeRecord(result.output, game)) {
            game = autoplay::RunRecord{};
            game.seed = seed;
            game.status = "stopped";
            game.reason = result.lastError.empty() ? "the game gave no record" : result.lastError;
        }
        ++finished;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        if (game.status == "reached")
            std::fprintf(stderr, "kelpo-autoplay: %s%u/%u games, %.1f s: seed %u reached %s at %.2f h of game time\n",
                         what.c_str(), finished, count, wall, seed, autoplay::goalText(options.until).c_str(),
                         game.end.game / 3600);
        else
            std::fprintf(stderr, "kelpo-autoplay: %s%u/%u games, %.1f s: seed %u stopped: %s\n", what.c_str(), finished,
                         count, wall, seed, game.reason.c_str());
    };
    session_io::installStopHandlers();
    if (!autoplay::runChildren(children)) std::fprintf(stderr, "kelpo-autoplay: could not start every game\n");
    for (unsigned i = 0; i < count; ++i)
        if (games[i].status.empty()) {
            games[i].seed = options.firstSeed + i;
            games[i].status = "stopped";
            games[i].reason = "not played";
        }
    return games;
}

int allReached(const std::vector<autoplay::RunRecord>& games) {
    for (const autoplay::RunRecord& g : games)
        if (g.status != "reached") return 1;
    return 0;
}

// The spread chart of a lab into `png`; false (said on standard error) when it cannot be drawn.
bool labChart(const autoplay::Options& options, const std::vector<autoplay::RunRecord>& games,
              const autoplay::LabSummary& summary, const std::string& png, const std::string& tables) {
    std::string error;
    const std::string title = "kelpo-autoplay: policy " + std::string(autoplay::policyName(options.policy)) + ", seeds " +
                              std::to_string(options.firstSeed) + "-" + std::to_string(options.lastSeed) + " (" +
                              std::to_string(summary.seeds - summary.stoppedSeeds.size()) + " games)" +
                              (tables.empty() ? "" : ", tables " + tables);
    if (!autoplay::drawSpreadChart(games, summary, title, png, &error)) {
        std::fprintf(stderr, "kelpo-autoplay: no chart: %s\n", error.c_str());
        return false;
    }
    std::fprintf(stderr, "kelpo-autoplay: chart in %s\n", png.c_str());
    return true;
}

// What the lab was asked, as the first members of its report.
std::string labHead(const autoplay::Options& options) {
    session_io::JsonWriter head;
    head.beginObject().key("policy").value(autoplay::policyName(options.policy)).key("until").value(autoplay::goalText(options.until));
    head.key("first_seed").value((long long)options.firstSeed).key("last_seed").value((long long)options.lastSeed);
    if (!options.tablesFile.empty()) head.key("tables").value(options.tablesFile);
    head.endObject();
    return head.str().substr(1, head.str().size() - 2);
}

// The balance lab: one game per seed, the spread of them as the last line.
int lab(const autoplay::Options& options, std::FILE* json) {
    const std::vector<autoplay::RunRecord> games = playLab(options, "");
    const autoplay::LabSummary summary = autoplay::summarize(games);
    std::fprintf(json, "%s\n", autoplay::labJson(summary, labHead(options)).c_str());
    std::fflush(json);
    int code = allReached(games);
    if (!options.chart.empty() && !labChart(options, games, summary, options.chart, options.tablesFile)) code = 1;
    if (session_io::stopSignal()) session_io::reraiseStopSignal();
    return code;
}

// Two sets of tables over the same seeds: each a lab, then the difference of their medians.
int compareTables(const autoplay::Options& options, const kelpo::BalanceTables& a, const kelpo::BalanceTables& b,
                  std::FILE* json) {
    struct Side {
        const std::string& file;
        const kelpo::BalanceTables& tables;
        const char* name;
        std::vector<autoplay::RunRecord> games;
        autoplay::LabSummary summary;
    } sides[] = {{options.compareTablesA, a, "a", {}, {}}, {options.compareTablesB, b, "b", {}, {}}};
    int code = 0;
    for (Side& side : sides) {
        autoplay::Options o = options;
        o.balance = side.tables;
        side.games = playLab(o, side.file + ": ");
        side.summary = autoplay::summarize(side.games);
        code |= allReached(side.games);
        if (session_io::stopSignal()) break;
    }
    std::fputs(autoplay::labDifferenceTable(sides[0].summary, sides[1].summary, sides[0].file, sides[1].file).c_str(),
               stderr);
    std::fprintf(json, "%s\n",
                 autoplay::labDifferenceJson(sides[0].summary, sides[1].summary, sides[0].file, sides[1].file).c_str());
    std::fflush(json);
    if (!options.chart.empty())
        for (const Side& side : sides)
            if (!labChart(options, side.games, side.summary, chartFor(options.chart, side.name), side.file)) code = 1;
    if (session_io::stopSignal()) session_io::reraiseStopSignal();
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
    autoplay::Options& options = parsed.options;
    if (options.printTables) {
        std::fputs(autoplay::balanceTablesTsv(kelpo::BalanceTables{}).c_str(), stdout);
        return 0;
    }
    // A file that is not a sound set of tables is a bad command line: nothing is played.
    auto load = [](const std::string& path, kelpo::BalanceTables& tables) {
        std::string error;
        if (autoplay::loadBalanceTables(path, tables, error)) return true;
        std::fprintf(stderr, "kelpo-autoplay: bad balance tables: %s\n", error.c_str());
        return false;
    };
    if (!options.tablesFile.empty() && !load(options.tablesFile, options.balance.emplace())) return 2;
    kelpo::BalanceTables a, b;
    if (options.comparingTables() && !(load(options.compareTablesA, a) && load(options.compareTablesB, b))) return 2;
    // A content that cannot be used is a bad command line too; each game opens it again for itself.
    if (std::string error; !drive::useContent(options.drive, error)) {
        std::fprintf(stderr, "kelpo-autoplay: %s\n", error.c_str());
        return 2;
    }
    std::FILE* json = session_io::claimStdout();
    if (options.comparingTables()) return compareTables(options, a, b, json);
    const bool comparing = parsed.options.compare || !parsed.options.compareSeeds.empty();
    if (parsed.options.lab) return lab(parsed.options, json);
    return comparing ? compare(parsed.options, json) : runOnce(parsed.options, json, false);
}
