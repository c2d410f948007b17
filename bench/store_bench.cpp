// Preference store costs, each beside a bare SQLite baseline with the same settings, run in the
// same process and interleaved iteration by iteration so both see the same disk.
//   write: SetInt / SetString vs one prepared upsert (WAL, synchronous=NORMAL: the store's disk
//          sync runs on its own thread, so neither side waits for one);
//   open: Open + load of a 500-key store vs open, pragmas, quick_check and a SELECT of every row.
// Counters: <side>_p50_us, <side>_p99_us, <side>_max_us, <side>_over_4ms (a count), store/raw ratios.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/log.h"
#include "platform/store/pref_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 100;  // distinct keys the write benchmarks cycle through
constexpr int kWritesPerScene = 200;  // writes between checkpoints, as scene loads would space them
constexpr int kOpenKeys = 500;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "glowup-store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

class Samples {
 public:
  explicit Samples(size_t expected) { micros_.reserve(expected); }
  void Add(Clock::duration d) {
    micros_.push_back(std::chrono::duration<double, std::micro>(d).count());
  }
  double Percentile(double q) {
    if (micros_.empty()) return 0;
    std::sort(micros_.begin(), micros_.end());
    const auto rank = static_cast<size_t>(std::ceil(q * static_cast<double>(micros_.size())));
    return micros_[std::clamp<size_t>(rank, 1, micros_.size()) - 1];
  }
  void Report(benchmark::State& state, const std::string& side) {
    state.counters[side + "_p50_us"] = Percentile(0.50);
    state.counters[side + "_p99_us"] = Percentile(0.99);
    state.counters[side + "_max_us"] = Percentile(1.0);
    state.counters[side + "_over_4ms"] = static_cast<double>(
        std::count_if(micros_.begin(), micros_.end(), [](double us) { return us > 4000; }));
  }

 private:
  std::vector<double> micros_;
};

void ReportPair(benchmark::State& state, Samples& store, Samples& raw) {
  store.Report(state, "store");
  raw.Report(state, "raw");
  state.counters["p50_ratio"] = store.Percentile(0.50) / raw.Percentile(0.50);
  state.counters["p99_ratio"] = store.Percentile(0.99) / raw.Percentile(0.99);
}

// The same file settings and statement the store uses, with nothing around them.
class RawDb {
 public:
  explicit RawDb(const fs::path& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=10000;"
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL,"
                 " value ANY NOT NULL) STRICT, WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    upsert_ = Prepare(
        "INSERT INTO prefs (key, value) VALUES (?1, ?2)"
        " ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  }

  void Upsert(const std::string& key, int value) {
    sqlite3_bind_text(upsert_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_.get(), 2, value);
    Run(upsert_.get());
  }
  void Upsert(const std::string& key, const std::string& value) {
    sqlite3_bind_text(upsert_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    Run(upsert_.get());
  }

  void Checkpoint() {
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }

  // What opening the store has to do at least: check the file and read every row.
  size_t CheckAndLoad() {
    auto check = Prepare("PRAGMA quick_check");
    while (sqlite3_step(check.get()) == SQLITE_ROW) {
    }
    auto select = Prepare("SELECT key, value FROM prefs");
    std::vector<std::pair<std::string, std::variant<int, std::string>>> rows;
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0)));
      if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER) {
        rows.emplace_back(std::move(key), sqlite3_column_int(select.get(), 1));
      } else {
        rows.emplace_back(std::move(key),
                          reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1)));
      }
    }
    return rows.size();
  }

 private:
  struct Close {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  struct Finalize {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
  };
  using Stmt = std::unique_ptr<sqlite3_stmt, Finalize>;

  Stmt Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_.get(), sql, -1, &stmt, nullptr);
    return Stmt(stmt);
  }
  static void Run(sqlite3_stmt* stmt) {
    sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }

  std::unique_ptr<sqlite3, Close> db_;
  Stmt upsert_;
};

std::vector<std::string> WriteKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back(fmt::format("Character1Item{}", i));
  return keys;
}

template <typename Work>
Clock::duration Time(Work&& work) {
  const auto start = Clock::now();
  work();
  return Clock::now() - start;
}

void Put(store::PrefStore& prefs, const std::string& key, int value) { prefs.SetInt(key, value); }
void Put(store::PrefStore& prefs, const std::string& key, const std::string& value) {
  prefs.SetString(key, value);
}

bool HasErrors(const engine::Log& log) {
  const auto lines = log.Lines();
  return std::any_of(lines.begin(), lines.end(),
                     [](const std::string& line) { return line.starts_with("error"); });
}

