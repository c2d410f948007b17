// The scenario driver's checks: what an `expect` line compares.
#include <fnmatch.h>

#include <charconv>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "app/scenario/driver.h"
#include "app/scenario/visibility.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/bg_sound_controller.h"

namespace app::scenario {

namespace {
std::string Num(double v) { return fmt::format("{:.4g}", v); }

// The colour of the object's sprite or image.
const engine::Color* ColorOf(const engine::GameObject& o) {
  if (const auto* sr = o.GetComponent<engine::SpriteRenderer>()) return &sr->color;
  if (const auto* img = o.GetComponent<engine::Image>()) return &img->color;
  return nullptr;
}

// A counter's text as a number ("402", "-3", "1.5"); empty when it is not one.
std::optional<double> AsNumber(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const size_t last = text.find_last_not_of(" \t");
  const char* b = text.data() + first;
  const char* e = text.data() + last + 1;
  if (*b == '+') ++b;
  double v = 0;
  const auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string Shown(const engine::PrefValue& v) {
  if (const int* n = std::get_if<int>(&v)) return std::to_string(*n);
  return std::get<std::string>(v);
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }
}  // namespace

int Driver::Check(const Command& c) {
  engine::Engine& e = E();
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
      if (!e.prefs().HasKey(c.name)) return Fail(c, "pref " + c.name + " = " + Quote(c.text), "absent");
      const std::string v = e.prefs().GetString(c.name);
      return v == c.text ? 0 : Fail(c, "pref " + c.name + " = " + Quote(c.text), Quote(v));
    }
    case Op::ExpectPrefAbsent:
      return e.prefs().HasKey(c.name) ? Fail(c, "pref " + c.name + " absent", "present") : 0;
    case Op::ExpectLog:
    case Op::ExpectNoLog:
    case Op::ExpectLogs: return CheckLogs(c);
    case Op::ExpectSound:
    case Op::ExpectNoSound:
    case Op::ExpectSounds: return CheckSounds(c);
    case Op::ExpectMusic: return CheckMusic(c);
    case Op::ExpectElapsed: {
      const double v = e.time().realtime;
      return Compare(v, c.compare, c.a, 1e-6) ? 0 : Fail(c, "elapsed " + c.compare + " " + Num(c.a) + " s", Num(v) + " s");
    }
    case Op::ExpectSince: {
      const double v = realTime_ - mark_;
      return Compare(v, c.compare, c.a, 1e-6) ? 0 : Fail(c, "since the mark " + c.compare + " " + Num(c.a) + " s", Num(v) + " s");
    }
    case Op::ExpectTimescale: {
      const double v = e.time().timeScale;
      return std::fabs(v - c.a) <= 1e-6 ? 0 : Fail(c, "time scale " + Num(c.a), Num(v));
    }
    case Op::ExpectAd:
    case Op::ExpectBanner: return Ads(c);
    case Op::ExpectQuit: return e.QuitRequested() ? 0 : Fail(c, "the game to have asked to quit", "it still running");
    case Op::ExpectVisible:
    case Op::ExpectCovered: {
      engine::GameObject* o = e.Find(c.name);
      if (!o) o = e.FindAny(c.name);  // there, but switched off
      if (!o) return Fail(c, "an object " + c.name, "none");  // a misspelt name covers nothing
      const std::string why = WhyNotVisible(e, *o);
      if (c.op == Op::ExpectVisible) return why.empty() ? 0 : Fail(c, c.name + " visible", why);
      return why.empty() ? Fail(c, c.name + " covered or not visible", "it visible") : 0;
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
    default: {
      engine::GameObject* o = e.Find(c.name);
      if (!o) return Fail(c, "an active object " + c.name, "none");
      return CheckObject(c, *o);
    }
  }
}

int Driver::CheckObject(const Command& c, engine::GameObject& o) {
  switch (c.op) {
    case Op::ExpectText:
    case Op::ExpectTextPref:
    case Op::ExpectNumber: {
      const auto* t = o.GetComponentInChildren<engine::Text>();
      if (!t) return Fail(c, c.name + " with a text", "no text component");
      if (c.op == Op::ExpectText) return t->text == c.text ? 0 : Fail(c, "text " + Quote(c.text), Quote(t->text));
      if (c.op == Op::ExpectNumber) {
        const std::optional<double> v = AsNumber(t->text);
        const std::string want = "a number " + c.compare + " " + Num(c.a);
        if (!v) return Fail(c, want, Quote(t->text) + ", not a number");
        return Compare(*v, c.compare, c.a, 1e-9) ? 0 : Fail(c, want, Num(*v));
      }
      const std::optional<engine::PrefValue> stored = E().prefs().Value(c.target);
      if (!stored) return Fail(c, "text = pref " + c.target, "pref " + c.target + " absent");
      const std::string want = Shown(*stored);
      return t->text == want ? 0 : Fail(c, "text " + Quote(want) + " (pref " + c.target + ")", Quote(t->text));
    }
    case Op::ExpectSprite: {
      std::string shown;
      if (const auto* sr = o.GetComponent<engine::SpriteRenderer>()) shown = sr->sprite;
      else if (const auto* img = o.GetComponent<engine::Image>()) shown = img->sprite;
      else return Fail(c, c.name + " with a sprite or image", "none");
      return shown == c.text ? 0 : Fail(c, "sprite " + Quote(c.text), Quote(shown));
    }
    case Op::ExpectFill: {
      const auto* img = o.GetComponent<engine::Image>();
      if (!img) return Fail(c, c.name + " with an image", "none");
      const double v = img->FillAmount();
      return Compare(v, c.compare, c.a, 0.001) ? 0 : Fail(c, "fill " + c.compare + " " + Num(c.a), Num(v));
    }
    case Op::ExpectAlpha:
    case Op::ExpectTint: {
      const engine::Color* color = ColorOf(o);
      if (!color) return Fail(c, c.name + " with a sprite or image", "none");
      if (c.op == Op::ExpectAlpha)
        return Compare(color->a, c.compare, c.a, 0.001) ? 0 : Fail(c, "alpha " + c.compare + " " + Num(c.a), Num(color->a));
      const double tol = c.limit.value_or(0.02);
      const bool ok = std::fabs(color->r - c.a) <= tol && std::fabs(color->g - c.b) <= tol && std::fabs(color->b - c.c) <= tol;
      return ok ? 0
                : Fail(c, fmt::format("tint ({}, {}, {})", Num(c.a), Num(c.b), Num(c.c)),
                       fmt::format("({}, {}, {})", Num(color->r), Num(color->g), Num(color->b)));
    }
    case Op::ExpectPosition:
    case Op::ExpectAnchored: {
      engine::Vec2 p = o.transform.Position().xy();
      if (c.op == Op::ExpectAnchored) {
        const auto* rt = o.GetComponent<engine::RectTransform>();
        if (!rt) return Fail(c, c.name + " on a canvas", "no rect transform");
        p = rt->AnchoredPosition();
      }
      const double tol = c.limit.value_or(0.01);
      const bool ok = std::fabs(p.x - c.a) <= tol && std::fabs(p.y - c.b) <= tol;
      const char* what = c.op == Op::ExpectAnchored ? "anchored position" : "position";
      return ok ? 0 : Fail(c, fmt::format("{} ({}, {})", what, Num(c.a), Num(c.b)), fmt::format("({}, {})", Num(p.x), Num(p.y)));
    }
    case Op::ExpectScale: {
      const double v = o.transform.localScale.x;
      return std::fabs(v - c.a) <= c.limit.value_or(0.01) ? 0 : Fail(c, "scale " + Num(c.a), Num(v));
    }
    case Op::ExpectInteractable:
    case Op::ExpectNotInteractable: {
      const auto* b = o.GetComponent<engine::Button>();
      if (!b) return Fail(c, c.name + " with a button", "none");
      const bool want = c.op == Op::ExpectInteractable;
      return b->interactable == want ? 0 : Fail(c, want ? "interactable" : "not interactable", want ? "not interactable" : "interactable");
    }
    default: return Fail(c, "a known check", "an unknown one");
  }
}

// log, nolog and logs look at the lines since the previous one of them.
int Driver::CheckLogs(const Command& c) {
  const auto lines = E().log().Lines();
  long found = 0;
  for (size_t i = logMark_; i < lines.size(); ++i) found += lines[i].find(c.text) != std::string::npos;
  logMark_ = lines.size();
  const std::string what = "log lines with " + Quote(c.text);
  if (c.op == Op::ExpectLog) return found > 0 ? 0 : Fail(c, "a log line with " + Quote(c.text), "none");
  if (c.op == Op::ExpectNoLog) return found == 0 ? 0 : Fail(c, "no log line with " + Quote(c.text), "one");
  return Compare(static_cast<double>(found), c.compare, static_cast<double>(c.count))
             ? 0
             : Fail(c, fmt::format("{} {} {}", what, c.compare, c.count), std::to_string(found));
}

// sound counts every start; nosound and sounds only the ones a player could hear.
int Driver::CheckSounds(const Command& c) {
  const engine::Engine& e = E();
  const auto& sounds = e.SoundsStarted();
  long started = 0, audible = 0;
  for (size_t i = soundMark_; i < sounds.size(); ++i) {
    if (sounds[i] != c.name) continue;
    ++started;
    audible += e.StartedAudibly(i);
  }
  soundMark_ = sounds.size();
  if (c.op == Op::ExpectSound) return started > 0 ? 0 : Fail(c, "sound " + c.name, "none");
  if (c.op == Op::ExpectNoSound)
    return audible == 0 ? 0 : Fail(c, "no audible sound " + c.name, fmt::format("{} audible starts", audible));
  return Compare(static_cast<double>(audible), c.compare, static_cast<double>(c.count))
             ? 0
             : Fail(c, fmt::format("audible starts of {} {} {}", c.name, c.compare, c.count), std::to_string(audible));
}

int Driver::CheckMusic(const Command& c) {
  const engine::GameObject* holder = E().FindWithTag(shell::kMusicTag);
  const auto* source = holder ? holder->GetComponent<engine::AudioSource>() : nullptr;
  std::string state = "playing";
  if (!source) state = "silent (no music holder)";
  else if (!source->IsPlaying()) state = "silent (not playing)";
  else if (source->Mute()) state = "silent (muted)";
  else if (source->EffectiveVolume() <= 0) state = "silent (volume 0)";
  const bool playing = state == "playing";
  if (c.name == "playing") return playing ? 0 : Fail(c, "music playing", state);
  return playing ? Fail(c, "music silent", "it playing") : 0;
}

}  // namespace app::scenario
