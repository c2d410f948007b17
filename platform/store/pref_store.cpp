/*
 * Serves preferences from memory and saves changes to a SQLite file, so a read does not touch the
 * disk. A setter or delete changes values_ first, then puts the key in pending_, and Flush writes
 * the current state of the waiting keys in one transaction. After a commit the syncer is asked to
 * make the log safe on its own thread. A failed write leaves pending_ as it was, and stall_
 * decides whether the next change tries again at once or leaves that to RetryWrites, Checkpoint or
 * closing.
 */
#include "platform/store/pref_store.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

namespace store {

namespace fs = std::filesystem;

namespace {

constexpr char kFileName[] = "prefs.db";
// Everything SQLite may keep beside the database; an old log must never replay into a fresh file.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};
constexpr size_t kUnsavedKeysListed = 10;
// A write waits this long for another program's lock, so a frame never stalls on it; what could
// not be written waits in order and is tried again every few frames.
constexpr int kFrameBusyTimeoutMs = 3;
constexpr int kFramesBetweenRetries = 15;
// Closing is no frame: waiting a while there saves what would otherwise be lost.
constexpr int kClosingBusyTimeoutMs = 2000;

// Exact only to the second, so two calls may give the same text; AsideName resolves the clash.
std::string LocalTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A name also counts as taken when only a companion is left there, since SQLite would pair that
// old log with a database moved to the name.
bool AnyExists(const fs::path& base) {
  std::error_code ec;
  if (fs::exists(base, ec)) return true;
  for (const char* suffix : kCompanionSuffixes) {
    if (fs::exists(fs::path(base.string() + suffix), ec)) return true;
  }
  return false;
}

// prefs.db.corrupt-<time>, with -2, -3... when that name is taken, so no older copy is overwritten.
fs::path AsideName(const fs::path& file) {
  const std::string stem = file.string() + ".corrupt-" + LocalTimestamp();
  fs::path name = stem;
  for (int n = 2; AnyExists(name); ++n) name = fmt::format("{}-{}", stem, n);
  return name;
}

std::string ListKeys(const std::vector<std::string>& keys) {
  std::string list;
  size_t listed = 0;
  for (const std::string& key : keys) {
    // Tested before adding, so exactly ten keys are listed in full and the eleventh turns into the
    // dots.
    if (listed == kUnsavedKeysListed) return list + ", ...";
    list += fmt::format("{}{:?}", listed++ == 0 ? "" : ", ", key);
  }
  return list;
}

}  // namespace

PrefStore::PrefStore(engine::Log& log) : log_(log) {}

// The order matters: the last write gets the longer wait, then its sync is awaited, and only what
// still waits after that is reported as lost.
PrefStore::~PrefStore() {
  if (db_ && !pending_.empty()) {
    db_->SetBusyTimeout(kClosingBusyTimeoutMs);
    Flush();
  }
  WaitForDisk();
  if (pending_.empty()) return;
  log_.Error(fmt::format("store: changes to {} keys were not saved this run: {}", pending_.size(),
                         ListKeys(pending_)));
}

std::unique_ptr<PrefStore> PrefStore::Open(const std::string& dataDir, engine::Log& log, int foldPages) {
  std::unique_ptr<PrefStore> store(new PrefStore(log));
  if (!dataDir.empty()) store->OpenFile(fs::path(dataDir) / kFileName, foldPages);
  return store;
}

void PrefStore::OpenFile(const fs::path& file, int foldPages) {
  // Set before anything can fail, so that changes made without an open file are still queued and
  // can be named as unsaved.
  persistent_ = true;
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) {
    log_.Error(fmt::format("store: cannot create the data folder {}: {}; nothing will be saved",
                           file.parent_path().string(), ec.message()));
    return;
  }
  PrefDb::Opened opened = PrefDb::Open(file.string());
  // Only an unreadable file is replaced. A busy or unavailable one may hold good data, so it stays
  // in place and is at most read below.
  if (opened.outcome.status == DbStatus::kUnreadable) {
    log_.Error(fmt::format("store: {} is unreadable ({}); moving it aside and starting fresh",
                           file.string(), opened.outcome.message));
    if (!MoveAside(file)) return;
    opened = PrefDb::Open(file.string());
  }
  if (!opened.outcome.Ok()) {
    log_.Error(fmt::format("store: cannot open {} for writing ({}); changes will not be saved",
                           file.string(), opened.outcome.message));
    LoadReadOnly(file);
    return;
  }
  if (!opened.walMode) {
    log_.Info("store: write-ahead logging is unavailable here; using a rollback journal");
  }
  db_ = std::move(opened.db);
  // PrefDb::Open leaves its own wait of 5000 ms on the connection, far too long for a write made
  // during a frame.
  db_->SetBusyTimeout(kFrameBusyTimeoutMs);
  // A rollback journal already syncs at each commit, so only the write-ahead log needs a syncer.
  if (opened.walMode) syncer_ = std::make_unique<DiskSync>(file.string(), foldPages, log_);
  Adopt(std::move(opened.rows), file);
}

