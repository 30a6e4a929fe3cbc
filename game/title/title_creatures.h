// The four creatures that sway on the title: which creature and which paper each one shows.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace eng {
class Random;
}

namespace kelpo {

// The creatures whose detail has been viewed (flag 2), in index order; when fewer than four,
// the list 0, 1, 2 instead.
std::vector<int> titleCreatureCandidates(const std::array<int, 31>& viewedFlags);

// Shuffles the list (each position swapped with a random earlier-or-same one) and returns its
// first element; -1 for an empty list.
int pickTitleCreature(std::vector<int> candidates, eng::Random& random);

// "PyPaper10%02d.png" with a random paper 0..4.
std::string randomTitlePaper(eng::Random& random);

// A holder's sway in whole degrees, 0..5.
int randomSwayDegrees(eng::Random& random);

}  // namespace kelpo
