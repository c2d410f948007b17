#include "app/cli.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/headless_runner.h"
#include "app/media.h"
#include "app/paths.h"
#include "app/window_runner.h"

namespace app {

namespace {
bool ParseSize(const std::string& s, int& w, int& h) {
  int a = 0, b = 0;
  char x = 0, extra = 0;
  if (std::sscanf(s.c_str(), "%d%c%d%c", &a, &x, &b, &extra) != 3 || (x != 'x' && x != 'X')) return false;
  if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
  w = a;
  h = b;
  return true;
}

RunOptions MakeRunOptions(const CommandLine& cl) {
  RunOptions o;
  o.dataDir = cl.dataDir.empty() ? DefaultDataDir() : cl.dataDir;
  o.stateDir = DefaultStateDir();
  o.logPath = o.stateDir + "/glowup.log";
  o.headless = cl.headless;
  o.seed = cl.seed.value_or(cl.headless ? 1u : std::random_device{}());
  o.clock = cl.clock;
  o.startScene = cl.scene;
  o.withoutAds = cl.ads == "off";
  o.sandbox->seed = o.seed;
  // Headless, nobody is there to press a close button: full-screen ads close by themselves.
  o.sandbox->autoClose = cl.headless;
  return o;
}
}  // namespace

int Main(int argc, char** argv) {
  CLI::App cli{"Glowup: a makeover and dress-up game"};
  cli.set_version_flag("--version", std::string("glowup ") + GLOWUP_VERSION);
  CommandLine cl;
  std::string size;
  cli.add_flag("--headless", cl.headless, "run without a window (simulated clock, frames of 1/60 s)");
  cli.add_option("--data-dir", cl.dataDir, "folder of the saved game (default $XDG_DATA_HOME/glowup)");
  cli.add_option("--script", cl.script, "play a scenario script and check it");
  cli.add_option("--seed", cl.seed, "fix every random draw");
  cli.add_option("--clock", cl.clock, "the device's local clock at start, \"YYYY-MM-DD HH:MM:SS\"");
  cli.add_option("--frames", cl.frames, "run this many frames, then quit")->check(CLI::NonNegativeNumber);
  cli.add_option("--scene", cl.scene, "start at this scene instead of the first");
  cli.add_flag("--trace", cl.trace, "print each scenario command as it runs");
  cli.add_option("--size", size, "frame size WxH (window or offscreen)");
  cli.add_option("--art-sheet", cl.artSheet, "write contact sheets of every sprite family to DIR and quit");
  cli.add_option("--sound-sheet", cl.soundSheet, "write every sound clip as WAV to DIR and quit");
  cli.add_option("--ads", cl.ads, "sandbox: the sandbox ad network; off: ads switched off")
      ->check(CLI::IsMember({"sandbox", "off"}));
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
  if (!size.empty() && !ParseSize(size, cl.width, cl.height)) {
    std::cerr << "glowup: --size wants WxH, for example 540x960\n";
    return 2;
  }
  if (!cl.artSheet.empty()) return WriteArtSheets(cl.artSheet);
  if (!cl.soundSheet.empty()) return WriteSoundSheets(cl.soundSheet);
  if (!cl.script.empty()) cl.headless = true;
  const RunOptions options = MakeRunOptions(cl);
  return cl.headless ? RunHeadless(cl, options) : RunWindowed(cl, options);
}

}  // namespace app
