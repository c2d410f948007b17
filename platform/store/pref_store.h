#pragma once
// The preference store: everything the game remembers between runs, as a flat map from
// case-sensitive keys to 32-bit ints or UTF-8 strings. All values live in memory; every change is
// committed to prefs.db (SQLite, WAL) the moment it is made. Main thread only.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/prefs.h"
#include "platform/store/pref_db.h"

namespace store {

class PrefStore final : public engine::Prefs {
 public:
  // Opens or creates <dataDir>/prefs.db; an empty dataDir keeps everything in memory.
  // Never fails: problems are logged and the store falls back so the game still runs.
  // The log must outlive the store.
  static std::unique_ptr<PrefStore> Open(const std::string& dataDir, engine::Log& log);

  ~PrefStore() override;
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // A missing key, or one holding the other type, reads as def (the latter logs once per key).
  int GetInt(const std::string& key, int def = 0) override;
  std::string GetString(const std::string& key, const std::string& def = "") override;
  bool HasKey(const std::string& key) override;
  std::optional<engine::PrefValue> Value(const std::string& key) override;

  // Replaces any value of either type. A write that cannot be saved is logged and kept in memory,
  // and is retried on the next successful write and at Checkpoint().
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  // Removed at once from memory and from the file (retried like a write when that fails).
  void DeleteKey(const std::string& key) override;

  // Folds the write-ahead log into the database without waiting; call at safe points (scene loads).
  void Checkpoint() override;

  // Every key, sorted.
  std::vector<std::string> Keys() const;

 private:
  explicit PrefStore(engine::Log& log);

  void OpenFile(const std::filesystem::path& file);
  bool MoveAside(const std::filesystem::path& file);
  void LoadReadOnly(const std::filesystem::path& file);
  void Adopt(LoadedRows rows, const std::filesystem::path& file);
  void Set(const std::string& key, PrefValue value);
  void Save(const std::string& key, const PrefValue* value);  // null: the key was deleted
  void MarkUnsaved(const std::string& key, const std::string& reason);
  void RetryUnsaved();
  void WarnType(const std::string& key, const char* held, const char* asked);

  engine::Log& log_;
  bool persistent_ = false;    // false when the caller asked for a memory-only store
  std::unique_ptr<PrefDb> db_;  // null when the file could not be opened for writing
  PrefMap values_;
  std::set<std::string, std::less<>> unsaved_;
  std::set<std::string, std::less<>> typeWarned_;
};

}  // namespace store
