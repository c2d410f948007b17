#include "app/cli.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/headless_runner.h"
#include "app/media.h"
#include "app/paths.h"
#include "app/registry.h"
#include "app/save_lock.h"
#include "app/window_runner.h"
#include "platform/device/network_monitor.h"
#include "platform/engine/device.h"
#include "platform/render/window_setup.h"

namespace app {

namespace {
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
// About two days of frames at 60 a second: more than that is a typo, not a run.
constexpr long kMostFrames = 10'000'000;

bool ParseSide(std::string_view text, int& side) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), side);
  return ec == std::errc() && end == text.data() + text.size() && side >= kSmallestSide &&
         side <= kLargestSide;
}

bool ParseSize(const std::string& s, int& w, int& h) {
  const size_t x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  const std::string_view text(s);
  int a = 0, b = 0;
  if (!ParseSide(text.substr(0, x), a) || !ParseSide(text.substr(x + 1), b)) return false;
  w = a;
  h = b;
  return true;
}

// Reads --size into cl; returns one line naming a value that cannot be meant, or nothing.
std::string CheckValues(CommandLine& cl, const std::string& size) {
  if (!size.empty() && !ParseSize(size, cl.width, cl.height))
    return fmt::format("--size wants WxH with sides {} to {}, for example 540x960", kSmallestSide, kLargestSide);
  if (cl.clock && !engine::ParseLocalTime(*cl.clock))
    return fmt::format("--clock wants a real local time \"YYYY-MM-DD HH:MM:SS\" in {}-{}, got \"{}\"",
                       engine::kClockFirstYear, engine::kClockLastYear, *cl.clock);
  return {};
}

// The name desktops know the game by: its .desktop file, icon and metainfo.
constexpr const char* kAppId = "org.example.glowup";

// Runs kept in the log: glowup.log and glowup.log.1 … .4.
constexpr int kLogRuns = 5;

RunOptions MakeRunOptions(const CommandLine& cl) {
  RunOptions o;
  o.dataDir = cl.dataDir.empty() ? DefaultDataDir() : cl.dataDir;
  // A chosen save folder (tests, a second profile) keeps its log and window beside it, so
  // such runs never touch the player's own.
  o.logPath = (cl.dataDir.empty() ? DefaultStateDir() : cl.dataDir) + "/glowup.log";
  o.configDir = cl.dataDir.empty() ? DefaultConfigDir() : cl.dataDir;
  // The analytics events go beside the log.
  o.stateDir = cl.dataDir.empty() ? DefaultStateDir() : cl.dataDir;
  o.headless = cl.headless;
  o.seed = cl.seed.value_or(cl.headless ? 1u : std::random_device{}());
  o.clock = cl.clock;
  o.startScene = cl.scene;
  // Headless runs are repeatable: online unless told otherwise.
  const std::string network = cl.network.empty() ? (cl.headless ? "online" : "auto") : cl.network;
  o.network = std::make_shared<device::NetworkMonitor>(device::ParseNetworkMode(network).value_or(device::NetworkMode::Online));
  // A run on its own data folder keeps its caches there too, so tests leave nothing behind.
  if (!cl.dataDir.empty()) o.cacheDir = cl.dataDir + "/cache";
  o.withoutAds = cl.ads == "off";
  o.sandbox->seed = o.seed;
  // Headless, nobody is there to press a close button: full-screen ads close by themselves.
  o.sandbox->autoClose = cl.headless;
  return o;
}
std::string Footer() {
  std::string scenes;
  for (const std::string& name : GameSceneNames()) scenes += (scenes.empty() ? "" : ", ") + name;
  return "\nScenes for --scene: " + scenes +
         "\n\nFiles:\n"
         "  $XDG_DATA_HOME/glowup/prefs.db     the saved game (default ~/.local/share/glowup)\n"
         "  $XDG_STATE_HOME/glowup/glowup.log  the log, last " + std::to_string(kLogRuns) +
         " runs (default ~/.local/state/glowup)\n"
         "  $XDG_CONFIG_HOME/glowup/window.ini the window's place and size (default ~/.config/glowup)\n"
         "  with --data-dir DIR, the log and the window's place live in DIR too\n"
         "\nKeys: Escape back / close the top panel (on the main screen: the exit panel), "
         "Return confirm, F11 fullscreen, Ctrl+Q quit\n"
         "\nExit status: 0 done, 1 a scenario check failed, no display, or the save is in use by another copy,\n"
         "  2 bad command line, script or start scene\n";
}

