// HUD pieces: step circles and sub-step pips, ticks, progress bar, coins, lock badges,
// item button frames and score stars.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/ui/hud.h"
#include "art/ui/icons.h"
#include "art/ui/parts.h"
#include "art/ui/shapes.h"

namespace art {

using namespace palette;

void PaintTickBadge(cairo_t* cr, double cx, double cy, double r, double drop, double lift,
                    double tick) {
  CandyDisc(cr, cx, cy, r, kTeal, false, drop);
  ShadowedWhite(cr, Tint(kTeal, -0.35), lift,
                [&](uint32_t rgb) { PaintIcon(cr, Icon::kTick, cx, cy, tick, rgb); });
}

void PaintCoin(cairo_t* cr, double cx, double cy, double r) {
  CirclePath(cr, cx, cy + r * 0.1, r);
  FillOutlined(cr, kGoldShade);
  cairo_new_path(cr);
  CirclePath(cr, cx, cy, r);
  FillShaded(cr, kSunshine, kGoldShade, r * 0.12, r * 0.12);
  CirclePath(cr, cx, cy, r * 0.72);
  Stroke(cr, kGoldShade, std::max(1.5, r * 0.08));
  StarPath(cr, cx, cy + r * 0.03, r * 0.44, r * 0.2, 5);
  Fill(cr, kGoldShade);
  StarPath(cr, cx - r * 0.04, cy - r * 0.02, r * 0.44, r * 0.2, 5);
  Fill(cr, Tint(kSunshine, 0.55));
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r * 0.86, M_PI * 1.08, M_PI * 1.42);
  Stroke(cr, kWhite, std::max(1.5, r * 0.1), 0.9);
}

