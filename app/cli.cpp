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
#include "app/window_runner.h"
#include "platform/engine/device.h"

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

RunOptions MakeRunOptions(const CommandLine& cl) {
  RunOptions o;
  o.dataDir = cl.dataDir.empty() ? DefaultDataDir() : cl.dataDir;
  o.logPath = DefaultStateDir() + "/glowup.log";
  o.headless = cl.headless;
  o.seed = cl.seed.value_or(cl.headless ? 1u : std::random_device{}());
  o.clock = cl.clock;
  o.startScene = cl.scene;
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
  cli.add_option("--script", cl.script, "play a scenario script and check it")->check(CLI::ExistingFile);
  cli.add_option("--seed", cl.seed, "fix every random draw");
  cli.add_option("--clock", cl.clock, "the device's local clock at start, \"YYYY-MM-DD HH:MM:SS\"");
  cli.add_option("--frames", cl.frames, "run this many frames, then quit")->check(CLI::Range(0L, kMostFrames));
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
  if (const std::string bad = CheckValues(cl, size); !bad.empty()) {
    std::cerr << "glowup: " << bad << "\n";
    return 2;
  }
  if (!cl.artSheet.empty()) return WriteArtSheets(cl.artSheet);
  if (!cl.soundSheet.empty()) return WriteSoundSheets(cl.soundSheet);
  if (!cl.script.empty()) cl.headless = true;
  const RunOptions options = MakeRunOptions(cl);
  return cl.headless ? RunHeadless(cl, options) : RunWindowed(cl, options);
}

}  // namespace app
