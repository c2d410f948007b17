#pragma once
// Makes the preference file's commits safe from a power cut on a thread of its own, so no frame
// waits for the disk: after commits it syncs the write-ahead log, and once the log has grown past
// a cap it folds the log into the database. It never takes the write lock, so a frame's commit
// never waits for it.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/engine/log.h"

struct sqlite3;

namespace store {

class DiskSync {
 public:
  // The log pages past which the log is folded in: 4 MiB of 4 KiB pages.
  static constexpr int kDefaultFoldPages = 1024;

  // dbPath is the database whose "-wal" log is synced; the log must outlive this.
  DiskSync(std::string dbPath, int foldPages, engine::Log& log);
  // Finishes the sync in progress; a closing store drains first.
  ~DiskSync();
  DiskSync(const DiskSync&) = delete;
  DiskSync& operator=(const DiskSync&) = delete;

  // After a commit that left logPages pages in the log. Requests made while a sync runs are
  // served together by the next one.
  void Request(int logPages);
  // Blocks until every request made so far is served (closing, tests).
  void Drain();

  // What was done so far, for tests.
  struct Counts {
    uint64_t syncs = 0;
    uint64_t folds = 0;
  };
  Counts Done() const;

 private:
  struct CloseDb {
    void operator()(sqlite3* db) const;
  };

  void Run(std::stop_token stop);
  void Serve(bool fold);
  // Each returns why it failed, empty when it worked.
  std::string SyncLog();
  std::string FoldLog();
  void Report(const std::string& error);

  const std::string dbPath_;
  const int foldPages_;
  engine::Log& log_;
  std::unique_ptr<sqlite3, CloseDb> db_;  // the syncer's own connection, opened for its first fold
  bool failing_ = false;                  // one log line per failing stretch

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable idle_;
  uint64_t requested_ = 0;
  uint64_t served_ = 0;
  int logPages_ = 0;
  Counts done_;
  std::jthread thread_;  // last, so it stops before the rest goes
};

}  // namespace store
