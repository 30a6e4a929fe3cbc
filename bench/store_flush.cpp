// One flush of the five writes a catch makes, on a store already holding a game's worth of keys,
// alone and followed by a checkpoint (what going to the background adds; too slow for every
// flush). Reports the median and the 99th percentile of single flushes. The store file goes to
// $KELPO_BENCH_DIR (default: the working directory), so the figure is that file system's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/store/UserDefault.h"

namespace {

std::string benchPath() {
    const char* dir = std::getenv("KELPO_BENCH_DIR");
    return std::string(dir && *dir ? dir : ".") + "/bench_store_flush.sqlite";
}

void removeStore(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) unlink((path + suffix).c_str());
}

// arg 0: flushes alone; arg 1: each flush followed by a checkpoint.
void BM_FlushFiveKeys(benchmark::State& state) {
    const bool checkpointed = state.range(0) == 1;
    const std::string path = benchPath();
    removeStore(path);
    eng::UserDefault& store = eng::UserDefault::instance();
    store.open(path);
    // The balance tables and per-creature keys a played game holds.
    for (int i = 0; i < 400; ++i) store.setIntegerForKey("SYS_GET_CHARA_POINT_" + std::to_string(i), i);
    store.flush();

    std::vector<double> micros;
    int n = 0;
    for (auto _ : state) {
        ++n;
        auto start = std::chrono::steady_clock::now();
        store.setIntegerForKey("SYS_CTRL_NOW_MY_POINT", n);
        store.setIntegerForKey("SYS_GET_CHARA_GET_07_FLG", n & 1);
        store.setIntegerForKey("SYS_GET_CHARA_DSP_NEW_07_FLG", n & 1);
        store.setIntegerForKey("SYS_GET_CHARA_COMP_RARIO", n % 100);
        store.setFloatForKey("mon_time", static_cast<float>(n) * 0.5f);
        bool ok = store.flush() && (!checkpointed || store.checkpoint());
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (!ok) {
            state.SkipWithError("flush failed");
            break;
        }
    }
    store.close();
    removeStore(path);
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[std::min(micros.size() - 1, static_cast<size_t>(q * micros.size()))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

BENCHMARK(BM_FlushFiveKeys)->Arg(0)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlushFiveKeys)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
