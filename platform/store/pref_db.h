#pragma once
// The SQLite file behind the preference store: open and check it, load every row, upsert, delete.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

using PrefValue = std::variant<int, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;
// Changes in order; an empty value deletes its key.
using PrefWrites = std::vector<std::pair<std::string, std::optional<PrefValue>>>;

// Unreadable files (not a database, corrupt, foreign schema) are moved aside; unavailable ones
// (read-only, I/O errors, disk full) are left alone because their contents may still be good.
// Busy means another connection holds the write lock just now.
enum class DbStatus { kOk, kUnreadable, kUnavailable, kBusy };

struct DbOutcome {
  DbStatus status = DbStatus::kOk;
  std::string message;
  bool Ok() const { return status == DbStatus::kOk; }
};

struct LoadedRows {
  PrefMap values;
  std::vector<std::string> rejected;  // keys whose saved value is neither a 32-bit int nor text
};

class PrefDb {
 public:
  struct Opened;

  ~PrefDb();
  PrefDb(const PrefDb&) = delete;
  PrefDb& operator=(const PrefDb&) = delete;

  // Opens read-write in WAL mode, runs the quick integrity check and loads every row.
  static Opened Open(const std::string& path);
  // Reads the rows of a file that cannot be opened for writing; takes no locks, changes nothing.
  static DbOutcome LoadReadOnly(const std::string& path, LoadedRows& rows);

  // The upserts and deletes in one transaction, so they land all together or not at all; durable
  // when it returns Ok. Waits for the write lock at most the busy timeout.
  DbOutcome Write(const PrefWrites& writes);
  // How long a write waits for another connection's lock before it reports busy.
  void SetBusyTimeout(int milliseconds);
  // Pages in the write-ahead log after the last commit (0 without one).
  int LogPages() const { return logPages_; }

 private:
  struct CloseDb {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStmt {
    void operator()(sqlite3_stmt* stmt) const;
  };
  using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
  using StmtHandle = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

  PrefDb(DbHandle db, StmtHandle upsert, StmtHandle erase, StmtHandle begin, StmtHandle commit);
  DbOutcome Upsert(const std::string& key, const PrefValue& value);
  // A missing key is no error.
  DbOutcome Erase(const std::string& key);
  DbOutcome Step(sqlite3_stmt* stmt);
  static DbHandle OpenHandle(const std::string& name, int flags, DbOutcome& outcome);
  static DbOutcome Prepare(sqlite3* db, const char* sql, StmtHandle& stmt);
  static DbOutcome Setup(sqlite3* db, bool& walMode);
  static void StartLog(sqlite3* db);
  static DbOutcome QuickCheck(sqlite3* db);
  // Quick check, then the rows; a database without our table counts as unreadable unless empty.
  static DbOutcome CheckAndLoad(sqlite3* db, LoadedRows& rows);
  static DbOutcome LoadRows(sqlite3* db, LoadedRows& rows);
  static int CountLogPages(void* self, sqlite3* db, const char* name, int pages);

  DbHandle db_;
  // Declared after db_ so they are finalized before the close.
  StmtHandle upsert_;
  StmtHandle erase_;
  StmtHandle begin_;
  StmtHandle commit_;
  int logPages_ = 0;
};

struct PrefDb::Opened {
  DbOutcome outcome;
  std::unique_ptr<PrefDb> db;  // set only when outcome is Ok
  LoadedRows rows;
  bool walMode = false;
};

}  // namespace store
