// Resident memory over a run, sampled by game time: one sample at the first look after each
// kMemorySampleSeconds mark. Idle stretches and sessions' breaks jump game time without frames;
// a jump over several marks gives one sample, not copies of the same figure.
#pragma once

#include <vector>

#include "tools/autoplay/run_record.h"

namespace autoplay {

inline constexpr double kMemorySampleSeconds = 60;

// VmRSS of this process in kB (from /proc/self/statm); 0 when it cannot be read.
long long residentKilobytes();

class MemorySampler {
public:
    // Called at every look; appends a sample when game time has passed the next mark.
    void look(const Moment& at, long long frames, std::vector<MemorySample>& out);

private:
    double next_ = 0;  // game time of the next mark
};

}  // namespace autoplay
