#include "app/scenario/driver.h"

#include <fnmatch.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <numbers>

#include <fmt/format.h>

#include "app/scenario/sandbox_ads.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace app::scenario {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kDefaultLimit = 30;

long FramesFor(double seconds) { return std::max(0L, std::lround(seconds / kFrame)); }

// Where a finger would touch an object: the centre of its rect, collider or sprite.
engine::Vec3 TouchPoint(engine::GameObject& o) {
  if (auto* rt = o.GetComponent<engine::RectTransform>()) return rt->WorldCenter();
  if (auto* col = o.GetComponent<engine::BoxCollider>()) {
    const engine::Vec2 c = col->WorldBox().Center();
    return {c.x, c.y, 0};
  }
  if (auto* sr = o.GetComponent<engine::SpriteRenderer>()) {
    if (const auto* def = o.engine().sprites().Find(sr->sprite)) {
      return o.transform.TransformPoint(def->CenterFromPivot(def->size * (1 / engine::kPixelsPerUnit)));
    }
  }
  return o.transform.Position();
}

std::string Num(double v) { return fmt::format("{:.4g}", v); }
}  // namespace

Driver::Driver(std::string file, std::vector<Command> commands, RunOptions options, bool trace, ScreenshotFn screenshot)
    : file_(std::move(file)), commands_(std::move(commands)), options_(std::move(options)), trace_(trace),
      screenshot_(std::move(screenshot)) {}

Driver::~Driver() = default;

void Driver::StartRun() {
  run_.reset();  // one run at a time: the old one ends before the new one starts
  run_ = std::make_unique<GameRun>(options_);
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
    if (trace_) std::cerr << file_ << ":" << c.line << ": " << c.source << "\n";
    const int status = Exec(c);
    if (status != 0) return status;
  }
  return 0;
}

void Driver::Frame() { E().Frame(kFrame); }