bool PrefStore::MoveAside(const fs::path& file) {
  const fs::path aside = AsideName(file);
  std::error_code ec;
  // The database goes first: if this fails, ec keeps the companions from being moved away from it.
  // They take the same new stem because SQLite finds a log by its database's name.
  fs::rename(file, aside, ec);
  for (const char* suffix : kCompanionSuffixes) {
    const fs::path companion = file.string() + suffix;
    if (!ec && fs::exists(companion, ec)) fs::rename(companion, aside.string() + suffix, ec);
  }
  if (ec) {
    log_.Error(fmt::format("store: cannot move {} aside: {}; nothing will be saved", file.string(),
                           ec.message()));
    return false;
  }
  log_.Info(fmt::format("store: the old file is kept as {}", aside.string()));
  return true;
}

void PrefStore::LoadReadOnly(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return;
  LoadedRows rows;
  const DbOutcome outcome = PrefDb::LoadReadOnly(file.string(), rows);
  if (!outcome.Ok()) {
    log_.Error(fmt::format("store: cannot read {} either ({}); starting from defaults",
                           file.string(), outcome.message));
    return;
  }
  Adopt(std::move(rows), file);
}

// Rejected keys are not in values_, so they read as missing; their rows stay in the file until a
// setter overwrites them.
void PrefStore::Adopt(LoadedRows rows, const fs::path& file) {
  values_ = std::move(rows.values);
  for (const std::string& key : rows.rejected) {
    log_.Error(fmt::format("store: ignoring the saved value of {:?}: not a 32-bit int or text", key));
  }
  log_.Info(fmt::format("store: loaded {} values from {}", values_.size(), file.string()));
}

// Types are not converted: a key holding the text "5" gives def here, with a warning.
int PrefStore::GetInt(const std::string& key, int def) {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (const int* value = std::get_if<int>(&it->second)) return *value;
  WarnType(key, "text", "an int");
  return def;
}

std::string PrefStore::GetString(const std::string& key, const std::string& def) {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
  WarnType(key, "an int", "text");
  return def;
}

bool PrefStore::HasKey(const std::string& key) { return values_.contains(key); }

