// A seeded monkey: random taps, presses, drags, rubs, waits, restarts, clock moves, network
// changes and odd stored values over every scene, aimed at the objects the scenes hold. The
// same seed plays the same run, so a failure reproduces:
//   glowup_monkey --seed 7 --events 5000 [--data-dir DIR] [--trace]
// A sanitizer build stops at the first report; a clean run prints its counts and exits 0.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/game_run.h"
#include "app/scenario/visibility.h"
#include "platform/engine/physics.h"
#include "platform/engine/random.h"
#include "platform/ui/button.h"
#include "shell/keys.h"
#include "tools/soak/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A fixed step, whatever the real time a frame takes, keeps a seed's run repeatable; 120 frames
// are 2 s of game time.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kScreenWidth = 1080, kScreenHeight = 1920;  // reference pixels

// Values a damaged, old or hand-edited store may hold.
constexpr int kOddInts[] = {INT_MIN, -1000000, -1, 0, 1, 2, 3, 4, 5, 6, 7, 17, 100000, INT_MAX};
// Among them a day that does not exist, dates at both ends of the four-digit years, a date with a
// T and with a space, bytes that are not UTF-8 and a path with no file.
const char* const kOddTexts[] = {
    "", "garbage", "5", "-1", "2026-02-30T10:00:00", "9999-12-31T23:59:59", "0001-01-01T00:00:00",
    "2026-01-01T10:00:00", "2026-01-01 10:00:00", "\xff\xfe\xfd", "/nonexistent/picture.png",
};

// OddValue picks from this list by a random index, so adding or reordering keys changes what a
// given seed plays.
std::vector<std::string> StoredKeys() {
  namespace k = shell::keys;
  std::vector<std::string> keys;
  for (const shell::Key& key : {k::CoinsValue, k::newGame, k::selectedCharacter, k::characterUnlocked1,
                                k::characterUnlocked2, k::characterUnlocked3, k::Game, k::showAds, k::LevelNumber,
                                k::TotalLockedLevels, k::SelectionLevel, k::LastClaimed, k::lastClaimedDay,
                                k::clicked, k::Volume, k::Music, k::selectedFlag, k::selectedName, k::ImageName,
                                k::OldPath}) {
    keys.emplace_back(key.name);
  }
  // These keys are numbered, so their names are put together here: Day0 to Day6, then LevelNumber1
  // to LevelNumber3.
  for (int day = 0; day < 7; ++day) keys.push_back(fmt::format("Day{}", day));
  for (int level = 1; level <= 3; ++level) keys.push_back(fmt::format("LevelNumber{}", level));
  return keys;
}

// Restarts include the first start, and frames are those actually run, not those asked for.
struct Counts {
  long events = 0, taps = 0, drags = 0, rubs = 0, restarts = 0, odd = 0, frames = 0;
};

// Every choice is drawn from the one generator, so a draw added, dropped or moved changes all that
// follows for a seed. Nearly any action may end in Restart, which destroys the engine, so object
// pointers must not be used after Frames has run.
class Monkey {
 public:
  Monkey(uint32_t seed, std::string dataDir, bool trace)
      : random_(seed), dataDir_(std::move(dataDir)), trace_(trace), keys_(StoredKeys()) {}

  // The first Restart creates the game the steps need. The last one is closed here, before the
  // caller removes the data folder.
  Counts Play(long events) {
    Restart();
    for (long n = 0; n < events; ++n) {
      Step();
      ++counts_.events;
    }
    run_.reset();
    return counts_;
  }

 private:
  // Looked up afresh on each call, so code after a restart reaches the new engine and not the
  // destroyed one.
  engine::Engine& E() { return run_->engine(); }

  // The number is that of the event in progress, counted from 0, since Play raises it only after
  // the step.
  void Say(const std::string& what) {
    if (trace_) std::cerr << counts_.events << ": " << what << "\n";
  }

  void Restart() {
    // The device's clock starts at a fixed time, so a seed replays, and runs on across restarts.
    std::optional<engine::DeviceClock> clock;
    // Copied out before the reset destroys the engine that owns it.
    if (run_) clock = E().clock();
    // The old game is closed before another opens on the same data folder.
    run_.reset();
    app::RunOptions options;
    options.dataDir = dataDir_;
    options.logToStderr = false;
    options.clock = "2026-01-01 10:00:00";
    // The game's own randomness is seeded from the monkey's, so one seed fixes both.
    options.seed = static_cast<uint32_t>(random_.Range(0, INT_MAX));
    // On the first start only, a throwaway game is opened to learn the scene names, and closed
    // again before the real one.
    if (scenes_.empty()) {
      run_ = std::make_unique<app::GameRun>(options);
      scenes_ = E().SceneNames();
      run_.reset();
    }
    // Mostly the game's own start; otherwise any scene, as --scene would open it.
    if (random_.Value() < 0.7f) options.startScene = scenes_[static_cast<size_t>(random_.Range(0, static_cast<int>(scenes_.size())))];
    Say("start at " + (options.startScene.empty() ? std::string("the first scene") : options.startScene));
    run_ = std::make_unique<app::GameRun>(options);
    // The new game has just set its clock from the options, so the kept one goes in after
    // construction. The first start has none to keep and stays at the fixed time.
    if (clock) E().clock() = *clock;
    ++counts_.restarts;
  }

