#include "tools/autoplay/memory_sampler.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace autoplay {

// statm's second field is the resident set in pages; one short read, no parsing of `status`.
long long residentKilobytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long long size = 0, resident = 0;
    const bool read = std::fscanf(f, "%lld %lld", &size, &resident) == 2;
    std::fclose(f);
    const long page = sysconf(_SC_PAGESIZE);
    return read && page > 0 ? resident * (page / 1024) : 0;
}

void MemorySampler::look(const Moment& at, long long frames, std::vector<MemorySample>& out) {
    if (at.game < next_) return;
    out.push_back({at.game, at.wall, frames, residentKilobytes()});
    next_ = (std::floor(at.game / kMemorySampleSeconds) + 1) * kMemorySampleSeconds;
}

}  // namespace autoplay
