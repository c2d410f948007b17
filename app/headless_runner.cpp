#include "app/headless_runner.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/media.h"
#include "app/scenario/driver.h"

namespace app {

namespace {
int RunScript(const CommandLine& cl, const RunOptions& options) {
  std::ifstream in(cl.script);
  if (!in) {
    std::cerr << "glowup: cannot read the script " << cl.script << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<scenario::Command> commands;
  try {
    commands = scenario::Parse(text.str());
  } catch (const scenario::ParseError& e) {
    std::cerr << cl.script << ":" << e.line << ": " << e.what() << "\n";
    return 2;
  }
  scenario::Driver driver(cl.script, std::move(commands), options, cl.trace,
                          OffscreenScreenshots(cl.width, cl.height));
  return driver.Run();
}
}  // namespace

int RunHeadless(const CommandLine& cl, const RunOptions& base) {
  RunOptions options = base;
  options.frameReader = OffscreenFrames(cl.width, cl.height);
  if (!cl.script.empty()) return RunScript(cl, options);
  try {
    GameRun run(options);
    const long frames = cl.frames.value_or(-1);
    for (long i = 0; (frames < 0 || i < frames) && !run.engine().QuitRequested(); ++i) run.engine().Frame(1.0f / 60.0f);
  } catch (const std::exception& e) {
    std::cerr << "glowup: " << e.what() << "\n";
    return 2;
  }
  return 0;
}

}  // namespace app