  // On a quit the remaining frames are dropped and the caller carries on in the new game. A quit
  // asked for in the last frame is noticed by the next call.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // A game that quit (its exit button) is opened again, as a player would.
      if (E().QuitRequested()) return Restart();
      E().Frame(kFrame);
      ++counts_.frames;
    }
  }

  // Objects a finger could reach: switched on, with a button or a collider.
  std::vector<engine::ObjectId> Targets() {
    // Ids are kept instead of pointers; AnyTarget resolves just the one it picks.
    std::vector<engine::ObjectId> found;
    E().Walk([&](engine::GameObject& o) {
      if (!o.ActiveSelf()) return false;
      if (o.GetComponent<engine::Button>() || o.GetComponent<engine::BoxCollider>()) found.push_back(o.Id());
      return true;
    });
    return found;
  }

  // Null when nothing can be reached, and then no random number is drawn. The list is gathered
  // anew each time, since any frame may change the scene.
  engine::GameObject* AnyTarget() {
    const auto targets = Targets();
    if (targets.empty()) return nullptr;
    // The index relies on Range leaving out its upper bound.
    return E().Resolve(targets[static_cast<size_t>(random_.Range(0, static_cast<int>(targets.size())))]);
  }

  engine::Vec2 ScreenOf(engine::GameObject& o) { return E().camera().WorldToScreen(app::scenario::TouchPoint(o)); }

  engine::Vec2 AnyPoint() { return {random_.Range(0.0f, kScreenWidth), random_.Range(0.0f, kScreenHeight)}; }

  // Down for one frame plus heldFrames, then up for one more frame so the game sees the release.
  // If the game restarts while the finger is down, the release goes to the new one.
  void Touch(engine::Vec2 at, int heldFrames) {
    E().input().SetPointer(true, at);
    Frames(1 + heldFrames);
    if (!run_) return;
    E().input().SetPointer(false, at);
    Frames(1);
  }

  // Moves the finger from one point to another over some frames, circling at the end a while.
  void Stroke(engine::Vec2 from, engine::Vec2 to, int moveFrames, int rubFrames) {
    // One frame at the starting point first, so the press lands on the object before the finger
    // moves.
    E().input().SetPointer(true, from);
    Frames(1);
    for (int i = 1; i <= moveFrames; ++i) {
      // Counting from 1 makes the last step exactly 1, so the finger arrives at the target: four
      // frames give 0.25, 0.5, 0.75 and 1.
      const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
      E().input().SetPointer(true, from + (to - from) * t);
      Frames(1);
    }
    for (int i = 0; i < rubFrames; ++i) {
      // At 0.26 radians a frame a full circle takes about 24 frames, so a rub of 200 goes round
      // about eight times, 60 units from the target.
      const float a = static_cast<float>(i) * 0.26f;
      E().input().SetPointer(true, to + engine::Vec2{std::sin(a) * 60, std::cos(a) * 60});
      Frames(1);
    }
    E().input().SetPointer(false, to);
    Frames(1);
  }

  void TapSomething() {
    ++counts_.taps;
    engine::GameObject* o = AnyTarget();
    if (!o || random_.Value() < 0.1f) {
      Say("tap anywhere");
      return Touch(AnyPoint(), random_.Value() < 0.1f ? random_.Range(5, 40) : 0);
    }
    Say("tap " + o->Name());
    // Worked out before the touch, which may destroy the object or restart the game. The second
    // tap goes to the same spot, whatever is there by then.
    const engine::Vec2 at = ScreenOf(*o);
    Touch(at, 0);
    // Impatient players tap twice.
    if (random_.Value() < 0.2f) {
      Frames(random_.Range(0, 18));
      Touch(at, 0);
    }
  }

  void DragSomething(bool rub) {
    engine::GameObject* o = AnyTarget();
    // Such an event still counts as an event, but neither as a drag nor as a rub.
    if (!o) return Frames(1);
    // The second pick may be the same object again, which is then dropped onto itself.
    engine::GameObject* onto = random_.Value() < 0.6f ? AnyTarget() : nullptr;
    const engine::Vec2 from = ScreenOf(*o);
    const engine::Vec2 to = onto ? ScreenOf(*onto) : AnyPoint();
    Say(fmt::format("{} {} onto {}", rub ? "rub" : "drag", o->Name(), onto ? onto->Name() : "a point"));
    ++(rub ? counts_.rubs : counts_.drags);
    Stroke(from, to, random_.Range(1, 40), rub ? random_.Range(20, 200) : 0);
  }

  // Half the time a number, 35% a text, otherwise the key is removed. The kind is not matched to
  // the key, so a text can land where the game stores a number.
  void OddValue() {
    ++counts_.odd;
    const std::string& key = keys_[static_cast<size_t>(random_.Range(0, static_cast<int>(keys_.size())))];
    const float kind = random_.Value();
    if (kind < 0.5f) {
      const int value = kOddInts[random_.Range(0, static_cast<int>(std::size(kOddInts)))];
      Say(fmt::format("set {} {}", key, value));
      E().prefs().SetInt(key, value);
    } else if (kind < 0.85f) {
      const char* value = kOddTexts[random_.Range(0, static_cast<int>(std::size(kOddTexts)))];
      // The debug format quotes and escapes the text, so raw bytes stay readable in the trace.
      Say(fmt::format("set {} {:?}", key, value));
      E().prefs().SetString(key, value);
    } else {
      Say("unset " + key);
      E().prefs().DeleteKey(key);
    }
    // Odd values matter most when a scene reads them as it starts.
    if (random_.Value() < 0.5f) Restart();
  }

  // One roll against rising limits, each action's share being the gap to the limit before it: 0.65
  // is past 0.62 but under 0.68, so it rubs. Taps get 45%, drags 17%, and the 10.5% left at the
  // end run a few frames.
  void Step() {
    const float roll = random_.Value();
    if (roll < 0.45f) return TapSomething();
    if (roll < 0.62f) return DragSomething(false);
    if (roll < 0.68f) return DragSomething(true);
    if (roll < 0.80f) {
      Say("wait");
      return Frames(random_.Range(1, 120));
    }
    if (roll < 0.83f) return OddValue();
    if (roll < 0.85f) {
      // Up to 30 hours either way, enough to cross a day; one time in ten a thousand times that,
      // up to about 3.4 years.
      const float hours = random_.Range(-30.0f, 30.0f) * (random_.Value() < 0.1f ? 1000 : 1);
      Say(fmt::format("clock {:+}", hours));
      E().clock().MoveHours(hours);
      return Frames(1);
    }
    if (roll < 0.87f) {
      Say("network");
      E().SetOnline(!E().Online());
      return Frames(1);
    }
    if (roll < 0.88f) {
      Say("key");
      E().input().PressKey(random_.Value() < 0.5f ? "Escape" : "AC Back");
      return Frames(1);
    }
    if (roll < 0.895f) return Restart();
    Say("frames");
    Frames(random_.Range(1, 10));
  }

  engine::Random random_;
  std::string dataDir_;
  bool trace_;
  std::vector<std::string> keys_;
  std::vector<std::string> scenes_;
  // Null before the first Restart and after Play, and for a moment inside Restart; E() must not be
  // called then.
  std::unique_ptr<app::GameRun> run_;
  Counts counts_;
};

}  // namespace

