// One flush of the five writes a catch makes, on a store already holding a game's worth of keys,
// alone and followed by a checkpoint (what going to the background adds; too slow for every
// flush). Reports the median and the 99th percentile of single flushes. The store file goes to
// $KELPO_BENCH_DIR (default: the working directory), so the figure is that file system's.
// BM_FlushFiveKeysAgainstRawSqlite is the floor beside it: in turns, one flush of the store and
// one raw SQLite transaction of the same five upserts with the same statements and settings on a
// file of its own, so both meet the same machine; it reports both and their ratio: ratio_* for
// the catch's five writes into the store and its flush, flush_ratio_p50 for the flush alone (the
// same statements the floor runs, plus what the store adds around them).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/store/UserDefault.h"

namespace {

std::string benchPath() {
    const char* dir = std::getenv("KELPO_BENCH_DIR");
    return std::string(dir && *dir ? dir : ".") + "/bench_store_flush.sqlite";
}

void removeStore(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) unlink((path + suffix).c_str());
}

// The five writes of the n-th catch.
void writeCatch(eng::UserDefault& store, int n) {
    store.setIntegerForKey("SYS_CTRL_NOW_MY_POINT", n);
    store.setIntegerForKey("SYS_GET_CHARA_GET_07_FLG", n & 1);
    store.setIntegerForKey("SYS_GET_CHARA_DSP_NEW_07_FLG", n & 1);
    store.setIntegerForKey("SYS_GET_CHARA_COMP_RARIO", n % 100);
    store.setFloatForKey("mon_time", static_cast<float>(n) * 0.5f);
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
        writeCatch(store, n);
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

// The floor: the store's own statements and settings, nothing around them.
class RawStore {
public:
    explicit RawStore(const std::string& path) {
        // The store's VFS too: it holds its lock from the first read, with the WAL index in memory.
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        sqlite3_vfs_find("unix-excl") ? "unix-excl" : nullptr);
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA temp_store=MEMORY;"
                          "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "INSERT INTO store (key, type, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &upsert_, nullptr);
        sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr);
        sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
    }
    ~RawStore() {
        for (sqlite3_stmt* s : {upsert_, begin_, commit_}) sqlite3_finalize(s);
        sqlite3_close_v2(db_);
    }
    bool ok() const { return db_ && upsert_ && begin_ && commit_; }
    void begin() { run(begin_); }
    void put(const char* key, const char* type, double value) {
        sqlite3_bind_text(upsert_, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 2, type, -1, SQLITE_STATIC);
        if (type[0] == 'i') sqlite3_bind_int(upsert_, 3, int(value));
        else sqlite3_bind_double(upsert_, 3, value);
        run(upsert_);
    }
    bool commit() { return run(commit_); }

private:
    bool run(sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE;
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt *upsert_ = nullptr, *begin_ = nullptr, *commit_ = nullptr;
};

void BM_FlushFiveKeysAgainstRawSqlite(benchmark::State& state) {
    const std::string path = benchPath(), rawPath = path + ".raw";
    removeStore(path);
    removeStore(rawPath);
    eng::UserDefault& store = eng::UserDefault::instance();
    store.open(path);
    for (int i = 0; i < 400; ++i) store.setIntegerForKey("SYS_GET_CHARA_POINT_" + std::to_string(i), i);
    store.flush();
    std::vector<double> ours, flushes, raw;
    {
        RawStore floor(rawPath);
        if (!floor.ok()) {
            state.SkipWithError("the raw store cannot be opened");
            return;
        }
        floor.begin();
        for (int i = 0; i < 400; ++i) floor.put(("SYS_GET_CHARA_POINT_" + std::to_string(i)).c_str(), "int", i);
        floor.commit();
        int n = 0;
        for (auto _ : state) {
            ++n;
            auto start = std::chrono::steady_clock::now();
            writeCatch(store, n);
            auto written = std::chrono::steady_clock::now();
            const bool flushed = store.flush();
            auto mid = std::chrono::steady_clock::now();
            floor.begin();
            floor.put("SYS_CTRL_NOW_MY_POINT", "int", n);
            floor.put("SYS_GET_CHARA_GET_07_FLG", "int", n & 1);
            floor.put("SYS_GET_CHARA_DSP_NEW_07_FLG", "int", n & 1);
            floor.put("SYS_GET_CHARA_COMP_RARIO", "int", n % 100);
            floor.put("mon_time", "float", static_cast<float>(n) * 0.5f);
            const bool committed = floor.commit();
            auto end = std::chrono::steady_clock::now();
            ours.push_back(std::chrono::duration<double, std::micro>(mid - start).count());
            flushes.push_back(std::chrono::duration<double, std::micro>(mid - written).count());
            raw.push_back(std::chrono::duration<double, std::micro>(end - mid).count());
            if (!flushed || !committed) {
                state.SkipWithError("a flush failed");
                break;
            }
        }
    }
    store.close();
    removeStore(path);
    removeStore(rawPath);
    if (ours.empty()) return;
    std::sort(ours.begin(), ours.end());
    std::sort(flushes.begin(), flushes.end());
    std::sort(raw.begin(), raw.end());
    auto at = [](const std::vector<double>& v, double q) { return v[std::min(v.size() - 1, size_t(q * v.size()))]; };
    state.counters["p50_us"] = at(ours, 0.50);
    state.counters["p99_us"] = at(ours, 0.99);
    state.counters["raw_p50_us"] = at(raw, 0.50);
    state.counters["raw_p99_us"] = at(raw, 0.99);
    state.counters["ratio_p50"] = at(ours, 0.50) / at(raw, 0.50);
    state.counters["ratio_p99"] = at(ours, 0.99) / at(raw, 0.99);
    state.counters["flush_ratio_p50"] = at(flushes, 0.50) / at(raw, 0.50);
}

BENCHMARK(BM_FlushFiveKeys)->Arg(0)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlushFiveKeysAgainstRawSqlite)->Iterations(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlushFiveKeys)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
