#include "platform/store/pref_db.h"

#include <sqlite3.h>

#include <limits>

#include <fmt/format.h>

namespace store {

namespace {

// Opening waits this long for a second copy of the game on the same folder; writes are given a
// shorter wait by the store.
constexpr int kBusyTimeoutMs = 5000;

constexpr char kSetupSql[] =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  value ANY NOT NULL"
    ") STRICT, WITHOUT ROWID;";

constexpr char kUpsertSql[] =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2)"
    " ON CONFLICT (key) DO UPDATE SET value = excluded.value";

constexpr char kDeleteSql[] = "DELETE FROM prefs WHERE key = ?1";

constexpr char kSelectSql[] = "SELECT key, value FROM prefs";

constexpr char kSchemaSql[] =
    "SELECT count(*) FILTER (WHERE type = 'table' AND name = 'prefs'),"
    "       count(*) FILTER (WHERE name <> 'prefs')"
    " FROM sqlite_schema";

DbStatus Classify(int rc) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return DbStatus::kUnreadable;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return DbStatus::kBusy;
  return DbStatus::kUnavailable;
}

DbOutcome Failure(sqlite3* db, int rc) {
  const char* detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return {Classify(rc), fmt::format("{} (code {})", detail, rc)};
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  const int bytes = sqlite3_column_bytes(stmt, column);
  if (!text || bytes <= 0) return {};
  return std::string(text, static_cast<size_t>(bytes));
}

bool ReadValue(sqlite3_stmt* stmt, int column, PrefValue& value) {
  const int type = sqlite3_column_type(stmt, column);
  if (type == SQLITE_TEXT) {
    value = ColumnText(stmt, column);
    return true;
  }
  if (type != SQLITE_INTEGER) return false;
  const sqlite3_int64 number = sqlite3_column_int64(stmt, column);
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    return false;
  }
  value = static_cast<int>(number);
  return true;
}

// SQLite URI file names treat '?', '#' and '%' specially, so everything unusual is escaped.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') || c == '/' || c == '.' || c == '_' ||
                       c == '-' || c == '~';
    uri += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return uri;
}

}  // namespace

void PrefDb::CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void PrefDb::FinalizeStmt::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

PrefDb::PrefDb(DbHandle db, StmtHandle upsert, StmtHandle erase, StmtHandle begin, StmtHandle commit)
    : db_(std::move(db)),
      upsert_(std::move(upsert)),
      erase_(std::move(erase)),
      begin_(std::move(begin)),
      commit_(std::move(commit)) {}

PrefDb::~PrefDb() = default;

PrefDb::DbHandle PrefDb::OpenHandle(const std::string& name, int flags, DbOutcome& outcome) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  DbHandle db(raw);
  if (rc != SQLITE_OK) {
    outcome = Failure(db.get(), rc);
    return nullptr;
  }
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  outcome = {};
  return db;
}

DbOutcome PrefDb::Prepare(sqlite3* db, const char* sql, StmtHandle& stmt) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  stmt.reset(raw);
  if (rc == SQLITE_OK) return {};
  DbOutcome outcome = Failure(db, rc);
  // Our own SQL only fails to compile against a table that is not ours.
  if ((rc & 0xff) == SQLITE_ERROR) outcome.status = DbStatus::kUnreadable;
  return outcome;
}

DbOutcome PrefDb::QuickCheck(sqlite3* db) {
  StmtHandle stmt;
  if (auto outcome = Prepare(db, "PRAGMA quick_check", stmt); !outcome.Ok()) return outcome;
  std::string first;
  int rows = 0;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    if (rows++ == 0) first = ColumnText(stmt.get(), 0);
  }
  if (rc != SQLITE_DONE) return Failure(db, rc);
  if (rows == 1 && first == "ok") return {};
  return {DbStatus::kUnreadable, fmt::format("integrity check failed: {}", first)};
}

DbOutcome PrefDb::Setup(sqlite3* db, bool& walMode) {
  StmtHandle wal;
  if (auto outcome = Prepare(db, "PRAGMA journal_mode=WAL", wal); !outcome.Ok()) return outcome;
  const int rc = sqlite3_step(wal.get());
  if (rc != SQLITE_ROW) return Failure(db, rc);
  // Without WAL (file systems lacking shared memory) SQLite keeps its rollback journal: slower
  // commits, the same durability.
  walMode = ColumnText(wal.get(), 0) == "wal";
  // Done with it before writing: while it is open, a fresh file's first writes skip the log.
  wal.reset();
  // With the log, a commit is in the file, safe from the game's own crash, once it returns; the
  // sync that makes it safe from a power cut is the store's syncer's, off the frame. A rollback
  // journal syncs at every commit, as it must to stay whole.
  const char* sync = walMode ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
  if (const int synced = sqlite3_exec(db, sync, nullptr, nullptr, nullptr); synced != SQLITE_OK) return Failure(db, synced);
  const int setup = sqlite3_exec(db, kSetupSql, nullptr, nullptr, nullptr);
  if (setup != SQLITE_OK) return Failure(db, setup);
  if (walMode) StartLog(db);
  return {};
}