// Exits with 0 after a full run, 1 when the game threw and 2 when there is no folder to play in.
int main(int argc, char** argv) {
  CLI::App cli{"glowup_monkey: seeded random play over every scene"};
  uint32_t seed = 1;
  long events = 3000;
  std::string dataDir;
  bool trace = false;
  cli.add_option("--seed", seed, "the run's seed; the same seed plays the same run");
  cli.add_option("--events", events, "how many player actions")->check(CLI::Range(1L, 1'000'000'000L));
  cli.add_option("--data-dir", dataDir, "the saved game to play on (default: a fresh temporary folder)");
  cli.add_flag("--trace", trace, "print every action");
  CLI11_PARSE(cli, argc, argv);
  // Noted before dataDir is filled in, because afterwards a made folder looks like a given one.
  const bool temporary = dataDir.empty();
  if (temporary) dataDir = soak::MakeScratchFolder("glowup-monkey");
  if (dataDir.empty()) {
    std::cerr << "glowup_monkey: cannot make a temporary folder\n";
    return 2;
  }
  Counts counts;
  try {
    counts = Monkey(seed, dataDir, trace).Play(events);
  } catch (const std::exception& e) {
    // The seed is printed so that the failing run can be played again.
    std::cerr << "glowup_monkey: seed " << seed << ": " << e.what() << "\n";
    return 1;
  }
  // Reached only after a full run: a failed one leaves its folder behind, and a folder given by
  // the user is never removed.
  if (temporary) fs::remove_all(dataDir);
  std::cout << fmt::format("seed {}: {} events ({} taps, {} drags, {} rubs, {} odd values), {} restarts, {} frames\n",
                           seed, counts.events, counts.taps, counts.drags, counts.rubs, counts.odd, counts.restarts,
                           counts.frames);
  return 0;
}
