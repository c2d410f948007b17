#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The saved int of key in prefs.db, or -1; also checks the file's integrity.
int SavedInt(const fs::path& db, const std::string& key) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> conn(raw, sqlite3_close);
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &check, nullptr);
  const bool intact = sqlite3_step(check) == SQLITE_ROW &&
                      std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!intact) return -2;
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(raw, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  const int value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
  sqlite3_finalize(stmt);
  return value;
}

TEST(FileSizeLimitTest, AWriteOverTheLimitIsReportedAndTheGamePlaysOn) {
  const fs::path dir = fs::temp_directory_path() / ("glowup-fsize-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path script = dir / "limit.scn";
  {
    std::ofstream out(script);
    out << "set pref Early 7\n"
        << "set pref Big \"" << std::string(200 * 1024, 'x') << "\"\n"
        << "expect log \"store: cannot save\"\n"
        << "set pref After 8\n"
        << "expect pref Early = 7\n"
        << "expect pref After = 8\n"
        << "frames 30\n";
  }
  std::vector<std::string> args{GLOWUP_BINARY, "--headless", "--scene", "EngineDemo", "--data-dir",
                                 (dir / "data").string(), "--script", script.string()};
  std::vector<std::string> env{"XDG_STATE_HOME=" + dir.string()};
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  for (std::string& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The limit covers the store's files, and the log too: the game must live with both.
    const rlimit limit{128 * 1024, 128 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(SavedInt(dir / "data" / "prefs.db", "Early"), 7);
  fs::remove_all(dir);
}

}  // namespace
