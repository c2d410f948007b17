#pragma once
// The preference store: everything the game remembers between runs, as a flat map from
// case-sensitive keys to 32-bit ints or UTF-8 strings. All values live in memory; every change is
// committed to prefs.db (SQLite, WAL) the moment it is made, unless another program holds the
// file or the disk fails: then changes wait, in order, and land together later. A commit is in
// the file, safe from a crash of the game, when the call returns; the sync that makes it safe
// from a power cut runs on the store's own thread, so no frame waits for the disk. Main thread only.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/prefs.h"
#include "platform/store/disk_sync.h"
#include "platform/store/pref_db.h"

namespace store {

class PrefStore final : public engine::Prefs {
 public:
  // Opens or creates <dataDir>/prefs.db; an empty dataDir keeps everything in memory.
  // Never fails: problems are logged and the store falls back so the game still runs.
  // The log must outlive the store. foldPages: the log's length at which it is folded in.
  static std::unique_ptr<PrefStore> Open(const std::string& dataDir, engine::Log& log,
                                         int foldPages = DiskSync::kDefaultFoldPages);

  ~PrefStore() override;
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // A missing key, or one holding the other type, reads as def (the latter logs once per key).
  int GetInt(const std::string& key, int def = 0) override;
  std::string GetString(const std::string& key, const std::string& def = "") override;
  bool HasKey(const std::string& key) override;
  std::optional<engine::PrefValue> Value(const std::string& key) override;

  // Replaces any value of either type; reads see it at once. A write never waits more than a few
  // milliseconds for the file: one that cannot be saved yet is kept in memory and tried again,
  // with every change that waits, on the next write, in RetryWrites() and at Checkpoint().
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  // Removed at once from memory, and from the file like any other change.
  void DeleteKey(const std::string& key) override;

  // Once a frame: every few calls, the waiting changes get another try.
  void RetryWrites() override;
  // Saves what waits; call at safe points (scene loads). Syncing and folding the log in are the
  // syncer's, off the frame.
  void Checkpoint() override;

  // Changes kept in memory that are not in the file yet; 0 means every change so far is saved.
  size_t PendingWrites() const;
  // Blocks until every commit so far is synced to the disk (closing, tests).
  void WaitForDisk();
  // The syncer's work so far; zeros without a write-ahead log (tests).
  DiskSync::Counts DiskWork() const;

  // Every key, sorted.
  std::vector<std::string> Keys() const;

 private:
  explicit PrefStore(engine::Log& log);

  void OpenFile(const std::filesystem::path& file, int foldPages);
  bool MoveAside(const std::filesystem::path& file);
  void LoadReadOnly(const std::filesystem::path& file);
  void Adopt(LoadedRows rows, const std::filesystem::path& file);
  // Why changes wait: nothing, another program's lock, or a failing disk.
  enum class Stall { kNone, kBusy, kFailing };

  void Set(const std::string& key, PrefValue value);
  bool Pending(const std::string& key) const;
  // Puts key last among the waiting changes and tries to save them.
  void Queue(const std::string& key);
  // Writes every waiting change in one transaction.
  void Flush();
  void ReportStall(const DbOutcome& outcome);
  void WarnType(const std::string& key, const char* held, const char* asked);

  engine::Log& log_;
  bool persistent_ = false;    // false when the caller asked for a memory-only store
  std::unique_ptr<PrefDb> db_;  // null when the file could not be opened for writing
  // Null without a write-ahead log. After db_, so its connection closes first and the store's
  // own, closing last, folds the log in.
  std::unique_ptr<DiskSync> syncer_;
  PrefMap values_;
  std::vector<std::string> pending_;  // keys changed but not saved yet, oldest change first
  Stall stall_ = Stall::kNone;
  int framesSinceTry_ = 0;
  std::set<std::string, std::less<>> typeWarned_;
};

}  // namespace store
