/*
 * Plays a parsed script against a live game, one command at a time. Run starts the game and hands
 * each command to Exec, stopping at the first non-zero status. Exec sends expectations to Check
 * and carries out the rest itself, by feeding input to the engine and advancing it in fixed steps.
 * Game time passes only through Frame, which also keeps realTime_. StartRun replaces run_, so an
 * engine reference or object pointer must not be kept across a restart.
 */
#include "app/scenario/driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <optional>

#include <fmt/format.h>

#include "app/scenario/sandbox_ads.h"
#include "app/scenario/visibility.h"
#include "platform/ui/button.h"

namespace app::scenario {

namespace {
// Both the step given to the engine and the divisor that turns seconds into frames, so the two
// agree.
constexpr float kFrame = 1.0f / 60.0f;
// Seconds an `until` waits when the script gives no `within`: 1800 frames.
constexpr double kDefaultLimit = 30;

// The parser keeps spans within a day; anything else is no time or a day.
long FramesFor(double seconds) {
  // Written as a negation so that NaN, which fails every ordered comparison, also gives 0.
  if (!(seconds > 0)) return 0;
  // Rounds to the nearest frame: 0.5 s gives 30, 0.02 s (1.2 frames) gives 1 and 0.008 s gives 0.
  return std::lround(std::min(seconds, kLongestSeconds) / kFrame);
}

std::string Num(double v) { return fmt::format("{:.4g}", v); }
}  // namespace

// Only stores its arguments. E() dereferences run_, so nothing that uses the engine may be called
// before Run has started the game.
Driver::Driver(std::string file, std::vector<Command> commands, RunOptions options, bool trace, ScreenshotFn screenshot)
    : file_(std::move(file)), commands_(std::move(commands)), options_(std::move(options)), trace_(trace),
      screenshot_(std::move(screenshot)) {}

Driver::~Driver() = default;

void Driver::StartRun() {
  // The device's clock goes on across a restart, as a phone's does when an app is reopened.
  std::optional<engine::DeviceClock> clock;
  // Copied by value, because the engine that holds the clock goes away with the run on the next
  // line.
  if (run_) clock = run_->engine().clock();
  run_.reset();  // one run at a time: the old one ends before the new one starts
  run_ = std::make_unique<GameRun>(options_);
  if (clock) E().clock() = *clock;
  // realTime_ and mark_ are left alone here, so a `mark` set before a restart still counts after
  // it.
  logMark_ = 0;
  soundMark_ = 0;
}

int Driver::Run() {
  try {
    StartRun();
  } catch (const std::exception& e) {
    std::cerr << file_ << ": cannot start the game: " << e.what() << "\n";
    return 2;
  }
  for (const Command& c : commands_) {
    // Printed before the command runs, so the last traced line is the one that failed or is still
    // running.
    if (trace_) std::cerr << file_ << ":" << c.line << ": " << c.source << "\n";
    const int status = Exec(c);
    if (status != 0) return status;
  }
  return 0;
}

// A game that asked to quit runs no more frames, as on a device.
void Driver::Frame() {
  if (E().QuitRequested()) return;
  E().Frame(kFrame);
  realTime_ += kFrame;
}

void Driver::Frames(long n) {
  // A quit cuts the wait short without failing it; the next command that is neither an expectation
  // nor a restart reports it.
  for (long i = 0; i < n && !E().QuitRequested(); ++i) Frame();
}

int Driver::Fail(const Command& c, const std::string& expected, const std::string& got) {
  std::cerr << file_ << ":" << c.line << ": expected " << expected << ", got " << got << "\n";
  return 1;
}

int Driver::Unsupported(const Command& c, const std::string& missing) {
  std::cerr << file_ << ":" << c.line << ": '" << c.source << "' needs " << missing
            << ", which this build does not have yet\n";
  return 2;
}

int Driver::GameHasQuit(const Command& c) {
  return CannotRun(c, "the game has quit", 1);
}

int Driver::CannotRun(const Command& c, const std::string& why, int status) {
  std::cerr << file_ << ":" << c.line << ": '" << c.source << "' cannot run: " << why << "\n";
  return status;
}

// Tests the condition before the first frame and again after each one: `within 0.05` runs at most
// 3 frames and tests 4 times, and `within 0` tests once. The condition comes before the quit test,
// so one that comes true on the quitting frame still passes. got is called only on a timeout and
// so describes the final state.
int Driver::Until(const Command& c, const std::function<bool()>& done, const std::string& expected,
                  const std::function<std::string()>& got) {
  const long limit = FramesFor(c.limit.value_or(kDefaultLimit));
  for (long i = 0; i <= limit; ++i) {
    if (done()) return 0;
    if (E().QuitRequested()) return GameHasQuit(c);
    if (i < limit) Frame();
  }
  return Fail(c, expected + " within " + Num(c.limit.value_or(kDefaultLimit)) + " s", got());
}

// Success means the touch was sent, not that anything reacted to it. Only Press insists that the
// object can be seen.
int Driver::Tap(const Command& c, engine::GameObject& o) {
  if (c.op == Op::Press) {
    if (const std::string why = WhyNotVisible(E(), o); !why.empty()) return Fail(c, c.name + " visible to press", why);
  }
  // Worked out once, before the first frame, since that frame may move or destroy the object; o is
  // not used after this.
  const engine::Vec2 at = E().camera().WorldToScreen(TouchPoint(o));
  E().input().SetPointer(true, at);
  // Press and release each get a frame of their own, otherwise the game would see only the final
  // state of the pointer.
  Frame();
  E().input().SetPointer(false, at);
  Frame();
  return 0;
}

// delta is in world units, and seconds covers the move alone; the rubbing comes on top of it.
int Driver::Drag(const Command& c, engine::Vec2 delta, double seconds, double rubSeconds, bool release) {
  engine::GameObject* o = E().Find(c.name);
  if (!o) return Fail(c, "an active object " + c.name, "none");
  engine::Engine& e = E();
  const engine::Vec2 start = e.camera().WorldToScreen(TouchPoint(*o));
  // Pixels per world unit. At 0.01 units per pixel this is 100, so a delta of (1, 2) becomes a
  // move of (100, -200): screen y runs downwards.
  const float unit = 1.0f / e.camera().UnitsPerPixel();
  const engine::Vec2 move{delta.x * unit, -delta.y * unit};
  e.input().SetPointer(true, start);
  Frame();
  // At least one step, so `over 0` still reaches the end, in a single frame, and the division
  // below never has a zero divisor.
  const long n = std::max(1L, FramesFor(seconds));
  for (long i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    // Measured from start each time instead of added up, so the last step, with t = 1, lands on
    // the end without accumulated error.
    E().input().SetPointer(true, start + move * t);
    Frame();
  }
  const engine::Vec2 end = start + move;
  const long rub = FramesFor(rubSeconds);
  const float radius = 0.25f * unit;
  for (long i = 1; i <= rub; ++i) {
    // Small circles, 2.5 a second, around the target.
    const float a = static_cast<float>(i) * kFrame * 2.5f * 2 * std::numbers::pi_v<float>;
    // The circle passes through end at angle 0, so rubbing starts without a jump. One turn takes
    // 24 frames and strays at most two radii, half a world unit, from end.
    E().input().SetPointer(true, end + engine::Vec2{std::sin(a) * radius, (1 - std::cos(a)) * radius});
    Frame();
  }
  if (release) {
    // Released at end, wherever the rubbing stopped: after 1 s, or 2.5 turns, the pointer is on
    // the far side of the circle.
    E().input().SetPointer(false, end);
    Frame();
  }
  return 0;
}

// Every ad command and ad check: the sandbox ad network is steered from here alone.
int Driver::Ads(const Command& c) {
  switch (c.op) {
    case Op::AdsFill: ApplyAdsSetting(*options_.sandbox, "fill", c.name); return 0;
    case Op::AdsNext: ApplyAdsSetting(*options_.sandbox, "next", c.name); return 0;
    case Op::AdsAll: ApplyAdsSetting(*options_.sandbox, "all", c.name); return 0;
    case Op::ExpectAd: {
      // The parser admits just the words ShowingAd can return, so plain string equality is enough.
      const std::string shown = ShowingAd();
      return shown == c.name ? 0 : Fail(c, "ad " + c.name, "ad " + shown);
    }
    case Op::ExpectBanner: {
      const std::string state = BannerState(c.name);
      return state == c.text ? 0 : Fail(c, "banner " + c.name + " " + c.text, "banner " + c.name + " " + state);
    }
    default: return Unsupported(c, "the sandbox ad network");
  }
}

int Driver::Exec(const Command& c) {
  // Handled ahead of the quit test, as is restart: a script may still check a game that has quit,
  // or start it again.
  if (c.expectation) return Check(c);
  if (c.op == Op::Restart) {
    StartRun();
    return 0;
  }
  if (E().QuitRequested()) return GameHasQuit(c);
  engine::Engine& e = E();
  switch (c.op) {
    case Op::Wait: Frames(FramesFor(c.a)); return 0;
    case Op::Frames: Frames(c.count); return 0;
    case Op::UntilScene:
      // The conditions look things up afresh on each test, so objects created, destroyed or
      // switched during the wait are noticed.
      return Until(c, [&] { return E().ActiveScene() == c.name; }, "scene " + c.name, [&] { return "scene " + E().ActiveScene(); });
    case Op::UntilActive:
      return Until(c, [&] { return E().Find(c.name) != nullptr; }, "an active object " + c.name, [] { return std::string("none"); });
    case Op::UntilInactive:
      return Until(c, [&] { return E().Find(c.name) == nullptr; }, "no active object " + c.name, [] { return std::string("one still active"); });
    case Op::UntilPref:
      return Until(c, [&] { return Compare(E().prefs().GetInt(c.name), c.compare, c.a); },
                   "pref " + c.name + " " + c.compare + " " + Num(c.a), [&] { return std::to_string(E().prefs().GetInt(c.name)); });
    case Op::UntilInteractable:
    case Op::UntilNotInteractable: {
      // The button's state as a failure reports it; the wanted one ends the wait.
      const std::string want = c.op == Op::UntilInteractable ? "interactable" : "not interactable";
      // Serves as both the condition and the failure text. A missing object or button matches
      // neither wanted state, so `until notinteractable` waits for a button that exists and is
      // disabled.
      auto state = [&]() -> std::string {
        const engine::GameObject* o = E().Find(c.name);
        const auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        if (!b) return o ? "no button" : "no active object";
        return b->interactable ? "interactable" : "not interactable";
      };
      return Until(c, [&] { return state() == want; }, c.name + " " + want, state);
    }
    case Op::Tap:
    case Op::Press: {
      engine::GameObject* o = e.Find(c.name);
      if (!o && c.op == Op::Press) o = e.FindAny(c.name);  // there, but switched off: say so
      if (!o) return Fail(c, "an active object " + c.name, "none");
      return Tap(c, *o);
    }
    case Op::DragTo:
    case Op::Rub: {
      engine::GameObject* o = e.Find(c.name);
      engine::GameObject* t = e.Find(c.target);
      if (!o) return Fail(c, "an active object " + c.name, "none");
      if (!t) return Fail(c, "an active object " + c.target, "none");
      // Fixed at the start of the drag: a target that moves meanwhile is not followed.
      const engine::Vec2 delta = (TouchPoint(*t) - TouchPoint(*o)).xy();
      // For drags, limit is the `over` duration, not a timeout. A rub takes half a second to get
      // there and then circles for c.a seconds.
      return c.op == Op::Rub ? Drag(c, delta, 0.5, c.a, true) : Drag(c, delta, c.limit.value_or(0.5), 0, true);
    }
    case Op::DragBy:
      return Drag(c, {static_cast<float>(c.a), static_cast<float>(c.b)}, c.limit.value_or(0.5), 0, true);
    case Op::Type: {
      std::string piece;
      for (size_t i = 0; i < c.text.size(); ++i) {
        piece.push_back(c.text[i]);
        // Sends whole UTF-8 characters, one per frame. Bytes of the form 10xxxxxx continue a
        // character: for C3 A9, the first byte waits because A9 & 0xC0 is 0x80, then both go out
        // together.
        const bool complete = i + 1 == c.text.size() || (static_cast<unsigned char>(c.text[i + 1]) & 0xC0) != 0x80;
        if (!complete) continue;
        E().input().TypeText(piece);
        piece.clear();
        Frame();
      }
      return 0;
    }
    case Op::Key: e.input().PressKey(c.name); Frame(); return 0;
    // The parser has already held the value to 32 bits, so the cast loses nothing.
    case Op::SetPrefInt: e.prefs().SetInt(c.name, static_cast<int>(c.count)); return 0;
    case Op::SetPrefText: e.prefs().SetString(c.name, c.text); return 0;
    case Op::UnsetPref: e.prefs().DeleteKey(c.name); return 0;
    case Op::Mark: mark_ = realTime_; return 0;
    case Op::Network: {
      // Forced from now on, across a restart too, as a phone keeps its connection.
      const bool online = c.name == "online";
      if (options_.network) options_.network->Force(online);
      e.SetOnline(online);
      return 0;
    }
    case Op::Clock:
      if (e.clock().MoveHours(c.a)) return 0;
      return CannotRun(c, fmt::format("the device's clock stays within {}-{}", engine::kClockFirstYear,
                                      engine::kClockLastYear), 2);
    case Op::AdsFill:
    case Op::AdsNext:
    case Op::AdsAll: return Ads(c);
    case Op::Screenshot: {
      if (!screenshot_) return Unsupported(c, "rendering");
      std::string error;
      // Relative paths are taken from the data folder, like expect file.
      const std::string path = (std::filesystem::path(options_.dataDir) / c.text).string();
      if (!screenshot_(e, path, error)) return Fail(c, "a screenshot in " + path, error);
      return 0;
    }
    default: return Fail(c, "a known command", "an unknown one");
  }
}

}  // namespace app::scenario