// One copy of the game per save: a second one would lose the first one's changes.
int LockSave(const CommandLine& cl, const std::string& dataDir, std::unique_ptr<SaveLock>& lock) {
  std::string error;
  switch (SaveLock::Acquire(dataDir, lock, error)) {
    case SaveLock::Result::Locked: return 0;
    case SaveLock::Result::Failed:
      std::cerr << "glowup: " << error << "; going on without guarding the save\n";
      return 0;
    case SaveLock::Result::Busy: break;
  }
  const std::string message = "Glowup is already running with this save (" + dataDir + ").";
  std::cerr << "glowup: " << message << "\n";
  if (!cl.headless) render::ShowErrorBox("Glowup", message);
  return 1;
}
}  // namespace

int Main(int argc, char** argv) {
  CLI::App cli{"Glowup: a makeover and dress-up game"};
  cli.set_version_flag("--version", std::string("glowup ") + GLOWUP_VERSION);
  CommandLine cl;
  std::string size;
  cli.footer(Footer());
  cli.add_flag("--headless", cl.headless, "run without a window (simulated clock, frames of 1/60 s)");
  cli.add_option("--data-dir", cl.dataDir, "folder of the saved game (default $XDG_DATA_HOME/glowup)")
      ->option_text("DIR");
  cli.add_option("--script", cl.script, "play a scenario script and check it (implies --headless)")
      ->option_text("FILE")->check(CLI::ExistingFile);
  cli.add_option("--seed", cl.seed, "fix every random draw")->option_text("N");
  cli.add_option("--clock", cl.clock, "the device's local clock at start")->option_text("\"YYYY-MM-DD HH:MM:SS\"");
  cli.add_option("--frames", cl.frames, "run this many frames, then quit")->check(CLI::Range(0L, kMostFrames))->option_text("N");
  cli.add_option("--scene", cl.scene, "start at this scene instead of the first (names below)")->option_text("NAME");
  cli.add_flag("--trace", cl.trace, "print each scenario command as it runs");
  cli.add_option("--size", size, "frame size in pixels (window or offscreen), e.g. 540x960")->option_text("WxH");
  auto* full = cli.add_flag_callback("--fullscreen", [&cl] { cl.fullscreen = true; }, "open fullscreen");
  cli.add_flag_callback("--windowed", [&cl] { cl.fullscreen = false; }, "open in a window (default: as last time)")
      ->excludes(full);
  cli.add_option("--art-sheet", cl.artSheet, "write contact sheets of every sprite family to DIR and quit")
      ->option_text("DIR");
  cli.add_option("--sound-sheet", cl.soundSheet, "write every sound clip as WAV to DIR and quit")->option_text("DIR");
  cli.add_option("--icons", cl.icons, "write the desktop icons (hicolor sizes) to DIR and quit")->option_text("DIR");
  cli.add_option("--ads", cl.ads, "sandbox: the sandbox ad network; off: ads switched off")
      ->check(CLI::IsMember({"sandbox", "off"}))->option_text("sandbox|off");
  cli.add_option("--network", cl.network,
                 "auto: the desktop's network state (default in a window); online (default headless) or offline: forced")
      ->check(CLI::IsMember({"auto", "online", "offline"}))->option_text("auto|online|offline");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "glowup: " << e.what() << " (see glowup --help)\n";
    return 2;
  }
  if (const std::string bad = CheckValues(cl, size); !bad.empty()) {
    std::cerr << "glowup: " << bad << "\n";
    return 2;
  }
  if (!cl.artSheet.empty()) return WriteArtSheets(cl.artSheet);
  if (!cl.soundSheet.empty()) return WriteSoundSheets(cl.soundSheet);
  if (!cl.icons.empty()) return WriteIcons(cl.icons, kAppId);
  if (!cl.script.empty()) cl.headless = true;
  const RunOptions options = MakeRunOptions(cl);
  if (cl.dataDir.empty() && HomeDir().empty())
    std::cerr << "glowup: no home folder (HOME unset and none in the password database); the save goes to "
              << options.dataDir << "\n";
  std::unique_ptr<SaveLock> lock;
  if (const int busy = LockSave(cl, options.dataDir, lock)) return busy;
  engine::Log::Rotate(options.logPath, kLogRuns);
  return cl.headless ? RunHeadless(cl, options) : RunWindowed(cl, options);
}

}  // namespace app
