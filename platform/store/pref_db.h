#pragma once
// The SQLite file behind the preference store: open and check it, load every row, upsert, delete, checkpoint.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

using PrefValue = std::variant<int, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// Unreadable files (not a database, corrupt, foreign schema) are moved aside; unavailable ones
// (locked, read-only, I/O errors) are left alone because their contents may still be good.
enum class DbStatus { kOk, kUnreadable, kUnavailable };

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

  // One autocommit upsert; durable when it returns Ok.
  DbOutcome Write(const std::string& key, const PrefValue& value);
  // One autocommit delete; a missing key is no error.
  DbOutcome Erase(const std::string& key);
  // Passive: copies what it can from the WAL without waiting for anyone.
  DbOutcome Checkpoint();

 private:
  struct CloseDb {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStmt {
    void operator()(sqlite3_stmt* stmt) const;
  };
  using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
  using StmtHandle = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

  PrefDb(DbHandle db, StmtHandle upsert, StmtHandle erase);
  static DbHandle OpenHandle(const std::string& name, int flags, DbOutcome& outcome);
  static DbOutcome Prepare(sqlite3* db, const char* sql, StmtHandle& stmt);
  static DbOutcome Setup(sqlite3* db, bool& walMode);
  static DbOutcome QuickCheck(sqlite3* db);
  // Quick check, then the rows; a database without our table counts as unreadable unless empty.
  static DbOutcome CheckAndLoad(sqlite3* db, LoadedRows& rows);
  static DbOutcome LoadRows(sqlite3* db, LoadedRows& rows);

  DbHandle db_;
  StmtHandle upsert_;  // declared after db_ so they are finalized before the close
  StmtHandle erase_;
};

struct PrefDb::Opened {
  DbOutcome outcome;
  std::unique_ptr<PrefDb> db;  // set only when outcome is Ok
  LoadedRows rows;
  bool walMode = false;
};

}  // namespace store
