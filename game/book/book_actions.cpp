/*
 * Builds the two scaling actions that the book's titles, marks and buttons run; each call returns
 * a new one, made from absolute scales.
 */
#include "game/book/book_actions.h"

#include "engine/actions/Actions.h"

namespace kelpo {

eng::Action* bounceForever(float sx, float sy, float high, float low, float pause, float delay) {
    constexpr float step = 0.08f;
    std::vector<eng::Action*> steps;
    // The delay sits inside the repeated sequence, so it recurs in every round.
    if (delay > 0) steps.push_back(new eng::DelayTime(delay));
    for (float f : {high, low, high, low, 1.0f}) steps.push_back(new eng::ScaleTo(step, sx, f * sy));
    steps.push_back(new eng::DelayTime(pause));
    return new eng::RepeatForever(new eng::Sequence(steps));
}

eng::Action* pressPulse(float sx, float sy) {
    return new eng::Sequence({
        new eng::ScaleTo(0.08f, 1.2f * sx, 1.2f * sy),
        new eng::ScaleTo(0.01f, sx, sy),
    });
}

}  // namespace kelpo
