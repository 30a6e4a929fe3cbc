// Animation: a list of picture names shown one after another, each for the same delay.
#pragma once

#include <string>
#include <vector>

namespace eng {

class Animation {
public:
    Animation() = default;
    Animation(std::vector<std::string> frames, float delayPerFrame)
        : frames_(std::move(frames)), delay_(delayPerFrame) {}

    void addFrame(const std::string& pictureName) { frames_.push_back(pictureName); }
    const std::vector<std::string>& frames() const { return frames_; }
    void setDelayPerUnit(float seconds) { delay_ = seconds; }
    float getDelayPerUnit() const { return delay_; }
    double duration() const { return double(delay_) * double(frames_.size()); }

private:
    std::vector<std::string> frames_;
    float delay_ = 0.1f;
};

}  // namespace eng
