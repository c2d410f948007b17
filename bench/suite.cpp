// Whole-game figures beside raw baselines from the same process, one row each:
//   bench_suite play WxH SCRIPT   plays a scenario with every frame drawn offscreen at WxH
//                                 and read back, as a window would; frame times per phase
//                                 against raw SDL drawing the same quads.
//   bench_suite bare WxH          raw SDL: one offscreen frame at WxH (a memory baseline).
// Rows are "ROW|figure|glowup|raw|unit", and "PEAK kB" is the playthrough's peak resident
// memory; bench/suite.sh gathers them into one table.
#include <SDL.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/game_run.h"
#include "app/scenario/driver.h"
#include "app/memory.h"
#include "app/screen.h"
#include "art/catalogue.h"
#include "bench/raw_replay.h"
#include "platform/render/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr Clock::duration kFramePeriod = std::chrono::microseconds(16667);
constexpr size_t kSampleEvery = 10;   // frames between draw lists kept for the raw replay
constexpr size_t kSamplesPerPhase = 12;
constexpr int kRawRepeats = 15;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

void Row(const std::string& figure, double glowup, double raw, const std::string& unit) {
  std::printf("ROW|%s|%.3f|%.3f|%s\n", figure.c_str(), glowup, raw, unit.c_str());
}

// The frame's time outside the render hook: updating, building the draw list, loading scenes.
double UpdateMs(const engine::FrameTimings& timings) {
  double ms = 0;
  for (size_t i = 0; i < engine::FrameTimings::kPhases; ++i) {
    const auto phase = static_cast<engine::FramePhase>(i);
    if (phase != engine::FramePhase::kDraw) ms += timings.Ms(phase);
  }
  return ms;
}

