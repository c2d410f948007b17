// The disk syncs behind the store's commits happen on its own thread, never on the caller's
// (the frame's), and moving them there loses nothing: not at a fold, not at quit.
#include <sqlite3.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "tests/store/store_fixture.h"

namespace store_test {
namespace {

// SQLite's default file system with every sync it asks for on the constructing thread counted;
// the default for as long as it lives.
class SyncsOnThisThread {
 public:
  SyncsOnThisThread() : base_(sqlite3_vfs_find(nullptr)), vfs_(*base_) {
    vfs_.zName = "syncs-on-this-thread";
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~SyncsOnThisThread() {
    sqlite3_vfs_register(base_, 1);
    sqlite3_vfs_unregister(&vfs_);
  }
  SyncsOnThisThread(const SyncsOnThisThread&) = delete;
  SyncsOnThisThread& operator=(const SyncsOnThisThread&) = delete;

  int Count() const { return count_; }

 private:
  // The file's own methods with its sync counted; the methods come first, so a file's method
  // table leads back here.
  struct Methods {
    sqlite3_io_methods methods;
    const sqlite3_io_methods* real;
    SyncsOnThisThread* owner;
  };

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<SyncsOnThisThread*>(vfs->pAppData);
    const int rc = self->base_->xOpen(self->base_, name, file, flags, outFlags);
    if (rc == SQLITE_OK && file->pMethods) file->pMethods = &self->Wrap(file->pMethods)->methods;
    return rc;
  }

  static int Sync(sqlite3_file* file, int flags) {
    const auto* m = reinterpret_cast<const Methods*>(file->pMethods);
    if (std::this_thread::get_id() == m->owner->thread_) ++m->owner->count_;
    return m->real->xSync(file, flags);
  }

  Methods* Wrap(const sqlite3_io_methods* real) {
    std::lock_guard lock(mutex_);
    auto& wrapped = wrapped_[real];
    if (!wrapped) {
      wrapped = std::make_unique<Methods>(Methods{*real, real, this});
      wrapped->methods.xSync = &Sync;
    }
    return wrapped.get();
  }

  sqlite3_vfs* base_;
  sqlite3_vfs vfs_;
  const std::thread::id thread_ = std::this_thread::get_id();
  std::atomic<int> count_ = 0;
  std::mutex mutex_;
  std::map<const sqlite3_io_methods*, std::unique_ptr<Methods>> wrapped_;
};

struct FoldCase {
  const char* name;
  int foldPages;
};

// The game's own length, which a playthrough never reaches, and a log folded in behind nearly
// every commit.
const FoldCase kFoldCases[] = {
    {"the default log length", store::DiskSync::kDefaultFoldPages},
    {"a log folded behind every commit", 1},
};

// Frames of play: a coin balance and a few keys rewritten, a scene load now and then.
void PlayFrames(store::PrefStore& prefs, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    prefs.SetInt("CoinsValue", frame);
    prefs.SetString("LastClaimed", fmt::format("day {}", frame / 10));
    prefs.SetInt(fmt::format("EyeMethod{}", frame % 7), frame);
    if (frame % 50 == 49) prefs.Checkpoint();
    prefs.RetryWrites();
  }
}

TEST_F(StoreTest, NoCommitWaitsForTheDiskOnTheCallingThread) {
  for (const bool reopened : {false, true}) {
    for (const FoldCase& c : kFoldCases) {
      SCOPED_TRACE(fmt::format("{}, {}", reopened ? "a file opened again" : "a fresh file", c.name));
      fs::remove_all(dir_);
      if (reopened) Open()->SetInt("Game", 1);
      const SyncsOnThisThread syncs;
      const auto prefs = store::PrefStore::Open(dir_.string(), log_, c.foldPages);
      const int atOpen = syncs.Count();
      PlayFrames(*prefs, 200);
      const int onFrames = syncs.Count() - atOpen;
      prefs->WaitForDisk();
      const store::DiskSync::Counts work = prefs->DiskWork();
      EXPECT_GT(work.syncs + work.folds, 0u) << "the commits are synced, elsewhere";
      // SQLite syncs a fresh log's header in the first commit after a fold, on the committer's
      // thread: at most one sync per fold, and none without folds.
      EXPECT_LE(onFrames, static_cast<int>(work.folds));
      if (c.foldPages == store::DiskSync::kDefaultFoldPages) {
        EXPECT_EQ(onFrames, 0);
      }
    }
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(StoreTest, QuitFoldsEveryChangeIntoTheFile) {
  for (const FoldCase& c : kFoldCases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    {
      const auto prefs = store::PrefStore::Open(dir_.string(), log_, c.foldPages);
      PlayFrames(*prefs, 120);
      prefs->DeleteKey("EyeMethod3");
      prefs->SetInt("CoinsValue", 4242);
    }
    // No log left beside the file: the store's connection closed last and folded it in.
    EXPECT_FALSE(fs::exists(DbPath().string() + "-wal"));
    const auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("CoinsValue"), 4242);
    EXPECT_EQ(prefs->GetString("LastClaimed"), "day 11");
    EXPECT_EQ(prefs->GetInt("EyeMethod0"), 119);
    EXPECT_FALSE(prefs->HasKey("EyeMethod3"));
    EXPECT_EQ(QuickCheck(DbPath()), "ok");
  }
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace store_test