std::optional<engine::PrefValue> PrefStore::Value(const std::string& key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void PrefStore::SetInt(const std::string& key, int value) { Set(key, PrefValue(value)); }

void PrefStore::SetString(const std::string& key, const std::string& value) {
  Set(key, PrefValue(value));
}

void PrefStore::DeleteKey(const std::string& key) {
  // A key that is gone from memory but still pending is queued again, which gives the waiting
  // change another try.
  if (values_.erase(key) == 0 && !Pending(key)) return;
  Queue(key);
}

std::vector<std::string> PrefStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

size_t PrefStore::PendingWrites() const { return pending_.size(); }

// Returns once the requests so far are served, and a sync that failed counts as served too.
void PrefStore::WaitForDisk() {
  if (syncer_) syncer_->Drain();
}

DiskSync::Counts PrefStore::DiskWork() const { return syncer_ ? syncer_->Done() : DiskSync::Counts{}; }

void PrefStore::Checkpoint() {
  // Tries at once, whatever the stall or frame count; without an open file it does nothing.
  if (db_) Flush();
}

void PrefStore::RetryWrites() {
  // Frames count only while something waits. Flush sets the count to 0, so the next 14 calls
  // return here and the 15th tries again.
  if (pending_.empty() || ++framesSinceTry_ < kFramesBetweenRetries) return;
  Flush();
}

// Memory changes before the write, so getters see the new value even when saving fails.
void PrefStore::Set(const std::string& key, PrefValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(key, std::move(value)).first;
  } else {
    // Frame handlers rewrite unchanged values; those cost no disk write.
    if (it->second == value && !Pending(key)) return;
    it->second = std::move(value);
  }
  Queue(key);
}

bool PrefStore::Pending(const std::string& key) const {
  return std::find(pending_.begin(), pending_.end(), key) != pending_.end();
}

void PrefStore::Queue(const std::string& key) {
  if (!persistent_) return;
  // Keys wait in the order of their last change, and every change goes after those waiting.
  std::erase(pending_, key);
  // Each key waits once: with A and B waiting, a new change to A gives B, A.
  pending_.push_back(key);
  // While another program holds the file, only RetryWrites() knocks, a few frames apart.
  if (stall_ != Stall::kBusy) Flush();
}

void PrefStore::Flush() {
  if (pending_.empty()) return;
  // Failed attempts restart the count too, which keeps retries apart.
  framesSinceTry_ = 0;
  if (!db_) {
    ReportStall({DbStatus::kUnavailable, "the preference file is not open for writing"});
    return;
  }
  PrefWrites writes;
  writes.reserve(pending_.size());
  for (const std::string& key : pending_) {
    const auto it = values_.find(key);
    // Values are looked up now, not when queued, so several changes to a key write only the last;
    // a key no longer in values_ becomes a delete.
    writes.emplace_back(key, it == values_.end() ? std::nullopt : std::optional<PrefValue>(it->second));
  }
  const DbOutcome outcome = db_->Write(writes);
  if (!outcome.Ok()) {
    ReportStall(outcome);
    return;
  }
  if (stall_ != Stall::kNone) {
    // Has to run before pending_ is cleared, as it reports its size.
    log_.Info(fmt::format("store: saving works again; {} waiting changes saved", pending_.size()));
  }
  stall_ = Stall::kNone;
  pending_.clear();
  // Asked after the commit, so the page count includes it and the syncer can choose between a sync
  // and a fold.
  if (syncer_) syncer_->Request(db_->LogPages());
}

void PrefStore::ReportStall(const DbOutcome& outcome) {
  // While busy, Queue stops trying on each change; while failing, it still tries every time.
  const Stall stall = outcome.status == DbStatus::kBusy ? Stall::kBusy : Stall::kFailing;
  // One line per stretch: a full disk or a long lock must not flood the log from a frame handler.
  if (stall == stall_) return;
  stall_ = stall;
  if (stall == Stall::kBusy) {
    log_.Info(fmt::format("store: another program holds the preference file; {} changes wait in order",
                          pending_.size()));
    return;
  }
  // Flush returns early on an empty queue, so back() exists here; it names the latest change,
  // though all of them wait.
  log_.Error(fmt::format("store: cannot save {:?} ({}); keeping changes in memory for this run",
                         pending_.back(), outcome.message));
}

void PrefStore::WarnType(const std::string& key, const char* held, const char* asked) {
  // One warning per key, however often a frame reads it with the wrong type.
  if (!typeWarned_.insert(key).second) return;
  log_.Error(fmt::format("store: {:?} holds {} but was read as {}; using the default", key, held,
                         asked));
}

}  // namespace store