bool ParseSize(const std::string& text, int& w, int& h) {
  return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

// Which part of the game a frame belongs to, from the objects the scenes show.
class Phases {
 public:
  std::string Of(engine::Engine& e) {
    const std::string& scene = e.ActiveScene();
    if (scene != "Level1") return scene;
    if (e.Find("ScoreingObj")) return "celebration";
    if (e.Find("fakeLoading")) wardrobe_ = true;
    return wardrobe_ ? "wardrobe open" : "level-1 step 1";
  }

 private:
  bool wardrobe_ = false;
};

struct Phase {
  std::vector<double> frameMs;
  std::vector<engine::DrawList> samples;
  size_t seen = 0;
};

// A frame worth a row of its own: a scene's first, or the slowest of the loading screens.
struct NotedFrame {
  std::string label;
  double ms = -1;
  engine::DrawList list{};
};

// Raw SDL drawing the same list from textures made beforehand: the median of a few frames.
double RawFrameMs(int w, int h, const engine::DrawList& list, const engine::SpriteCatalogue& sprites) {
  bench::RawReplay raw(w, h);
  raw.Prepare(list, sprites);
  std::vector<double> ms;
  for (int i = 0; i < kRawRepeats; ++i) {
    const Clock::time_point start = Clock::now();
    raw.Frame(list, sprites);
    ms.push_back(Ms(Clock::now() - start));
  }
  return Percentile(ms, 0.5);
}

int Play(int w, int h, const std::string& script) {
  std::ifstream in(script);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<app::scenario::Command> commands;
  try {
    commands = app::scenario::Parse(text.str());
  } catch (const std::exception& ex) {
    std::cerr << script << ": " << ex.what() << "\n";
    return 2;
  }
  app::ReturnLargeBlocksPromptly();  // as the window runner does
  char dir[] = "/tmp/glowup-suite-XXXXXX";
  if (!mkdtemp(dir)) return 2;

  engine::Log log;
  log.SetStderr(false);
  auto renderer = render::Renderer::CreateOffscreen(w, h, log);
  if (!renderer) return 2;
  std::map<std::string, Phase> phases;
  std::vector<double> allMs;
  std::vector<double> updateMs;  // of each frame in allMs
  engine::DrawList firstLevelFrame;
  double firstLevelMs = -1;
  std::vector<uint8_t> rgb;
  Clock::time_point last{};
  Phases phaseOf;
  std::string shownScene;
  std::vector<NotedFrame> switches;  // first frames of scenes after the first
  NotedFrame slowestLoading{"slowest frame of the splash and loading screen"};
  Phase zooms;  // frames drawn while a scale tween runs, and the first one after it
  bool zoomed = false;
  uint64_t held = 0;  // frames that presented the last picture again at scene switches

  app::RunOptions options;
  options.dataDir = dir;
  options.logToStderr = false;
  // As the test runner plays it: the script's "# flags:" line may switch ads off.
  const std::string firstLine = text.str().substr(0, text.str().find('\n'));
  options.withoutAds = firstLine.starts_with("# flags:") && firstLine.find("--ads off") != std::string::npos;
  options.sandbox->autoClose = true;  // headless: nobody presses a full-screen ad's close button
  options.started = [&](engine::Engine& e) {
    renderer->SetWaitForPaint(false);  // as in a window
    renderer->SetComposeStill(true);
    app::AttachRenderer(e, *renderer, [&, &e = e](const engine::DrawList& list) {
      int rw = 0, rh = 0;
      renderer->ReadRgb(rgb, rw, rh);
      const Clock::time_point drawn = Clock::now(), began = last;
      const uint64_t heldNow = renderer->FramesHeld();
      const bool holding = std::exchange(held, heldNow) != heldNow;
      if (last != Clock::time_point{}) {
        const double ms = Ms(drawn - last);
        allMs.push_back(ms);
        updateMs.push_back(UpdateMs(e.Timings()));
        const std::string name = phaseOf.Of(e);
        Phase& p = phases[name];
        p.frameMs.push_back(ms);
        if (p.seen++ % kSampleEvery == 0 && p.samples.size() < kSamplesPerPhase) p.samples.push_back(list);
        const bool zooming = e.tweens().Scaling();
        if (zooming || zoomed) {
          zooms.frameMs.push_back(ms);
          if (zooms.seen++ % 5 == 0 && zooms.samples.size() < 2 * kSamplesPerPhase) zooms.samples.push_back(list);
        }
        zoomed = zooming;
        if (name == "level-1 step 1" && firstLevelMs < 0) {
          firstLevelMs = ms;
          firstLevelFrame = list;
        }
        if (!holding && e.ActiveScene() != shownScene)
          switches.push_back({"first frame of " + e.ActiveScene() + " after " + shownScene, ms, list});
        const bool loading = e.ActiveScene() == "Splash" || e.ActiveScene() == "LoadingMenu";
        if (loading && ms > slowestLoading.ms) slowestLoading = {slowestLoading.label, ms, list};
      }
      if (!holding) shownScene = e.ActiveScene();
      // A window shows a held picture for a whole frame while the workers paint.
      if (holding) std::this_thread::sleep_until(began + kFramePeriod);
      last = Clock::now();
    });
  };
  app::scenario::Driver driver(script, std::move(commands), options, false,
                               [](engine::Engine&, const std::string&, std::string&) { return true; });
  const int status = driver.Run();
  // The playthrough's own peak, before the raw side below adds its textures.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("PEAK %ld\n", usage.ru_maxrss);
  std::filesystem::remove_all(dir);
  if (status != 0) {
    std::cerr << script << ": the scenario failed (" << status << ")\n";
    return status;
  }

  // The raw side: the same draw lists through plain SDL, textures made beforehand.
  engine::SpriteCatalogue sprites;
  art::RegisterAll(sprites);
  bench::RawReplay raw(w, h);
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  std::vector<double> rawAll;
  for (const char* name : {"MainMenu", "level-1 step 1", "wardrobe open", "celebration"}) {
    auto it = phases.find(name);
    if (it == phases.end()) continue;
    std::vector<double> rawMs;
    for (const engine::DrawList& list : it->second.samples) {
      raw.Prepare(list, sprites);
      for (int i = 0; i < kRawRepeats; ++i) {
        const Clock::time_point start = Clock::now();
        raw.Frame(list, sprites);
        rawMs.push_back(Ms(Clock::now() - start));
      }
    }
    rawAll.insert(rawAll.end(), rawMs.begin(), rawMs.end());
    Row(std::string("frame p50, ") + name + ", " + size, Percentile(it->second.frameMs, 0.5), Percentile(rawMs, 0.5), "ms");
    Row(std::string("frame p99, ") + name + ", " + size, Percentile(it->second.frameMs, 0.99), Percentile(rawMs, 0.99), "ms");
  }
  const auto over = [](const std::vector<double>& v) {
    return static_cast<double>(std::count_if(v.begin(), v.end(), [](double ms) { return ms > kFrameBudgetMs; }));
  };
  Row("frames over 16.7 ms of " + std::to_string(allMs.size()) + ", level-1 playthrough, " + size, over(allMs),
      over(rawAll) * static_cast<double>(allMs.size()) / std::max<double>(1, static_cast<double>(rawAll.size())),
      "frames");
  // The update side of those frames; the raw replay only draws.
  size_t updateBound = 0;
  for (size_t i = 0; i < allMs.size(); ++i)
    if (allMs[i] > kFrameBudgetMs && updateMs[i] > kFrameBudgetMs / 2) ++updateBound;
  Row("frames over 16.7 ms with update over 8.3 ms, level-1 playthrough, " + size, static_cast<double>(updateBound), 0, "frames");
  Row("update p99, level-1 playthrough, " + size, Percentile(updateMs, 0.99), 0, "ms");
  Row("update max, level-1 playthrough, " + size, Percentile(updateMs, 1), 0, "ms");

  // Zoom frames against twice the median frame, the raw side replaying sampled zoom frames.
  std::vector<double> rawZoom;
  for (const engine::DrawList& list : zooms.samples) {
    raw.Prepare(list, sprites);
    for (int i = 0; i < kRawRepeats; ++i) {
      const Clock::time_point start = Clock::now();
      raw.Frame(list, sprites);
      rawZoom.push_back(Ms(Clock::now() - start));
    }
  }
  const auto overTwice = [](const std::vector<double>& v, double median) {
    return static_cast<double>(std::count_if(v.begin(), v.end(), [&](double ms) { return ms > 2 * median; }));
  };
  Row("frames over 2x the median during zooms of " + std::to_string(zooms.frameMs.size()) + ", level-1 playthrough, " + size,
      overTwice(zooms.frameMs, Percentile(allMs, 0.5)),
      overTwice(rawZoom, Percentile(rawAll, 0.5)) * static_cast<double>(zooms.frameMs.size()) /
          std::max<double>(1, static_cast<double>(rawZoom.size())),
      "frames");
  // The same against the zooms' own median: spikes within a zoom, whatever still frames cost.
  Row("frames over 2x the median zoom frame, level-1 playthrough, " + size,
      overTwice(zooms.frameMs, Percentile(zooms.frameMs, 0.5)),
      overTwice(rawZoom, Percentile(rawZoom, 0.5)) * static_cast<double>(zooms.frameMs.size()) /
          std::max<double>(1, static_cast<double>(rawZoom.size())),
      "frames");
  Row("zoom frame p50, level-1 playthrough, " + size, Percentile(zooms.frameMs, 0.5), Percentile(rawZoom, 0.5), "ms");
  Row("zoom frame p99, level-1 playthrough, " + size, Percentile(zooms.frameMs, 0.99), Percentile(rawZoom, 0.99), "ms");

  for (const NotedFrame& f : switches)
    if (f.label.ends_with("after LoadingMenu") || f.label.ends_with("after Splash"))
      Row(f.label + ", " + size, f.ms, RawFrameMs(w, h, f.list, sprites), "ms");
  Row(slowestLoading.label + ", " + size, slowestLoading.ms, RawFrameMs(w, h, slowestLoading.list, sprites), "ms");
  Row("frames the last picture was held at scene switches, level-1 playthrough, " + size, static_cast<double>(held), 0,
      "frames");

  // Cold paint: level 1's first frame with nothing painted for it, against cairo painting
  // the same sprites at the same sizes on one thread and uploading them.
  bench::RawReplay cold(w, h);
  const Clock::time_point start = Clock::now();
  cold.Prepare(firstLevelFrame, sprites);
  Row("cold first frame of level 1, " + size, firstLevelMs, Ms(Clock::now() - start), "ms");
  return 0;
}

// Raw SDL: an offscreen target of the same size, one frame drawn and read back.
int Bare(int w, int h) {
  if (SDL_Init(0) != 0) return 1;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
  if (!r) return 1;
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  SDL_SetRenderDrawColor(r, 255, 244, 232, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  int w = 0, h = 0;
  if (args.size() == 3 && args[0] == "play" && ParseSize(args[1], w, h)) return Play(w, h, args[2]);
  if (args.size() == 2 && args[0] == "bare" && ParseSize(args[1], w, h)) return Bare(w, h);
  std::cerr << "usage: bench_suite play WxH SCRIPT | bare WxH\n";
  return 2;
}
