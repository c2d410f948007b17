#pragma once
// Plays a parsed scenario on the real game, headless, through the real input path.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "app/scenario/script.h"

namespace app::scenario {

// Writes the current frame of the run as a PNG; empty where rendering is not available.
using ScreenshotFn = std::function<bool(engine::Engine&, const std::string& path, std::string& error)>;

class Driver {
 public:
  Driver(std::string file, std::vector<Command> commands, RunOptions options, bool trace, ScreenshotFn screenshot);
  ~Driver();
  // 0 when every expectation holds, 1 at the first failure, 2 for a command this build cannot run.
  int Run();

 private:
  int Exec(const Command& c);
  int Fail(const Command& c, const std::string& expected, const std::string& got);
  int Unsupported(const Command& c, const std::string& missing);
  int GameHasQuit(const Command& c);
  // Says why the command cannot run and returns status.
  int CannotRun(const Command& c, const std::string& why, int status);
  void Frame();
  void Frames(long n);
  engine::Engine& E() { return run_->engine(); }
  void StartRun();
  int Until(const Command& c, const std::function<bool()>& done, const std::string& expected,
            const std::function<std::string()>& got);
  int Tap(const Command& c, engine::GameObject& o);
  int Drag(const Command& c, engine::Vec2 delta, double seconds, double rubSeconds, bool release);
  int Ads(const Command& c);

  // Checks (checks.cpp).
  int Check(const Command& c);
  int CheckObject(const Command& c, engine::GameObject& o);
  int CheckLogs(const Command& c);
  int CheckSounds(const Command& c);
  int CheckMusic(const Command& c);

  std::string file_;
  std::vector<Command> commands_;
  RunOptions options_;
  bool trace_;
  ScreenshotFn screenshot_;
  std::unique_ptr<GameRun> run_;
  size_t logMark_ = 0;
  size_t soundMark_ = 0;
  double realTime_ = 0;  // seconds of frames run by this script, across restarts
  double mark_ = 0;      // realTime_ at the last `mark`
};

}  // namespace app::scenario
