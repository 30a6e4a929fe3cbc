// The record of one autoplayed run and its report: one JSON line, game time and wall-clock time
// at every level-up, first catch and the completion, and the totals.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/autoplay/autoplay_options.h"

namespace autoplay {

// A moment of the run: seconds of game time (ticks and time away) and of wall-clock time.
struct Moment {
    double game = 0;
    double wall = 0;
};

struct LevelUp {
    int level = 0;  // the main level reached
    Moment at;
    int speed = 1, rarity = 1;  // the upgrade levels it was made of
};

// A daily tweet bonus paid.
struct TweetBonus {
    int level = 0;   // the main level it was paid at
    int points = 0;  // the stored points it added (none while a level-up was pending)
    Moment at;
};

struct FirstCatch {
    int creature = 0;  // catalogue index
    Moment at;
};

// Points and collection at one moment, for the chart.
struct Sample {
    double game = 0;
    int points = 0;
    int collected = 0;
};

// Resident memory at one moment of game time, with the frames ticked (and drawn) until then.
struct MemorySample {
    double game = 0;
    double wall = 0;
    long long frames = 0;
    long long rssKb = 0;  // VmRSS, kB
};

struct RunRecord {
    std::string status;  // "reached" (the goal), "stopped" (the game cannot be played further)
    std::string reason;  // why it stopped; empty when the goal was reached
    std::string policy;
    std::string goal;
    unsigned seed = 0;
    Moment end;
    int sessions = 1;   // play sessions: the first, and one more after each --away
    int idleStretches = 0;   // times the player left an aquarium with nothing to touch
    double awaySeconds = 0;  // game time spent away (sessions' breaks and idle stretches)
    int catches = 0;    // creatures touched
    int points = 0;     // total points stored
    int collected = 0;  // creatures collected
    int level = 1;      // main level at the end
    std::vector<LevelUp> levelUps;
    std::vector<FirstCatch> firstCatches;
    std::vector<TweetBonus> tweets;
    std::optional<Moment> completion;
    std::vector<Sample> samples;
    long long frames = 0;               // ticks run in the foreground, each drawn when rendering
    std::vector<MemorySample> memory;   // every kMemorySampleSeconds of game time (memory_sampler.h)

    double creaturesPerMinute() const { return end.game > 0 ? catches / (end.game / 60.0) : 0; }
};

// One JSON object on one line. Without wall times (`wall` false) two runs of one seed give the
// same text.
std::string reportJson(const RunRecord& record, bool wall = true);
// Several runs side by side: {"compare":[REPORT,...]}.
std::string compareJson(const std::vector<RunRecord>& records);
// A plain table of the same, for people.
std::string compareTable(const std::vector<RunRecord>& records);

}  // namespace autoplay
