// kelpo-autoplay's command line: the driver's options where they apply, and how the player plays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/balance_tables.h"
#include "tools/drive/options.h"

namespace autoplay {

// How the player chooses at a level-up: speed and rarity in turn, speed first, rarity first.
enum class Policy { Alternate, Speed, Rarity };

// When the run ends (besides the game being unplayable).
struct Goal {
    enum Kind { Level, Creatures, Complete, Minutes } kind = Complete;
    int value = 0;  // the main level, the creatures collected, or minutes of game time
};

struct Options {
    drive::Options drive;  // store, seed, clock, lang, render (default none), no-jvm
    bool clockGiven = false;  // --clock given: the run starts there, even before the store's times
    Policy policy = Policy::Alternate;
    double sessionMinutes = 0;  // play this long, then leave for awayMinutes; 0: one long session
    double awayMinutes = 0;
    Goal until;
    bool tweet = false;      // take the daily tweet bonus when it is offered
    std::string chart;       // PNG of the run; empty: none
    std::string screenshots; // directory for a PNG at each level-up panel and the congratulation; empty: none
    bool compare = false;    // run every policy from the same start and table them
    std::vector<unsigned> compareSeeds;  // or: run the policy once per seed and table them
    // The balance lab: one game per seed firstSeed..lastSeed, each on a store of its own.
    bool lab = false;
    unsigned firstSeed = 0, lastSeed = 0;
    int jobs = 0;  // games at once; 0: not given (the lab takes the usable processors, --compare one)

    // Balance tables from files (balance_file.h): one set for every game, or two sets played
    // over the same seeds and compared. The files are read after the command line.
    std::string tablesFile;
    std::string compareTablesA, compareTablesB;
    std::optional<kelpo::BalanceTables> balance;  // the tables read; none: the built-in ones
    bool printTables = false;  // write the built-in tables in the file's shape and end

    unsigned seedCount() const { return lastSeed - firstSeed + 1; }
    bool comparingTables() const { return !compareTablesA.empty(); }
};

// The lab's largest range of seeds, and its most games at once.
inline constexpr unsigned kMaxLabSeeds = 10000;
inline constexpr int kMaxJobs = 256;

struct ParsedOptions {
    Options options;
    std::string error;
    bool help = false;
};

ParsedOptions parseOptions(const std::vector<std::string>& args);

// The wall clock a run starts at on a store last played at `latestStored` (0: never). Without
// --clock it goes on from there if that is later than the default: the game trusts the clock, and
// one set back lengthens every waiting spawn by as much, so each restart on one store would
// starve its aquarium a little more.
long long startClock(const Options& options, long long latestStored);
const char* usage();

const char* policyName(Policy policy);
std::string goalText(const Goal& goal);

}  // namespace autoplay
