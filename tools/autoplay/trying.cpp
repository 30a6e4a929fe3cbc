/*
 * Remembers the latest move and how many times running it has come, and turns that into a phrase
 * for a reader. note() stores only the details text() prints for that kind of move, so differences
 * the reader would not see do not break a run.
 */
#include "tools/autoplay/trying.h"

#include <cstdio>

namespace autoplay {

void Trying::note(const Move& move, const std::string& scene, int viewing) {
    Doing now;
    now.kind = move.kind;
    now.viewing = viewing;
    switch (move.kind) {
    case Move::Tap:
        now.creature = move.creature != 0;
        // Touches on different creatures in one scene count as repeats, since no point is kept for
        // them.
        if (!now.creature) {
            // As printed: two taps a fraction apart are the same tap to the reader.
            char point[64];
            std::snprintf(point, sizeof point, "(%.0f, %.0f)", move.at.x, move.at.y);
            now.point = point;
        }
        now.scene = scene;
        break;
    case Move::Wait:
    case Move::Idle: now.scene = scene; break;
    case Move::Answer:
        now.alert = move.alert;
        now.button = move.button;
        break;
    case Move::Tweet:
    case Move::Stop: break;
    }
    // Compare before last_ is overwritten; moves A, A, B give 1, 2, 1. A zero count means last_
    // holds no move yet.
    repeats_ = repeats_ > 0 && now == last_ ? repeats_ + 1 : 1;
    last_ = std::move(now);
}

std::string Trying::text() const {
    if (repeats_ == 0) return "starting";
    const Doing& d = last_;
    std::string text;
    switch (d.kind) {
    case Move::Tap: text = d.creature ? "touching creatures in " + d.scene : "tapping " + d.point + " in " + d.scene; break;
    case Move::Wait: text = "waiting in " + d.scene; break;
    case Move::Idle: text = "leaving " + d.scene + " idle"; break;
    case Move::Answer:
        text = "answering alert " + std::to_string(d.alert) + " with " + std::to_string(d.button);
        break;
    case Move::Tweet: text = "handing over a tweet"; break;
    case Move::Stop: text = "stopping"; break;
    }
    // Creature 0 is a valid number; a negative one leaves the phrase out.
    if (d.viewing >= 0) text += " with creature " + std::to_string(d.viewing) + " to view";
    if (repeats_ > 1) text += " (" + std::to_string(repeats_) + " times in a row)";
    return text;
}

}  // namespace autoplay
