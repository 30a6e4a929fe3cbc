// Screenshots as artefacts of a run (--screenshots DIR): the level-up panel once its buttons take
// touches ("level-02.png" .. "level-09.png", by the level the panel leads to) and the
// congratulation once its close button is ("congratulation.png"), each saved once, through the
// driver session's `screenshot` command.
#pragma once

#include <set>
#include <string>

#include "tools/autoplay/observation.h"

namespace drive {
class Session;
}

namespace autoplay {

class Screenshots {
public:
    explicit Screenshots(std::string dir) : dir_(std::move(dir)) {}

    // After a look: saves what `seen` shows if it is worth a picture not taken yet. `mainLevel`
    // is the stored level (a panel leads to the next). False, with `problem`, when a picture
    // could not be saved.
    bool look(const Observation& seen, int mainLevel, drive::Session& session, std::string& problem);

private:
    std::string dir_;             // empty: no screenshots
    std::set<std::string> taken_;
};

}  // namespace autoplay
