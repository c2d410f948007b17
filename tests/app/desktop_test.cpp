// The game as a desktop program: where its files go, its log, one copy per save, and what
// it says when no window can be shown.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/paths.h"
#include "app/save_lock.h"
#include "app/window_memory.h"
#include "platform/engine/log.h"
#include "tests/support/scoped_env.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ScopedEnv;

std::string PasswdHome() { return getpwuid(getuid())->pw_dir; }

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr
};

// Runs the game through the shell with `env` before it and `args` after it.
Outcome RunGame(const std::string& env, const std::string& args) {
  const std::string command = env + " " + GLOWUP_BINARY + " " + args + " 2>&1";
  Outcome o;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return o;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) o.output.append(buffer, n);
  const int raw = pclose(pipe);
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return o;
}

class DesktopTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("glowup-desktop-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST(PathsTest, XdgFoldersAreAbsoluteAndHomeFallsBackToThePasswordDatabase) {
  struct Case {
    const char* what;
    std::optional<std::string> home, dataHome;
    std::string data;
  };
  const std::string passwd = PasswdHome();
  const Case cases[] = {
      {"defaults", "/home/mia", std::nullopt, "/home/mia/.local/share/glowup"},
      {"XDG_DATA_HOME set", "/home/mia", "/srv/data", "/srv/data/glowup"},
      {"relative XDG_DATA_HOME ignored", "/home/mia", "data", "/home/mia/.local/share/glowup"},
      {"empty XDG_DATA_HOME ignored", "/home/mia", "", "/home/mia/.local/share/glowup"},
      {"HOME unset", std::nullopt, std::nullopt, passwd + "/.local/share/glowup"},
      {"relative HOME", "somewhere", std::nullopt, passwd + "/.local/share/glowup"},
  };
  for (const Case& c : cases) {
    ScopedEnv home("HOME", c.home), data("XDG_DATA_HOME", c.dataHome), state("XDG_STATE_HOME", "relative/state"),
        config("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(app::DefaultDataDir(), c.data) << c.what;
    const std::string root = c.data.substr(0, c.data.size() - std::string("/.local/share/glowup").size());
    if (!c.dataHome || c.dataHome->empty() || c.dataHome->front() != '/') {
      EXPECT_EQ(app::DefaultStateDir(), root + "/.local/state/glowup") << c.what;
      EXPECT_EQ(app::DefaultConfigDir(), root + "/.config/glowup") << c.what;
    }
  }
}

TEST_F(DesktopTest, LogRotationKeepsTheLastRuns) {
  struct Case {
    int keep, runs;
  };
  for (const Case c : {Case{5, 2}, Case{5, 5}, Case{3, 7}, Case{1, 3}}) {
    fs::remove_all(dir);
    const std::string path = (dir / "glowup.log").string();
    for (int run = 1; run <= c.runs; ++run) {
      engine::Log::Rotate(path, c.keep);
      engine::Log log;
      log.SetStderr(false);
      ASSERT_TRUE(log.OpenFile(path));
      log.Info("run " + std::to_string(run));
    }
    const int kept = std::min(c.keep, c.runs);
    for (int age = 0; age < kept; ++age) {
      const fs::path file = age == 0 ? fs::path(path) : fs::path(path + "." + std::to_string(age));
      EXPECT_NE(Slurp(file).find("info: run " + std::to_string(c.runs - age) + "\n"), std::string::npos)
          << "keep " << c.keep << ", " << c.runs << " runs: " << file;
    }
    EXPECT_FALSE(fs::exists(path + "." + std::to_string(kept))) << "keep " << c.keep << ", " << c.runs << " runs";
  }
}

TEST_F(DesktopTest, LogLinesInTheFileCarryTheTime) {
  engine::Log log;
  log.SetStderr(false);
  ASSERT_TRUE(log.OpenFile((dir / "glowup.log").string()));
  log.Error("something broke");
  // "YYYY-MM-DD HH:MM:SS.mmm error: something broke"
  const std::string line = Slurp(dir / "glowup.log");
  const std::string shape = "dddd-dd-dd dd:dd:dd.ddd ";
  ASSERT_EQ(line.substr(shape.size()), "error: something broke\n");
  for (size_t i = 0; i < shape.size(); ++i)
    EXPECT_TRUE(shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(line[i])) != 0 : line[i] == shape[i]) << line;
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"error: something broke"});
}

