// What the player sees: the running scene's nodes, flattened, with where they are on the window.
// Plain data, so that the policy is a pure function of it and tests build one by hand.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace autoplay {

struct SeenNode {
    int tag = 0;
    const char* type = "";  // class name: "EnemySprite", "ControlButton", ... (the class's static string)
    eng::Vec2 centre;      // of its content box, in window points
    int opacity = 255;
    bool visible = true;   // itself and every parent
    bool enabled = true;   // a button that takes touches (a panel shows its buttons before it enables them)
    std::vector<int> actions;  // tags of its running actions (a creature's; empty for other nodes)
    std::string text;          // a label's text

    bool shown() const { return visible && opacity > 0; }
    bool shownFully() const { return visible && opacity == 255; }  // the panels fade their buttons in
    bool runs(int actionTag) const;
};

struct Observation {
    std::string scene;  // "Kelpo_Top", "KelpoPlay", "KelpoZukan", "transition" or "none"
    eng::Size window;
    std::vector<SeenNode> nodes;  // the tagged nodes, depth first under the top layer (nothing looks for another)

    const SeenNode* find(int tag) const;  // the first node with that tag
    // The first node of each of `wanted` (null where none) in one pass over the nodes, for a caller
    // asking for many tags at every look.
    template <std::size_t N>
    std::array<const SeenNode*, N> findEach(const std::array<int, N>& wanted) const {
        std::array<const SeenNode*, N> found{};
        std::size_t left = N;
        for (const SeenNode& n : nodes) {
            const int tag = n.tag;
            for (std::size_t i = 0; i < N; ++i) {
                if (tag != wanted[i]) continue;
                if (!found[i]) {
                    found[i] = &n;
                    if (--left == 0) return found;
                }
                break;
            }
        }
        return found;
    }
    // The first node with that tag if it is shown fully (visible, at full opacity): the panels
    // fade their buttons in; the level-up panel enables its buttons a moment after that.
    const SeenNode* fullyShown(int tag) const;
};

// The running scene as the engine holds it now, into `seen` (whose storage the next look reuses:
// the player looks tens of thousands of times a game).
void observe(Observation& seen);

}  // namespace autoplay