// valueOf(i) gives the i-th value written; it always differs from the last one under that key.
template <typename ValueOf>
void WriteBenchmark(benchmark::State& state, ValueOf valueOf) {
  const TempDir storeDir;
  const TempDir rawDir;
  engine::Log log;
  log.SetStderr(false);
  const auto prefs = store::PrefStore::Open(storeDir.Path().string(), log);
  RawDb raw(rawDir.Path() / "prefs.db");
  const auto keys = WriteKeys();
  Samples storeSamples(static_cast<size_t>(state.max_iterations));
  Samples rawSamples(static_cast<size_t>(state.max_iterations));
  int i = 0;
  for (auto _ : state) {
    const std::string& key = keys[static_cast<size_t>(i % kKeys)];
    const auto value = valueOf(i);
    const auto storeWrite = [&] { Put(*prefs, key, value); };
    const auto rawWrite = [&] { raw.Upsert(key, value); };
    // Alternate who goes first so neither always follows the other's disk work.
    Clock::duration storeTime{};
    if (i % 2 == 0) {
      storeTime = Time(storeWrite);
      rawSamples.Add(Time(rawWrite));
    } else {
      rawSamples.Add(Time(rawWrite));
      storeTime = Time(storeWrite);
    }
    storeSamples.Add(storeTime);
    state.SetIterationTime(std::chrono::duration<double>(storeTime).count());
    if (++i % kWritesPerScene == 0) {
      prefs->Checkpoint();
      raw.Checkpoint();
    }
  }
  ReportPair(state, storeSamples, rawSamples);
  if (HasErrors(log)) state.SkipWithError("the store logged errors");
}

void BM_WriteInt(benchmark::State& state) {
  WriteBenchmark(state, [](int i) { return i; });
}

void BM_WriteString(benchmark::State& state) {
  WriteBenchmark(state, [](int i) { return fmt::format("{:0>64}", i); });
}

void FillForOpen(const fs::path& dir) {
  engine::Log log;
  log.SetStderr(false);
  const auto prefs = store::PrefStore::Open(dir.string(), log);
  for (int i = 0; i < kOpenKeys; ++i) {
    if (i % 2 == 0) {
      prefs->SetInt(fmt::format("EyeMethod{}", i), 5);
    } else {
      prefs->SetString(fmt::format("Label{}", i), fmt::format("value number {} of the store", i));
    }
  }
}

void BM_Open500(benchmark::State& state) {
  const TempDir dir;
  FillForOpen(dir.Path());
  engine::Log log;
  log.SetStderr(false);
  Samples storeSamples(static_cast<size_t>(state.max_iterations));
  Samples rawSamples(static_cast<size_t>(state.max_iterations));
  const fs::path file = dir.Path() / "prefs.db";
  size_t storeLoaded = 0;
  size_t rawLoaded = 0;
  bool storeFirst = true;
  for (auto _ : state) {
    std::unique_ptr<store::PrefStore> prefs;
    std::unique_ptr<RawDb> raw;
    const auto openStore = [&] {
      const auto took = Time([&] { prefs = store::PrefStore::Open(dir.Path().string(), log); });
      storeLoaded = prefs->Keys().size();
      prefs.reset();  // closing is not part of the measured open
      return took;
    };
    const auto openRaw = [&] {
      const auto took = Time([&] {
        raw = std::make_unique<RawDb>(file);
        rawLoaded = raw->CheckAndLoad();
      });
      raw.reset();
      return took;
    };
    Clock::duration storeTime{};
    if (storeFirst) {
      storeTime = openStore();
      rawSamples.Add(openRaw());
    } else {
      rawSamples.Add(openRaw());
      storeTime = openStore();
    }
    storeFirst = !storeFirst;
    storeSamples.Add(storeTime);
    state.SetIterationTime(std::chrono::duration<double>(storeTime).count());
  }
  ReportPair(state, storeSamples, rawSamples);
  if (storeLoaded != kOpenKeys || rawLoaded != kOpenKeys || HasErrors(log)) {
    state.SkipWithError("a side did not load every key");
  }
}

void BM_Checkpoint(benchmark::State& state) {
  const TempDir dir;
  engine::Log log;
  log.SetStderr(false);
  const auto prefs = store::PrefStore::Open(dir.Path().string(), log);
  const auto keys = WriteKeys();
  Samples samples(static_cast<size_t>(state.max_iterations));
  int value = 0;
  for (auto _ : state) {
    for (int i = 0; i < 50; ++i) prefs->SetInt(keys[static_cast<size_t>(i % kKeys)], ++value);
    const auto took = Time([&] { prefs->Checkpoint(); });
    samples.Add(took);
    state.SetIterationTime(std::chrono::duration<double>(took).count());
  }
  samples.Report(state, "checkpoint");
}

}  // namespace

BENCHMARK(BM_WriteInt)->UseManualTime()->Iterations(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteString)->UseManualTime()->Iterations(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open500)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Checkpoint)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
