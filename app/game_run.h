#pragma once
// One run of the game: the engine with its store, sprites, sounds and scenes, started at
// the first scene (or the one asked for). A scenario's restart ends a run and makes another.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/network_monitor.h"
#include "platform/engine/engine.h"
#include "platform/sdk/sandbox_settings.h"

namespace app {

struct RunOptions {
  std::string dataDir;
  std::string logPath;
  std::string stateDir;  // the analytics events go here; empty keeps them in memory
  std::string configDir;  // where the window remembers its place (desktop only)
  bool headless = true;
  bool logToStderr = true;
  uint32_t seed = 1;
  std::optional<std::string> clock;  // local "YYYY-MM-DD HH:MM:SS"
  std::string startScene;            // empty: build index 0
  // The device's network reachability, shared by every run of one process (a restart keeps
  // a forced state). Forced online unless the command line asks for the desktop's.
  std::shared_ptr<device::NetworkMonitor> network = std::make_shared<device::NetworkMonitor>(device::NetworkMode::Online);
  bool withoutAds = false;           // --ads off
  // The sandbox ad network's behaviour, shared by every run of one process (a restart keeps it).
  std::shared_ptr<sdk::SandboxSettings> sandbox = std::make_shared<sdk::SandboxSettings>();
  std::string cacheDir;              // empty: the desktop's cache folder
  // Reads the frame just drawn, for photos; empty where the runner sets its own.
  std::function<engine::Engine::FrameReader(engine::Engine&)> frameReader;
  // Makes the sound output of a run; empty gives the recording null backend.
  std::function<std::unique_ptr<engine::AudioBackend>(engine::Log&)> audio;
  // Makes the run's link opener; empty logs links and opens nothing (headless runs).
  std::function<std::unique_ptr<engine::UrlOpener>()> urlOpener;
  // Registers more scenes beside the game's (test fixtures).
  std::function<void(engine::Engine&)> extraScenes;
  // Called once the run is made, before its first scene loads (benchmarks attach a renderer).
  std::function<void(engine::Engine&)> started;
};

class GameRun {
 public:
  // Throws std::runtime_error for an unknown start scene or a bad clock.
  explicit GameRun(const RunOptions& options);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  engine::Engine& engine() { return *engine_; }
  const RunOptions& options() const { return options_; }

 private:
  RunOptions options_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace app
