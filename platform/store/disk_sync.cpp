#include "platform/store/disk_sync.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace store {

void DiskSync::CloseDb::operator()(sqlite3* db) const { sqlite3_close(db); }

DiskSync::DiskSync(std::string dbPath, int foldPages, engine::Log& log)
    : dbPath_(std::move(dbPath)), foldPages_(foldPages), log_(log),
      thread_([this](std::stop_token stop) { Run(stop); }) {}

DiskSync::~DiskSync() = default;

void DiskSync::Request(int logPages) {
  {
    std::lock_guard lock(mutex_);
    ++requested_;
    logPages_ = logPages;
  }
  wake_.notify_one();
}

void DiskSync::Drain() {
  std::unique_lock lock(mutex_);
  const uint64_t target = requested_;
  idle_.wait(lock, [&] { return served_ >= target; });
}

DiskSync::Counts DiskSync::Done() const {
  std::lock_guard lock(mutex_);
  return done_;
}

void DiskSync::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return requested_ != served_; })) {
    const uint64_t target = requested_;
    const bool fold = logPages_ >= foldPages_;
    lock.unlock();
    Serve(fold);
    lock.lock();
    ++(fold ? done_.folds : done_.syncs);
    served_ = target;
    idle_.notify_all();
  }
}

// A fold syncs the log before it copies it into the database, and the database after.
void DiskSync::Serve(bool fold) {
  Report(fold ? FoldLog() : SyncLog());
}

std::string DiskSync::SyncLog() {
  const std::string wal = dbPath_ + "-wal";
  const int fd = ::open(wal.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return {};  // no log, nothing waits in it
  if (fd < 0 || ::fdatasync(fd) != 0) {
    const std::string why = std::error_code(errno, std::generic_category()).message();
    if (fd >= 0) ::close(fd);
    return "cannot sync " + wal + ": " + why;
  }
  ::close(fd);
  return {};
}

std::string DiskSync::FoldLog() {
  if (!db_) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(dbPath_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, CloseDb> db(raw);
    if (rc != SQLITE_OK) return fmt::format("cannot open {}: {}", dbPath_, sqlite3_errstr(rc));
    // The store's own connection folds and removes the log when it closes, as the last one.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A fresh connection learns that the file keeps a log from its first read.
    if (sqlite3_exec(raw, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK)
      return fmt::format("cannot read {}: {}", dbPath_, sqlite3_errmsg(raw));
    db_ = std::move(db);
  }
  const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // Busy: another connection is folding it already, which is as good.
  if (rc == SQLITE_OK || rc == SQLITE_BUSY) return {};
  return fmt::format("cannot fold the log into {}: {}", dbPath_, sqlite3_errmsg(db_.get()));
}

void DiskSync::Report(const std::string& error) {
  if (error.empty() != failing_) return;
  failing_ = !error.empty();
  if (!failing_) {
    log_.Info("store: the preference file syncs to the disk again");
    return;
  }
  log_.Error("store: " + error + "; saved changes are safe from a crash of the game, not yet from a power cut");
}

}  // namespace store
