/*
 * Makes the random choices for the title's creatures from the generator passed in, so the order of
 * the calls decides which numbers each choice gets.
 */
#include "game/title/title_creatures.h"

#include <utility>

#include "engine/platform/Platform.h"
#include "game/data/collection.h"
#include "game/ui/language.h"

namespace kelpo {

std::vector<int> titleCreatureCandidates(const std::array<int, 31>& viewedFlags) {
    std::vector<int> list;
    for (int i = 0; i < int(viewedFlags.size()); ++i)
        if (viewedFlags[i] == kNewViewed) list.push_back(i);
    // Three viewed creatures, say 4, 9 and 12, are still replaced by 0, 1, 2.
    if (list.size() < 4) list = {0, 1, 2};
    return list;
}

int pickTitleCreature(std::vector<int> candidates, eng::Random& random) {
    if (candidates.empty()) return -1;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // The first pass takes a remainder by 1 and swaps nothing, yet it uses up a random number.
        const std::size_t j = static_cast<std::size_t>(random.nextLrand48()) % (i + 1);
        std::swap(candidates[i], candidates[j]);
    }
    return candidates.front();
}

std::string randomTitlePaper(eng::Random& random) {
    return numberedName("PyPaper10%02d.png", int(random.nextLrand48() % 5));
}

int randomSwayDegrees(eng::Random& random) { return int(random.nextLrand48() % 6); }

}  // namespace kelpo
