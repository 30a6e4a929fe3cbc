// The player's progress as the game keeps it in the store: levels, points, collection, the all
// clear. Read through the save-key list, so the autoplayer names no key of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/store/UserDefault.h"
#include "game/data/balance_constants.h"
#include "game/data/stored_readings.h"
#include "game/play/rules/level_points.h"

namespace autoplay {

struct Progress {
    int speed = 1;
    int rarity = 1;
    int points = 0;
    std::array<bool, kelpo::kCreatureCount> caught{};
    int collected = 0;
    int viewed = 0;  // details seen in the picture book
    std::vector<int> unviewed;  // caught, detail not seen yet, in catalogue order
    bool allClear = false;
    bool tweetPaid = false;        // today's tweet bonus is paid (or no longer offered)
    bool tweetHandedOver = false;  // a tweet went to the tweet app today

    int mainLevel() const { return kelpo::mainLevelOf(speed, rarity); }
};

// The player looks after every move, tens of thousands of times a game: the key names are
// formatted once, here, and the keys are read again only when the store has changed since.
class ProgressReader {
public:
    ProgressReader();
    const Progress& read();

private:
    Progress readStore();

    struct Key {
        eng::UserDefault::PolledKey name;
        int fallback = 0;
        kelpo::StoredReading reading = nullptr;  // the key's reading rule; a pattern's entries have none
    };
    Key speed_, rarity_, points_, allClear_, tweetPaid_, handedOver_;
    std::array<Key, kelpo::kCreatureCount> caught_, shown_;  // collection and picture-book flags
    Progress last_;
    std::uint64_t lastRevision_ = 0;
    bool read_ = false;
};

// The latest wall-clock second the store shows the game at (the aquarium last left, the last
// birth, the last-one rule's start); 0 for a store never played.
long long latestStoredTime();

}  // namespace autoplay
