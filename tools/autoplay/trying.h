// What the player is doing, for the report of a stall: its latest move and how many times in a
// row it came. Kept in parts and put into words only for the report, since the player moves tens
// of thousands of times a game and a stall is rare.
#pragma once

#include <string>

#include "tools/autoplay/policy.h"

namespace autoplay {

class Trying {
public:
    // The move made on `scene`, with `viewing` the creature the player wants to view next (-1: none).
    void note(const Move& move, const std::string& scene, int viewing);
    // "tapping (532, 1000) in KelpoZukan with creature 12 to view (40 times in a row)"; "starting"
    // before the first move.
    std::string text() const;

private:
    struct Doing {
        Move::Kind kind = Move::Stop;
        bool creature = false;  // a tap on a creature
        std::string point;      // a tap's point as the report prints it (other taps)
        std::string scene;      // where, for the moves that say it
        int alert = 0, button = 0;
        int viewing = -1;
        bool operator==(const Doing&) const = default;
    };
    Doing last_;
    int repeats_ = 0;
};

}  // namespace autoplay
