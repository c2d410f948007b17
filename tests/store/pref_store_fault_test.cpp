/*
 * Puts the preference store through damaged files, blocked paths, a full disk, a lock held by
 * another process and a kill in the middle of writing. Most tests follow one pattern: save through
 * a store, cause the fault, then open the folder again and compare what is there with what the
 * store accepted. Closing a store is part of the check, so inner scopes and temporaries decide
 * when a file is let go. Error counts are compared before and after a fault, because the log keeps
 * its lines for the whole test. The process tests use pipes to fix the order of events between
 * parent and child.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <fmt/format.h>

#include "tests/store/store_fixture.h"

namespace store_test {
namespace {

// Each value is padded to 100 characters, so 200 of them come to about 20 KB and the database
// spans several pages; cutting the file in half then removes real content.
void SaveSomeValues(store::PrefStore& prefs, int count) {
  for (int i = 0; i < count; ++i) {
    prefs.SetString(fmt::format("item{}", i), fmt::format("{:0>100}", i));
  }
}

// The damage gets the path when it runs, so one table of cases can act on a folder that is emptied
// and filled again for each of them.
struct DamageCase {
  const char* name;
  std::function<void(const fs::path& db)> damage;
};

TEST_F(StoreTest, UnreadableFileIsMovedAsideAndFreshStoreWorks) {
  const std::vector<DamageCase> cases = {
      {"garbage bytes", [](const fs::path& db) { WriteFile(db, std::string(4096, '\x5a')); }},
      {"truncated to half", [](const fs::path& db) { fs::resize_file(db, fs::file_size(db) / 2); }},
      {"truncated inside the header", [](const fs::path& db) { fs::resize_file(db, 60); }},
      {"a database of another program",
       [](const fs::path& db) {
         // This file is healthy SQLite and even has a table called prefs, but with other columns,
         // so an integrity check alone would not tell it from the store's own.
         fs::remove(db);
         sqlite3* raw = nullptr;
         sqlite3_open(db.c_str(), &raw);
         sqlite3_exec(raw, "CREATE TABLE prefs (id INTEGER PRIMARY KEY, name TEXT)", nullptr,
                      nullptr, nullptr);
         sqlite3_close(raw);
       }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // the damage is done to it.
    SaveSomeValues(*Open(), 200);
    c.damage(DbPath());
    // Read after the damage, as the copy set aside has to match the damaged bytes and not the
    // original ones.
    const std::string damaged = ReadFile(DbPath());
    const size_t errorsBefore = Errors().size();

    {
      const auto prefs = Open();
      EXPECT_GT(Errors().size(), errorsBefore);
      EXPECT_FALSE(prefs->HasKey("item0"));
      prefs->SetInt("CoinsValue", 500);
    }
    const auto aside = FilesStartingWith("prefs.db.corrupt-");
    ASSERT_FALSE(aside.empty());
    // The log and shared-memory files may have been moved along with the database, so their
    // suffixes are skipped to find the database copy itself.
    const auto main = std::find_if(aside.begin(), aside.end(), [](const fs::path& p) {
      return !p.string().ends_with("-wal") && !p.string().ends_with("-shm");
    });
    ASSERT_NE(main, aside.end());
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print kilobytes of binary data.
    EXPECT_TRUE(ReadFile(*main) == damaged) << "the damaged file must be kept as it was";

    // The recovery has been reported by now; opening the replacement file must add no further
    // error, or the player's store would be recovered on each start.
    const size_t errorsAfterRecovery = Errors().size();
    const auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("CoinsValue"), 500);
    EXPECT_EQ(Errors().size(), errorsAfterRecovery);
  }
}

TEST_F(StoreTest, GarbageLogIsMovedAsideWithItsDatabase) {
  Open()->SetInt("k", 1);
  WriteFile(DbPath(), std::string(4096, '\x5a'));
  // Left beside the new database, an old log could be taken for its own, so it has to move aside
  // too, with its content intact.
  WriteFile(DbPath().string() + "-wal", "old log");
  Open()->SetInt("k", 2);

  const auto aside = FilesStartingWith("prefs.db.corrupt-");
  const auto wal = std::find_if(aside.begin(), aside.end(),
                                [](const fs::path& p) { return p.string().ends_with("-wal"); });
  ASSERT_NE(wal, aside.end());
  EXPECT_EQ(ReadFile(*wal), "old log");
  EXPECT_EQ(Open()->GetInt("k"), 2);
}

TEST_F(StoreTest, SecondDamagedFileDoesNotOverwriteTheFirstCopy) {
  // No store has been opened yet in this test, so the folder has to be made by hand.
  fs::create_directories(dir_);
  WriteFile(DbPath(), "first damaged file, definitely not SQLite");
  // The result is dropped at once: opening is what moves the damaged file aside, and closing frees
  // the path for the next one.
  Open();
  WriteFile(DbPath(), "second damaged file, also not SQLite");
  Open();

  std::vector<std::string> kept;
  for (const fs::path& path : FilesStartingWith("prefs.db.corrupt-")) kept.push_back(ReadFile(path));
  // Sorted because the order in which the copies are listed says nothing about which came first.
  // The exact comparison also fails if a third file was kept.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first damaged file, definitely not SQLite",
                                            "second damaged file, also not SQLite"}));
}

TEST_F(StoreTest, UnusableLocationFallsBackToMemory) {
  const std::vector<DamageCase> cases = {
      {"prefs.db is a folder", [](const fs::path& db) { fs::create_directories(db); }},
      {"the data folder is a file", [](const fs::path& db) { WriteFile(db.parent_path(), "x"); }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    // The second case puts a plain file where the data folder would be, which needs the folder
    // above to exist and the data folder itself to be gone.
    fs::create_directories(root_);
    c.damage(DbPath());
    const size_t errorsBefore = Errors().size();
    {
      const auto prefs = Open();
      prefs->SetInt("CoinsValue", 100);
      prefs->SetString("selectedName", "Mia");
      EXPECT_EQ(prefs->GetInt("CoinsValue"), 100);
      EXPECT_EQ(prefs->GetString("selectedName"), "Mia");
      // A store that lives in memory must accept a checkpoint as well, since its caller doesn't
      // know that there is no file.
      prefs->Checkpoint();
    }
    const auto errors = Errors();
    ASSERT_GT(errors.size(), errorsBefore);
    // The last line logged, after the store has closed, must tell that the values are lost.
    EXPECT_NE(errors.back().find("not saved"), std::string::npos) << errors.back();
  }
}

// Reopens with the file blocked for writing: saved values stay readable, changes stay in memory
// and are not written once the block is gone.
class BlockedFileTest : public StoreTest {
 protected:
  // Saves 700, blocks the file, changes values in a second store, then lifts the block and looks
  // at the file through a third. The callables must undo each other, because the last store needs
  // a writable place again.
  void ExpectSavedValuesReadableAndChangesInMemory(const std::function<void()>& block,
                                                   const std::function<void()>& unblock) {
    Open()->SetInt("CoinsValue", 700);
    block();
    const size_t errorsBefore = Errors().size();
    {
      // This scope ends while the block still stands, so the store can't write its changes at
      // close; otherwise the check for 700 below would depend on timing.
      const auto prefs = Open();
      EXPECT_EQ(prefs->GetInt("CoinsValue"), 700);
      prefs->SetInt("CoinsValue", 200);
      prefs->SetInt("newGame", 5);
      EXPECT_EQ(prefs->GetInt("CoinsValue"), 200);
      EXPECT_EQ(prefs->GetInt("newGame"), 5);
    }
    EXPECT_GT(Errors().size(), errorsBefore);
    unblock();
    const auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("CoinsValue"), 700);
    EXPECT_FALSE(prefs->HasKey("newGame"));
    // A file that can't be written is not a damaged one, so it must stay where it is.
    EXPECT_TRUE(FilesStartingWith("prefs.db.corrupt-").empty());
  }
};

TEST_F(BlockedFileTest, ReadOnlyFolder) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "running as root, where permissions do not stop writes; "
                    "WriteAheadLogPathTakenByFolder covers the same path";
  }
  ExpectSavedValuesReadableAndChangesInMemory(
      [this] {
        // Taking write permission from the file alone isn't enough, as SQLite also creates files
        // beside it. The folder keeps its execute bit so that the database inside can still be
        // reached for reading.
        fs::permissions(DbPath(), fs::perms::owner_read);
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
      },
      [this] {
        fs::permissions(dir_, fs::perms::owner_all);
        fs::permissions(DbPath(), fs::perms::owner_read | fs::perms::owner_write);
      });
}

TEST_F(BlockedFileTest, WriteAheadLogPathTakenByFolder) {
  // A folder at the log's path stops SQLite from opening a log there whatever the user's rights,
  // so this also works as root.
  const fs::path wal = DbPath().string() + "-wal";
  ExpectSavedValuesReadableAndChangesInMemory([&] { fs::create_directories(wal); },
                                              [&] { fs::remove_all(wal); });
}

// Caps the size of files this process may grow, like a full disk; undone on scope exit.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored before the limit is set, because its default action ends the process;
  // ignored, an oversized write fails with an error that the store can handle. Only the soft limit
  // is lowered, so the destructor may raise it again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &savedAction_);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  // The reverse order of the constructor: the limit goes first, so the signal is still ignored for
  // as long as the limit applies.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    sigaction(SIGXFSZ, &savedAction_, nullptr);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  struct sigaction savedAction_ {};
};

TEST_F(StoreTest, FailedWriteIsKeptInMemoryAndSavedOnceWritingWorks) {
  {
    const auto prefs = Open();
    prefs->SetInt("CoinsValue", 100);
    prefs->SetInt("Volume", 1);
    const size_t errorsBefore = Errors().size();
    {
      // The limit equals the log's present size, so a commit that has to append to the log fails
      // while what is already there stays readable.
      const FileSizeLimit full(fs::file_size(DbPath().string() + "-wal"));
      prefs->SetString("OldPath", std::string(20000, 'p'));
      prefs->SetInt("CoinsValue", 250);
      prefs->DeleteKey("Volume");
      // The failed writes must already be visible to readers, from memory.
      EXPECT_EQ(prefs->GetString("OldPath"), std::string(20000, 'p'));
      EXPECT_EQ(prefs->GetInt("CoinsValue"), 250);
    }
    // Three changes fail in this stretch, but they must log one line together.
    EXPECT_EQ(Errors().size(), errorsBefore + 1) << "one line per failing stretch";
    // The first change after the limit is lifted. The earlier ones must reach the file as well, by
    // the time the store closes at the latest.
    prefs->SetInt("Music", 1);
  }
  const auto prefs = Open();
  EXPECT_EQ(prefs->GetString("OldPath"), std::string(20000, 'p'));
  EXPECT_EQ(prefs->GetInt("CoinsValue"), 250);
  EXPECT_EQ(prefs->GetInt("Music"), 1);
  EXPECT_FALSE(prefs->HasKey("Volume"));
  EXPECT_EQ(QuickCheck(DbPath()), "ok");
}

// Another program on the same file: it takes the write lock when told ('L' on commands), says
// so ('l' on replies), and commits when told again. It leaves with _exit, so nothing of the test
// runs twice; it opens its connection only after the fork, so it shares no SQLite state.
[[noreturn]] void HoldLock(const std::string& db, int commands, int replies) {
  // The byte's value isn't looked at, only its arrival. The exit code tells the parent how far
  // this got: 2 for no command, 3 for a failed open, 4 for no lock, 5 for a broken pipe.
  char c = 0;
  if (read(commands, &c, 1) != 1) _exit(2);
  sqlite3* raw = nullptr;
  if (sqlite3_open(db.c_str(), &raw) != SQLITE_OK) _exit(3);
  // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. The insert needs
  // the prefs table, so the parent must have opened its store before it sends the first command.
  if (sqlite3_exec(raw, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES ('Other', 1)", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(4);
  if (write(replies, "l", 1) != 1 || read(commands, &c, 1) != 1) _exit(5);
  sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  _exit(0);
}

TEST_F(StoreTest, WritesWaitInOrderWhileAnotherProgramHoldsTheLock) {
  int commands[2], replies[2];
  ASSERT_EQ(pipe(commands), 0);
  ASSERT_EQ(pipe(replies), 0);
  // Forked before the parent opens its store, because an SQLite connection must not be carried
  // across a fork, and threads don't survive one.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) HoldLock(DbPath().string(), commands[0], replies[1]);
  const auto prefs = Open();
  prefs->SetInt("Before", 1);
  prefs->SetInt("Gone", 1);
  char c = 0;
  ASSERT_EQ(write(commands[1], "L", 1), 1);
  // Blocks until the child has the lock, so the frames below are sure to meet it.
  ASSERT_EQ(read(replies[0], &c, 1), 1);

  // Three seconds of frames that save as they go. The old store waited 5 s in each call; a call
  // past the generous bound below means a frame waited for the lock.
  using Clock = std::chrono::steady_clock;
  Clock::duration longest{};
  auto timed = [&](auto&& call) {
    const auto start = Clock::now();
    call();
    longest = std::max(longest, Clock::now() - start);
  };
  for (int frame = 0; frame < 180; ++frame) {
    timed([&] { prefs->SetInt("CoinsValue", frame); });
    if (frame % 20 == 0) timed([&] { prefs->SetString("LastClaimed", fmt::format("day {}", frame)); });
    if (frame == 90) timed([&] { prefs->DeleteKey("Gone"); });
    timed([&] { prefs->RetryWrites(); });
    ASSERT_EQ(prefs->GetInt("CoinsValue"), frame) << "reads see the latest value";
  }
  EXPECT_LT(longest, std::chrono::milliseconds(500));
  // 180 balances, 9 dates and one delete wait as three writes, one per key, so a long lock doesn't
  // make the queue grow with the number of calls.
  EXPECT_EQ(prefs->PendingWrites(), 3u);

  ASSERT_EQ(write(commands[1], "U", 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The child has exited, so its lock is gone; the loop is bounded so that a store that doesn't
  // catch up fails the test instead of hanging it.
  for (int frame = 0; frame < 20 && prefs->PendingWrites() > 0; ++frame) prefs->RetryWrites();
  EXPECT_EQ(prefs->PendingWrites(), 0u);
  // Waiting for another program's lock is not a failure and must not be logged as one.
  EXPECT_TRUE(Errors().empty());

  const auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("Before"), 1);
  EXPECT_EQ(reopened->GetInt("Other"), 1);
  EXPECT_EQ(reopened->GetInt("CoinsValue"), 179);
  // Dates were set at frames 0, 20 and so on, the last at 160, while the balance ran on to 179.
  EXPECT_EQ(reopened->GetString("LastClaimed"), "day 160");
  EXPECT_FALSE(reopened->HasKey("Gone"));
  EXPECT_EQ(QuickCheck(DbPath()), "ok");
}

TEST_F(StoreTest, ClosingSavesWhatWaitsOnceTheLockGoes) {
  auto prefs = Open();
  prefs->SetInt("k", 1);
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &raw), SQLITE_OK);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> other(raw, sqlite3_close);
  ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  prefs->SetInt("k", 2);
  EXPECT_EQ(prefs->PendingWrites(), 1u);
  // Lets go of the lock after 300 ms, while the main thread is closing the store; the close has to
  // wait that long and then save the 2.
  std::thread releaser([raw] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
  });
  prefs.reset();
  // The join comes before the other connection is closed at the end of the test, as the thread
  // still uses it.
  releaser.join();
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(Open()->GetInt("k"), 2);
}

// A read from a pipe may deliver part of a number, say 1 byte and then 3, so pieces are gathered
// until the int is whole. Returns false at the end of the pipe or on an error, when index may be
// partly overwritten.
bool ReadIndex(int fd, int& index) {
  char* out = reinterpret_cast<char*>(&index);
  size_t got = 0;
  while (got < sizeof index) {
    const ssize_t n = read(fd, out + got, sizeof index - got);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

// The child only touches the store and leaves with _exit, so nothing of the test runs twice.
[[noreturn]] void WriteBurst(const std::string& dir, int reportFd, int foldPages) {
  engine::Log log;
  log.SetStderr(false);
  const auto prefs = store::PrefStore::Open(dir, log, foldPages);
  for (int i = 0; i < 1000000; ++i) {
    prefs->SetInt(fmt::format("burst{}", i), i);
    prefs->SetInt("CoinsValue", i);
    // The number is sent after both changes have returned, so a reported i means that the store
    // had accepted burst i and the balance i.
    if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(2);
  }
  _exit(0);
}

// Killed while writing, with the log synced and folded in behind the writes at the game's own
// length and behind nearly every commit.
TEST_F(StoreTest, KilledWriterLosesNoReportedWrite) {
  for (const int foldPages : {store::DiskSync::kDefaultFoldPages, 1}) {
    SCOPED_TRACE(fmt::format("folded at {} pages", foldPages));
    fs::remove_all(dir_);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteBurst(dir_.string(), fds[1], foldPages);
    }
    // The parent must drop its copy of the write end, or the read loop after the kill would wait
    // forever for an end of file.
    close(fds[1]);
    std::vector<int> reported;
    int index = 0;
    while (reported.size() < 300 && ReadIndex(fds[0], index)) reported.push_back(index);
    // Reports still in the pipe after the kill are read as well, since they stand for writes that
    // the store had accepted.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (ReadIndex(fds[0], index)) reported.push_back(index);
    close(fds[0]);

    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child must die mid-burst";
    ASSERT_GE(reported.size(), 300u);
    EXPECT_EQ(QuickCheck(DbPath()), "ok");
    const auto prefs = Open();
    for (const int i : reported) {
      // The default of -1 tells a lost key from burst0, whose value is 0.
      ASSERT_EQ(prefs->GetInt(fmt::format("burst{}", i), -1), i);
    }
    EXPECT_GE(prefs->GetInt("CoinsValue"), reported.back());
    // In order: what landed is the start of the burst, with no write missing before the last,
    // and beyond it at most the one write made just before the balance's.
    const int landed = prefs->GetInt("CoinsValue");
    for (int i = 0; i <= landed; ++i) ASSERT_EQ(prefs->GetInt(fmt::format("burst{}", i), -1), i);
    // With a balance of 299 there are 300 burst keys and the balance itself, and burst300 may have
    // landed just before the kill: 302 at most, which is 299 + 3.
    EXPECT_LE(prefs->Keys().size(), static_cast<size_t>(landed) + 3);
  }
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace store_test
