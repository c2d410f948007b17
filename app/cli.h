#pragma once
// The command line of the game.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct CommandLine {
  bool headless = false;
  std::string dataDir;
  std::string script;
  std::optional<uint32_t> seed;
  std::optional<std::string> clock;
  std::optional<long> frames;
  std::string scene;
  bool trace = false;
  int width = 0, height = 0;  // --size; 0 = the mode's default
  std::string artSheet, soundSheet, icons;
  std::string ads = "sandbox";
  std::string network;  // auto, online, offline; empty: auto in a window, online headless
  std::optional<bool> fullscreen;  // --fullscreen / --windowed; empty: as last time
};

int Main(int argc, char** argv);

}  // namespace app