void Driver::Frames(long n) {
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

int Driver::Until(const Command& c, const std::function<bool()>& done, const std::string& expected,
                  const std::function<std::string()>& got) {
  const long limit = FramesFor(c.limit.value_or(kDefaultLimit));
  for (long i = 0; i <= limit; ++i) {
    if (done()) return 0;
    if (i < limit) Frame();
  }
  return Fail(c, expected + " within " + Num(c.limit.value_or(kDefaultLimit)) + " s", got());
}

int Driver::Drag(const Command& c, engine::Vec2 delta, double seconds, double rubSeconds, bool release) {
  engine::GameObject* o = E().Find(c.name);
  if (!o) return Fail(c, "an active object " + c.name, "none");
  engine::Engine& e = E();
  const engine::Vec2 start = e.camera().WorldToScreen(TouchPoint(*o));
  const float unit = 1.0f / e.camera().UnitsPerPixel();
  const engine::Vec2 move{delta.x * unit, -delta.y * unit};
  e.input().SetPointer(true, start);
  Frame();
  const long n = std::max(1L, FramesFor(seconds));
  for (long i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    E().input().SetPointer(true, start + move * t);
    Frame();
  }
  const engine::Vec2 end = start + move;
  const long rub = FramesFor(rubSeconds);
  const float radius = 0.25f * unit;
  for (long i = 1; i <= rub; ++i) {
    // Small circles, 2.5 a second, around the target.
    const float a = static_cast<float>(i) * kFrame * 2.5f * 2 * std::numbers::pi_v<float>;
    E().input().SetPointer(true, end + engine::Vec2{std::sin(a) * radius, (1 - std::cos(a)) * radius});
    Frame();
  }
  if (release) {
    E().input().SetPointer(false, end);
    Frame();
  }
  return 0;
}

int Driver::Exec(const Command& c) {
  engine::Engine& e = E();
  switch (c.op) {
    case Op::Wait: Frames(FramesFor(c.a)); return 0;
    case Op::Frames: Frames(c.count); return 0;
    case Op::UntilScene:
      return Until(c, [&] { return E().ActiveScene() == c.name; }, "scene " + c.name, [&] { return "scene " + E().ActiveScene(); });
    case Op::UntilActive:
      return Until(c, [&] { return E().Find(c.name) != nullptr; }, "an active object " + c.name, [] { return std::string("none"); });
    case Op::UntilInactive:
      return Until(c, [&] { return E().Find(c.name) == nullptr; }, "no active object " + c.name, [] { return std::string("one still active"); });
    case Op::UntilPref:
      return Until(c, [&] { return Compare(E().prefs().GetInt(c.name), c.compare, c.a); },
                   "pref " + c.name + " " + c.compare + " " + Num(c.a), [&] { return std::to_string(E().prefs().GetInt(c.name)); });
    case Op::Tap: {
      engine::GameObject* o = e.Find(c.name);
      if (!o) return Fail(c, "an active object " + c.name, "none");
      const engine::Vec2 at = e.camera().WorldToScreen(TouchPoint(*o));
      e.input().SetPointer(true, at);
      Frame();
      E().input().SetPointer(false, at);
      Frame();
      return 0;
    }
    case Op::DragTo: {
      engine::GameObject* o = e.Find(c.name);
      engine::GameObject* t = e.Find(c.target);
      if (!o) return Fail(c, "an active object " + c.name, "none");
      if (!t) return Fail(c, "an active object " + c.target, "none");
      return Drag(c, (TouchPoint(*t) - TouchPoint(*o)).xy(), c.limit.value_or(0.5), 0, true);
    }
    case Op::DragBy:
      return Drag(c, {static_cast<float>(c.a), static_cast<float>(c.b)}, c.limit.value_or(0.5), 0, true);
    case Op::Rub: {
      engine::GameObject* o = e.Find(c.name);
      engine::GameObject* t = e.Find(c.target);
      if (!o) return Fail(c, "an active object " + c.name, "none");
      if (!t) return Fail(c, "an active object " + c.target, "none");
      return Drag(c, (TouchPoint(*t) - TouchPoint(*o)).xy(), 0.5, c.a, true);
    }
    case Op::Type: {
      std::string piece;
      for (size_t i = 0; i < c.text.size(); ++i) {
        piece.push_back(c.text[i]);
        const bool complete = i + 1 == c.text.size() || (static_cast<unsigned char>(c.text[i + 1]) & 0xC0) != 0x80;
        if (!complete) continue;
        E().input().TypeText(piece);
        piece.clear();
        Frame();
      }
      return 0;
    }
    case Op::Key: e.input().PressKey(c.name); Frame(); return 0;
    case Op::SetPrefInt: e.prefs().SetInt(c.name, static_cast<int>(c.count)); return 0;
    case Op::SetPrefText: e.prefs().SetString(c.name, c.text); return 0;
    case Op::Network: e.SetOnline(c.name == "online"); return 0;
    case Op::Clock: e.clock().MoveHours(c.a); return 0;
    case Op::AdsFill: ApplyAdsSetting(*options_.sandbox, "fill", c.name); return 0;
    case Op::AdsNext: ApplyAdsSetting(*options_.sandbox, c.target, c.name); return 0;
    case Op::Restart: StartRun(); return 0;
    case Op::Screenshot: {
      if (!screenshot_) return Unsupported(c, "rendering");
      std::string error;
      // Relative paths are taken from the data folder, like expect file.
      const std::string path = (std::filesystem::path(options_.dataDir) / c.text).string();
      if (!screenshot_(e, path, error)) return Fail(c, "a screenshot in " + path, error);
      return 0;
    }
    default: return Check(c);
  }
}

int Driver::Check(const Command& c) {
  engine::Engine& e = E();
  auto needObject = [&](engine::GameObject*& o) {
    o = e.Find(c.name);
    return o != nullptr;
  };
  engine::GameObject* o = nullptr;
  switch (c.op) {
    case Op::ExpectScene:
      return e.ActiveScene() == c.name ? 0 : Fail(c, "scene " + c.name, "scene " + e.ActiveScene());
    case Op::ExpectActive: return e.Find(c.name) ? 0 : Fail(c, c.name + " active", "none active");
    case Op::ExpectInactive: return e.Find(c.name) ? Fail(c, c.name + " inactive", "it active") : 0;
    case Op::ExpectPrefValue:
    case Op::ExpectPrefCompare: {
      if (!e.prefs().HasKey(c.name)) return Fail(c, "pref " + c.name + " " + c.compare + " " + Num(c.a), "absent");
      const int v = e.prefs().GetInt(c.name);
      return Compare(v, c.compare, c.a) ? 0 : Fail(c, "pref " + c.name + " " + c.compare + " " + Num(c.a), std::to_string(v));
    }
    case Op::ExpectPrefText: {
      if (!e.prefs().HasKey(c.name)) return Fail(c, "pref " + c.name + " = \"" + c.text + "\"", "absent");
      const std::string v = e.prefs().GetString(c.name);
      return v == c.text ? 0 : Fail(c, "pref " + c.name + " = \"" + c.text + "\"", "\"" + v + "\"");
    }
    case Op::ExpectPrefAbsent:
      return e.prefs().HasKey(c.name) ? Fail(c, "pref " + c.name + " absent", "present") : 0;
    case Op::ExpectText: {
      if (!needObject(o)) return Fail(c, "an active object " + c.name, "none");
      const auto* t = o->GetComponentInChildren<engine::Text>();
      if (!t) return Fail(c, c.name + " with a text", "no text component");
      return t->text == c.text ? 0 : Fail(c, "text \"" + c.text + "\"", "\"" + t->text + "\"");
    }
    case Op::ExpectSprite: {
      if (!needObject(o)) return Fail(c, "an active object " + c.name, "none");
      std::string shown;
      if (const auto* sr = o->GetComponent<engine::SpriteRenderer>()) shown = sr->sprite;
      else if (const auto* img = o->GetComponent<engine::Image>()) shown = img->sprite;
      else return Fail(c, c.name + " with a sprite or image", "none");
      return shown == c.text ? 0 : Fail(c, "sprite \"" + c.text + "\"", "\"" + shown + "\"");
    }
    case Op::ExpectLog:
    case Op::ExpectNoLog: {
      const auto lines = e.log().Lines();
      bool found = false;
      for (size_t i = logMark_; i < lines.size() && !found; ++i) found = lines[i].find(c.text) != std::string::npos;
      logMark_ = lines.size();
      if (c.op == Op::ExpectLog) return found ? 0 : Fail(c, "a log line with \"" + c.text + "\"", "none");
      return found ? Fail(c, "no log line with \"" + c.text + "\"", "one") : 0;
    }
    case Op::ExpectSound: {
      const auto& sounds = e.SoundsStarted();
      bool found = false;
      for (size_t i = soundMark_; i < sounds.size() && !found; ++i) found = sounds[i] == c.name;
      soundMark_ = sounds.size();
      return found ? 0 : Fail(c, "sound " + c.name, "none");
    }
    case Op::ExpectAlpha:
    case Op::ExpectFill: {
      if (!needObject(o)) return Fail(c, "an active object " + c.name, "none");
      double v = 0;
      if (c.op == Op::ExpectFill) {
        const auto* img = o->GetComponent<engine::Image>();
        if (!img) return Fail(c, c.name + " with an image", "none");
        v = img->FillAmount();
      } else if (const auto* sr = o->GetComponent<engine::SpriteRenderer>()) {
        v = sr->color.a;
      } else if (const auto* img = o->GetComponent<engine::Image>()) {
        v = img->color.a;
      } else {
        return Fail(c, c.name + " with a sprite or image", "none");
      }
      const std::string what = (c.op == Op::ExpectFill ? "fill " : "alpha ") + c.compare + " " + Num(c.a);
      return Compare(v, c.compare, c.a, 0.001) ? 0 : Fail(c, what, Num(v));
    }
    case Op::ExpectPosition: {
      if (!needObject(o)) return Fail(c, "an active object " + c.name, "none");
      const engine::Vec3 p = o->transform.Position();
      const double tol = c.limit.value_or(0.01);
      const bool ok = std::fabs(p.x - c.a) <= tol && std::fabs(p.y - c.b) <= tol;
      return ok ? 0 : Fail(c, "position (" + Num(c.a) + ", " + Num(c.b) + ")", "(" + Num(p.x) + ", " + Num(p.y) + ")");
    }
    case Op::ExpectScale: {
      if (!needObject(o)) return Fail(c, "an active object " + c.name, "none");
      const double v = o->transform.localScale.x;
      return std::fabs(v - c.a) <= c.limit.value_or(0.01) ? 0 : Fail(c, "scale " + Num(c.a), Num(v));
    }
    case Op::ExpectInteractable:
    case Op::ExpectNotInteractable: {
      if (!needObject(o)) return Fail(c, "an active object " + c.name, "none");
      const auto* b = o->GetComponent<engine::Button>();
      if (!b) return Fail(c, c.name + " with a button", "none");
      const bool want = c.op == Op::ExpectInteractable;
      return b->interactable == want ? 0 : Fail(c, want ? "interactable" : "not interactable", want ? "not interactable" : "interactable");
    }
    case Op::ExpectElapsed: {
      const double v = e.time().realtime;
      return Compare(v, c.compare, c.a, 1e-6) ? 0 : Fail(c, "elapsed " + c.compare + " " + Num(c.a) + " s", Num(v) + " s");
    }
    case Op::ExpectTimescale: {
      const double v = e.time().timeScale;
      return std::fabs(v - c.a) <= 1e-6 ? 0 : Fail(c, "time scale " + Num(c.a), Num(v));
    }
    case Op::ExpectAd: {
      const std::string shown = ShowingAd();
      return shown == c.name ? 0 : Fail(c, "ad " + c.name, "ad " + shown);
    }
    case Op::ExpectBanner: {
      const std::string state = BannerState(c.name);
      return state == c.text ? 0 : Fail(c, "banner " + c.name + " " + c.text, "banner " + c.name + " " + state);
    }
    case Op::ExpectFile: {
      namespace fs = std::filesystem;
      std::error_code ec;
      const fs::path root(options_.dataDir);
      for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string rel = fs::relative(it->path(), root, ec).string();
        if (fnmatch(c.text.c_str(), rel.c_str(), FNM_PATHNAME) == 0) return 0;
      }
      return Fail(c, "a file matching " + c.text, "none");
    }
    default: return Fail(c, "a known command", "an unknown one");
  }
}

}  // namespace app::scenario