namespace {

constexpr double kStep = 120;

enum class StepState { kTodo, kActive, kDone };

void StepCircle(cairo_t* cr, int number, StepState state) {
  const double c = kStep / 2 + kEdgePad;
  const double r = kStep / 2 - 6;
  switch (state) {
    case StepState::kTodo:
      CirclePath(cr, c, c + 4, r);
      FillOutlined(cr, Tint(kLavender, -0.12));
      cairo_new_path(cr);
      CirclePath(cr, c, c, r);
      FillShaded(cr, kCream, kLavender, 0, 6);
      Label(cr, std::to_string(number), c, c, 60, Tint(kLavender, -0.35));
      return;
    case StepState::kActive:
      Glow(cr, c, c + 2, kStep / 2 + 2, kWhite, 0.9);
      CandyDisc(cr, c, c - 2, r - 4, kCandyPink, false, 6);
      Label(cr, std::to_string(number), c, c - 2, 62, kWhite, Tint(kCandyPink, -0.35), 2.5);
      return;
    case StepState::kDone:
      CandyDisc(cr, c, c - 2, r - 4, kTeal, false, 6);
      ShadowedWhite(cr, Tint(kTeal, -0.35), 3,
                    [&](uint32_t rgb) { PaintIcon(cr, Icon::kTick, c, c - 2, 64, rgb); });
      return;
  }
}

constexpr double kPip = 40;

void SubStep(cairo_t* cr, StepState state) {
  const double c = kPip / 2;
  const double r = kPip / 2 - 4;
  const uint32_t fill = state == StepState::kTodo     ? kCream
                        : state == StepState::kActive ? kCandyPink
                                                      : kTeal;
  CirclePath(cr, c, c, r);
  FillShaded(cr, fill, Tint(fill, -0.2), 0, 4);
  CirclePath(cr, c - r * 0.3, c - r * 0.35, r * 0.25);
  Fill(cr, kWhite, 0.8);
}

constexpr double kTick = 96;

void TickBadge(cairo_t* cr) {
  const double c = kTick / 2;
  PaintTickBadge(cr, c, c - 3, c - 7, 5, 3, 54);
}

void TickPlain(cairo_t* cr) {
  const double c = kTick / 2;
  cairo_move_to(cr, c - 28, c + 2);
  cairo_line_to(cr, c - 8, c + 22);
  cairo_line_to(cr, c + 30, c - 22);
  Stroke(cr, kPlum, 26);
  cairo_move_to(cr, c - 28, c + 2);
  cairo_line_to(cr, c - 8, c + 22);
  cairo_line_to(cr, c + 30, c - 22);
  Stroke(cr, kWhite, 18);
}

constexpr engine::Vec2 kBarFrame{600, 68};
constexpr engine::Vec2 kBarFill{584, 52};

void BarFrame(cairo_t* cr) {
  const double p = 3;
  RoundedRectPath(cr, p, p, kBarFrame.x - 2 * p, kBarFrame.y - 2 * p, (kBarFrame.y - 2 * p) / 2);
  FillShaded(cr, Tint(kLavender, -0.1), Tint(kLavender, 0.35), 0, -8);
}

void BarFill(cairo_t* cr) {
  const double p = 2;
  const double h = kBarFill.y - 2 * p;
  RoundedRectPath(cr, p, p, kBarFill.x - 2 * p, h, h / 2);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Fill(cr, Tint(kCandyPink, -0.15));
  RoundedRectPath(cr, p, p, kBarFill.x - 2 * p, h - 8, (h - 8) / 2);
  Fill(cr, kCandyPink);
  CapsulePath(cr, p + 14, p + 11, kBarFill.x - p - 14, p + 11, 5);
  Fill(cr, Tint(kCandyPink, 0.5));
  cairo_restore(cr);
  RoundedRectPath(cr, p, p, kBarFill.x - 2 * p, h, h / 2);
  Outline(cr, kOutlineThin);
}

constexpr double kCoin = 96;
constexpr engine::Vec2 kCounter{320, 96};

void CoinCounter(cairo_t* cr) {
  const double p = 4;
  const double h = kCounter.y - 2 * p;
  RoundedRectPath(cr, p, p + 4, kCounter.x - 2 * p, h - 4, (h - 4) / 2);
  FillShaded(cr, kCream, kPeach, 0, 6);
  RoundedRectPath(cr, p + 40, p + 12, kCounter.x - 2 * p - 80, 8, 4);
  Fill(cr, kWhite, 0.9);
}

constexpr double kLock = 88;

void LockBadge(cairo_t* cr, uint32_t color, Icon icon, double side) {
  const double p = 4;
  RoundedRectPath(cr, p, p + 5, side - 2 * p, side - 2 * p - 5, side * 0.27);
  FillOutlined(cr, Tint(color, -0.3));
  cairo_new_path(cr);
  RoundedRectPath(cr, p, p, side - 2 * p, side - 2 * p - 5, side * 0.27);
  FillShaded(cr, color, Tint(color, 0.3), 0, -6);
  ShadowedWhite(cr, Tint(color, -0.38), 3,
                [&](uint32_t rgb) { PaintIcon(cr, icon, side / 2, side / 2 - 3, side * 0.57, rgb); });
}

void AdLock(cairo_t* cr) { LockBadge(cr, kViolet, Icon::kVideo, kLock); }

constexpr double kOfflineBadge = 180;
void OfflineBadge(cairo_t* cr) { LockBadge(cr, kCoral, Icon::kOffline, kOfflineBadge); }

void CoinLock(cairo_t* cr) {
  LockBadge(cr, kCoral, Icon::kLock, kLock - 12);
  PaintCoin(cr, kLock - 22, kLock - 22, 18);
}

constexpr double kItem = 200;

void ItemFrame(cairo_t* cr, bool selected) {
  const double p = selected ? 8 : 5;
  const double s = kItem - 2 * p;
  const double drop = 6;
  if (selected) {
    RoundedRectPath(cr, 2, 2, kItem - 4, kItem - 4, 44);
    Fill(cr, kSunshine, 0.55);
  }
  RoundedRectPath(cr, p, p + drop, s, s - drop, 36);
  FillOutlined(cr, selected ? Tint(kCandyPink, -0.25) : Tint(kLavender, -0.15));
  cairo_new_path(cr);
  RoundedRectPath(cr, p, p, s, s - drop, 36);
  Fill(cr, selected ? kBlushPink : kWhite);
  RoundedRectPath(cr, p + 12, p + 12, s - 24, s - drop - 24, 26);
  Fill(cr, selected ? Tint(kBlushPink, 0.5) : kCream);
  RoundedRectPath(cr, p, p, s, s - drop, 36);
  if (selected) {
    Stroke(cr, kCandyPink, 12);
    RoundedRectPath(cr, p - 6, p - 6, s + 12, s - drop + 12, 42);
  }
  Outline(cr);
  if (selected) {
    StarPath(cr, kItem - 30, 32, 18, 6, 4);
    FillOutlined(cr, kWhite, kOutlineThin);
    cairo_new_path(cr);
  }
}

constexpr double kStar = 140;

void ScoreStar(cairo_t* cr, bool lit) {
  const double c = kStar / 2;
  StarPath(cr, c, c + 6, 60, 30, 5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  FillOutlined(cr, lit ? kGoldShade : Tint(kLavender, -0.3), 4);
  cairo_new_path(cr);
  StarPath(cr, c, c, 60, 30, 5);
  FillShaded(cr, lit ? kSunshine : kLavender, lit ? kGoldShade : Tint(kLavender, -0.15), 0, 6, 4);
  if (!lit) return;
  StarPath(cr, c - 4, c - 4, 34, 16, 5);
  Fill(cr, Tint(kSunshine, 0.45));
  CapsulePath(cr, c - 22, c - 14, c - 12, c - 30, 4);
  Fill(cr, kWhite, 0.85);
}

engine::Vec2 Square(double side) {
  return {static_cast<float>(side), static_cast<float>(side)};
}

}  // namespace

void RegisterHud(engine::SpriteCatalogue& c) {
  const std::string f = "ui.hud";
  const engine::Vec2 step = Square(kStep + 2 * kEdgePad);
  for (int n = 1; n <= 4; ++n) {
    const std::string base = "ui.step." + std::to_string(n);
    c.Add(MakeSprite(base, f, step, [n](cairo_t* cr) { StepCircle(cr, n, StepState::kTodo); }));
    c.Add(MakeSprite(base + ".active", f, step,
                     [n](cairo_t* cr) { StepCircle(cr, n, StepState::kActive); }));
    c.Add(MakeSprite(base + ".done", f, step,
                     [n](cairo_t* cr) { StepCircle(cr, n, StepState::kDone); }));
  }
  c.Add(MakeSprite("ui.substep", f, Square(kPip), [](cairo_t* cr) { SubStep(cr, StepState::kTodo); }));
  c.Add(MakeSprite("ui.substep.active", f, Square(kPip),
                   [](cairo_t* cr) { SubStep(cr, StepState::kActive); }));
  c.Add(MakeSprite("ui.substep.done", f, Square(kPip),
                   [](cairo_t* cr) { SubStep(cr, StepState::kDone); }));
  c.Add(MakeSprite("ui.tick", f, Square(kTick), TickBadge));
  c.Add(MakeSprite("ui.tick.plain", f, Square(kTick), TickPlain));
    // Bars and the counter stretch sideways; their rounded ends keep their shape.
  c.Add(MakeSprite("ui.progress.frame", f, kBarFrame, BarFrame, {0.5f, 0.5f}, {34, 34, 33, 33}));
  c.Add(MakeSprite("ui.progress.fill", f, kBarFill, BarFill, {0.0f, 0.5f}, {26, 26, 25, 25}));
  c.Add(MakeSprite("ui.coin", f, Square(kCoin),
                   [](cairo_t* cr) { PaintCoin(cr, kCoin / 2, kCoin / 2 - 3, kCoin / 2 - 8); }));
  c.Add(MakeSprite("ui.coin.counter", f, kCounter, CoinCounter, {0.5f, 0.5f}, {48, 48, 49, 45}));
  c.Add(MakeSprite("ui.lock.ad", f, Square(kLock), AdLock));
  c.Add(MakeSprite("ui.lock.coin", f, Square(kLock), CoinLock));
  c.Add(MakeSprite("ui.offline", f, Square(kOfflineBadge), OfflineBadge));
  c.Add(MakeSprite("ui.item.frame", f, Square(kItem), [](cairo_t* cr) { ItemFrame(cr, false); },
                   {0.5f, 0.5f}, {56, 56, 56, 56}));
  c.Add(MakeSprite("ui.item.frame.selected", f, Square(kItem),
                   [](cairo_t* cr) { ItemFrame(cr, true); }, {0.5f, 0.5f}, {56, 56, 56, 56}));
  c.Add(MakeSprite("ui.star", f, Square(kStar), [](cairo_t* cr) { ScoreStar(cr, true); }));
  c.Add(MakeSprite("ui.star.empty", f, Square(kStar), [](cairo_t* cr) { ScoreStar(cr, false); }));
}

}  // namespace art