TEST_F(DesktopTest, ASaveFolderTakesOneLockAtATime) {
  std::unique_ptr<app::SaveLock> first, second;
  std::string error;
  ASSERT_EQ(app::SaveLock::Acquire(dir.string(), first, error), app::SaveLock::Result::Locked) << error;
  EXPECT_EQ(app::SaveLock::Acquire(dir.string(), second, error), app::SaveLock::Result::Busy);
  EXPECT_EQ(app::SaveLock::Acquire((dir / "other").string(), second, error), app::SaveLock::Result::Locked);
  first.reset();
  EXPECT_EQ(app::SaveLock::Acquire(dir.string(), first, error), app::SaveLock::Result::Locked);
}

TEST_F(DesktopTest, ASecondCopyOnTheSameSaveLeavesItAlone) {
  const std::string data = "--data-dir " + dir.string();
  ASSERT_EQ(RunGame("", "--headless --frames 30 " + data).status, 0);
  const std::string before = Slurp(dir / "prefs.db");
  ASSERT_FALSE(before.empty());
  std::unique_ptr<app::SaveLock> running;
  std::string error;
  ASSERT_EQ(app::SaveLock::Acquire(dir.string(), running, error), app::SaveLock::Result::Locked) << error;
  for (const char* mode : {"--headless --frames 30", "--frames 30"}) {
    const Outcome second = RunGame("DISPLAY=:1999", std::string(mode) + " " + data);
    EXPECT_EQ(second.status, 1) << mode;
    EXPECT_NE(second.output.find("already running with this save"), std::string::npos) << second.output;
    EXPECT_EQ(Slurp(dir / "prefs.db"), before) << mode;
  }
}

TEST_F(DesktopTest, NoDisplaySaysSoAndExits) {
  struct Case {
    const char* what;
    std::string env;
  };
  const Case cases[] = {
      {"DISPLAY unset", "env -u DISPLAY -u WAYLAND_DISPLAY"},
      {"DISPLAY wrong", "env -u WAYLAND_DISPLAY DISPLAY=:1999"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunGame(c.env, "--frames 30 --data-dir " + dir.string());
    EXPECT_EQ(o.status, 1) << c.what << "\n" << o.output;
    EXPECT_NE(o.output.find("DISPLAY"), std::string::npos) << c.what << "\n" << o.output;
    EXPECT_NE(o.output.find("WAYLAND_DISPLAY"), std::string::npos) << c.what << "\n" << o.output;
    EXPECT_NE(o.output.find("--headless"), std::string::npos) << c.what << "\n" << o.output;
    EXPECT_EQ(o.output.find("info:"), std::string::npos) << c.what << ": the game started before the check\n" << o.output;
  }
}

TEST_F(DesktopTest, ARunWithADataFolderLogsBesideIt) {
  ASSERT_EQ(RunGame("", "--headless --frames 2 --data-dir " + dir.string()).status, 0);
  ASSERT_EQ(RunGame("", "--headless --frames 2 --data-dir " + dir.string()).status, 0);
  const std::string log = Slurp(dir / "glowup.log");
  EXPECT_NE(log.find("info: glowup " GLOWUP_VERSION " started; save " + dir.string()), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(dir / "glowup.log.1"));
}

TEST_F(DesktopTest, TheWindowsPlaceIsRememberedAndDamageIsIgnored) {
  const std::string path = (dir / "window.ini").string();
  ASSERT_TRUE(app::SaveWindowMemory(path, {render::PixelRect{10, 48, 405, 720}, true}));
  const app::RememberedWindow back = app::LoadWindowMemory(path);
  EXPECT_EQ(back.rect, (render::PixelRect{10, 48, 405, 720}));
  EXPECT_TRUE(back.fullscreen);
  for (const char* damaged : {"x=1\ny=2\nwidth=abc\nheight=3\n", "x=1\ny=2\nwidth=-5\nheight=3\n",
                              "x=1\ny=2\nwidth=99999999999\nheight=3\n", "garbage"}) {
    std::ofstream(path) << damaged;
    EXPECT_FALSE(app::LoadWindowMemory(path).rect) << damaged;
  }
  EXPECT_FALSE(app::LoadWindowMemory((dir / "none.ini").string()).rect);
}

}  // namespace
