/*
 * Linear searches by tag over one look; the pointers returned lead into `nodes`, which the next
 * look overwrites.
 */
#include "tools/autoplay/observation.h"

#include <algorithm>

namespace autoplay {

bool SeenNode::runs(int actionTag) const { return std::find(actions.begin(), actions.end(), actionTag) != actions.end(); }

const SeenNode* Observation::find(int tag) const {
    for (const SeenNode& n : nodes)
        if (n.tag == tag) return &n;
    return nullptr;
}

const SeenNode* Observation::fullyShown(int tag) const {
    const SeenNode* n = find(tag);
    // Only the first match is judged: at opacity 254 it gives null, even with an opaque duplicate
    // later.
    return n && n->shownFully() ? n : nullptr;
}

}  // namespace autoplay
