#include <gtest/gtest.h>

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string err;
};

// Runs the game headless in a fresh data folder; its stderr goes to a file read back afterwards.
Outcome RunGame(const fs::path& dir, std::vector<std::string> args) {
  fs::create_directories(dir);
  const fs::path errFile = dir / "stderr.txt";
  std::vector<std::string> argv{GLOWUP_BINARY, "--headless", "--data-dir", (dir / "data").string()};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  Outcome out;
  if (posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(errFile);
  std::stringstream text;
  text << in.rdbuf();
  out.err = text.str();
  return out;
}

TEST(CommandLineValuesTest, ValuesThatCannotBeMeantExitTwoNamingTheOption) {
  const fs::path dir = fs::temp_directory_path() / ("glowup-cli-" + std::to_string(getpid()));
  fs::create_directories(dir / "a-folder");
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;  // in stderr; empty: nothing asked
  };
  const Case cases[] = {
      {{"--frames", "-1"}, 2, "--frames"},
      {{"--frames", "99999999999999999999"}, 2, "--frames"},
      {{"--frames", "10000001"}, 2, "--frames"},
      {{"--frames", "2x"}, 2, "--frames"},
      {{"--size", "63x960"}, 2, "--size wants WxH with sides 64 to 8192"},
      {{"--size", "540x8193"}, 2, "--size wants"},
      {{"--size", "540x960junk"}, 2, "--size wants"},
      {{"--size", "99999999999x960"}, 2, "--size wants"},
      {{"--clock", "9999-12-31 23:59:59"}, 2, "--clock wants a real local time"},
      {{"--clock", "0000-01-01 00:00:00"}, 2, "--clock wants"},
      {{"--clock", "2026-01-01 10:00:00 junk"}, 2, "--clock wants"},
      {{"--clock", "2026-02-30 10:00:00"}, 2, "--clock wants"},
      {{"--script", (dir / "a-folder").string()}, 2, "--script"},
      {{"--script", (dir / "missing.scn").string()}, 2, "--script"},
      {{"--frames", "1", "--size", "64x8192", "--clock", "2199-12-31 23:59:59"}, 0, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    const Outcome out = RunGame(dir / std::to_string(n++), c.args);
    const std::string args = ::testing::PrintToString(c.args);
    EXPECT_EQ(out.status, c.status) << args << "\n" << out.err;
    EXPECT_NE(out.err.find(c.message), std::string::npos) << args << "\n" << out.err;
    if (c.status == 2) {
      EXPECT_EQ(std::count(out.err.begin(), out.err.end(), '\n'), 1) << out.err;
    }
  }
  fs::remove_all(dir);
}

}  // namespace