// The first commit into an empty log syncs the log's header to the disk; one that rewrites the
// file's own version number, unchanged, pays for it now, while opening, instead of a frame. It
// is only that: when another program writes just now, it is skipped without waiting.
void PrefDb::StartLog(sqlite3* db) {
  StmtHandle read;
  if (!Prepare(db, "PRAGMA user_version", read).Ok() || sqlite3_step(read.get()) != SQLITE_ROW) return;
  const std::string rewrite = fmt::format("PRAGMA user_version={}", sqlite3_column_int(read.get(), 0));
  read.reset();
  sqlite3_busy_timeout(db, 0);
  sqlite3_exec(db, rewrite.c_str(), nullptr, nullptr, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
}

DbOutcome PrefDb::LoadRows(sqlite3* db, LoadedRows& rows) {
  StmtHandle stmt;
  if (auto outcome = Prepare(db, kSelectSql, stmt); !outcome.Ok()) return outcome;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    std::string key = ColumnText(stmt.get(), 0);
    PrefValue value;
    if (ReadValue(stmt.get(), 1, value)) {
      rows.values.insert_or_assign(std::move(key), std::move(value));
    } else {
      rows.rejected.push_back(std::move(key));
    }
  }
  if (rc != SQLITE_DONE) return Failure(db, rc);
  return {};
}

DbOutcome PrefDb::CheckAndLoad(sqlite3* db, LoadedRows& rows) {
  if (auto outcome = QuickCheck(db); !outcome.Ok()) return outcome;
  StmtHandle schema;
  if (auto outcome = Prepare(db, kSchemaSql, schema); !outcome.Ok()) return outcome;
  const int rc = sqlite3_step(schema.get());
  if (rc != SQLITE_ROW) return Failure(db, rc);
  const bool hasPrefs = sqlite3_column_int(schema.get(), 0) > 0;
  const bool hasOthers = sqlite3_column_int(schema.get(), 1) > 0;
  if (hasPrefs) return LoadRows(db, rows);
  if (hasOthers) return {DbStatus::kUnreadable, "the database holds no preferences table"};
  return {};
}

PrefDb::Opened PrefDb::Open(const std::string& path) {
  Opened opened;
  DbHandle db = OpenHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, opened.outcome);
  if (!db) return opened;
  // Until the file passes its checks, closing must neither fold the log into it nor delete the
  // log, so a file that fails is moved aside exactly as it was found.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    opened.outcome = {DbStatus::kUnavailable, "the file is read-only"};
    return opened;
  }
  opened.outcome = CheckAndLoad(db.get(), opened.rows);
  if (opened.outcome.Ok()) opened.outcome = Setup(db.get(), opened.walMode);
  StmtHandle upsert, erase, begin, commit;
  if (opened.outcome.Ok()) opened.outcome = Prepare(db.get(), kUpsertSql, upsert);
  if (opened.outcome.Ok()) opened.outcome = Prepare(db.get(), kDeleteSql, erase);
  if (opened.outcome.Ok()) opened.outcome = Prepare(db.get(), "BEGIN IMMEDIATE", begin);
  if (opened.outcome.Ok()) opened.outcome = Prepare(db.get(), "COMMIT", commit);
  if (!opened.outcome.Ok()) {
    opened.rows = {};
    return opened;
  }
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  opened.db.reset(
      new PrefDb(std::move(db), std::move(upsert), std::move(erase), std::move(begin), std::move(commit)));
  sqlite3_wal_hook(opened.db->db_.get(), &PrefDb::CountLogPages, opened.db.get());
  return opened;
}

DbOutcome PrefDb::LoadReadOnly(const std::string& path, LoadedRows& rows) {
  DbOutcome outcome;
  const DbHandle db =
      OpenHandle(FileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, outcome);
  if (!db) return outcome;
  outcome = CheckAndLoad(db.get(), rows);
  if (!outcome.Ok()) rows = {};
  return outcome;
}

DbOutcome PrefDb::Upsert(const std::string& key, const PrefValue& value) {
  sqlite3_stmt* stmt = upsert_.get();
  int rc = sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (rc == SQLITE_OK) {
    if (const int* number = std::get_if<int>(&value)) {
      rc = sqlite3_bind_int(stmt, 2, *number);
    } else {
      const std::string& text = std::get<std::string>(value);
      rc = sqlite3_bind_text64(stmt, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
  }
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  const DbOutcome outcome = rc == SQLITE_DONE ? DbOutcome{} : Failure(db_.get(), rc);
  // The bindings point into the caller's strings: drop them before returning.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return outcome;
}

DbOutcome PrefDb::Erase(const std::string& key) {
  sqlite3_stmt* stmt = erase_.get();
  int rc = sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  const DbOutcome outcome = rc == SQLITE_DONE ? DbOutcome{} : Failure(db_.get(), rc);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return outcome;
}

DbOutcome PrefDb::Step(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE ? DbOutcome{} : Failure(db_.get(), rc);
}

DbOutcome PrefDb::Write(const PrefWrites& writes) {
  const auto apply = [this](const std::string& key, const std::optional<PrefValue>& value) {
    return value ? Upsert(key, *value) : Erase(key);
  };
  // A single change is its own transaction.
  if (writes.size() == 1) return apply(writes.front().first, writes.front().second);
  if (auto outcome = Step(begin_.get()); !outcome.Ok()) return outcome;
  DbOutcome outcome;
  for (const auto& [key, value] : writes) {
    outcome = apply(key, value);
    if (!outcome.Ok()) break;
  }
  if (outcome.Ok()) outcome = Step(commit_.get());
  // A failed statement or commit leaves the transaction open: nothing of it may land later.
  if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return outcome;
}

void PrefDb::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(db_.get(), milliseconds); }

// In place of SQLite's automatic checkpoint, which would fold the log in during a frame's commit:
// the store's syncer does it on its own thread.
int PrefDb::CountLogPages(void* self, sqlite3*, const char*, int pages) {
  static_cast<PrefDb*>(self)->logPages_ = pages;
  return SQLITE_OK;
}

}  // namespace store
