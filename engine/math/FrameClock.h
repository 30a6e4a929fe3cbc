// FrameClock: turns real time into whole engine ticks of a fixed length. Time that a slow frame
// (or a stall) leaves behind is dropped beyond a few ticks, so the game never races to catch up.
#pragma once

namespace eng {

class FrameClock {
public:
    FrameClock(double step, int maxTicksPerFrame) : step_(step), maxTicks_(maxTicksPerFrame) {}

    // Adds `elapsed` seconds of real time; the number of ticks now due (at most the maximum).
    int advance(double elapsed);
    // Seconds until the next tick is due.
    double untilNextTick() const { return step_ - pending_; }
    // Forgets the time gathered so far (after the game stood still in the background).
    void reset() { pending_ = 0; }
    double step() const { return step_; }

private:
    double step_;
    int maxTicks_;
    double pending_ = 0;
};

}  // namespace eng
