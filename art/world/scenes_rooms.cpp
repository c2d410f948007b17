// The game's own rooms: the main menu's backdrop, the salon where makeovers happen and the
// photo studio.
#include <array>
#include <cmath>

#include "art/palette.h"
#include "art/ui/shapes.h"
#include "art/world/scenery.h"
#include "art/world/scenes.h"

namespace art {

using namespace palette;
using namespace tone;

namespace {

void FloatingHearts(cairo_t* cr, uint32_t seed, int count) {
  SceneRng rng(seed);
  constexpr std::array<uint32_t, 4> kColors{kCandyPink, kViolet, kCoral, kTeal};
  for (int i = 0; i < count; ++i) {
    const double x = rng.Range(40, kSceneW - 40), y = rng.Range(200, 1300);
    const double s = rng.Range(30, 60);
    if (x > 280 && x < 800 && y > 500) continue;  // keep the character's space clear
    if (i % 2 == 0) {
      HeartPath(cr, x, y, s);
      Shaded(cr, Tint(kColors[static_cast<size_t>(i) % 4], 0.3), kColors[static_cast<size_t>(i) % 4],
             s * 0.12, s * 0.12, 2.5);
    } else {
      StarPath(cr, x, y, s * 0.5, s * 0.22, 5, rng.Range(-0.4, 0.4));
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      Shaded(cr, Tint(kSunshine, 0.2), kSunshine, s * 0.08, s * 0.08, 2.5);
    }
  }
}

}  // namespace

void MenuBackdrop(cairo_t* cr) {
  GradientRect3(cr, 0, 0, kSceneW, kSceneH, kLavender, kBlushPink, kPeach);
  Sunburst(cr, 540, 900, 20, 2400, 0.13);
  Glow(cr, 540, 900, 700, kWhite, 0.6);
  Twinkles(cr, 5, 24, 60, 1500, 0.85);
  FloatingHearts(cr, 9, 18);
  // A round podium for the character, on a bank of clouds.
  for (int i = 0; i < 9; ++i) CirclePath(cr, -60 + i * 150, 1760 - (i % 2) * 40, 150);
  cairo_rectangle(cr, -20, 1760, kSceneW + 40, 200);
  Merged(cr, kCream);
  EllipsePath(cr, 540, 1660, 400, 100);
  cairo_rectangle(cr, 140, 1560, 800, 100);
  EllipsePath(cr, 540, 1560, 400, 100);
  Merged(cr, Tint(kCandyPink, -0.1));
  EllipsePath(cr, 540, 1560, 400, 100);
  Shaded(cr, Tint(kBlushPink, 0.3), kBlushPink, 0, 14);
  EllipsePath(cr, 540, 1560, 330, 76);
  Stroke(cr, kSunshine, 8);
  Bunting(cr, -20, 60, 1100, 60, 90);
}

// ---- Salon.

namespace {

void VanityMirror(cairo_t* cr, double x, double y, double w, double h) {
  ArchPath(cr, x, y, w, h, 0);
  Shaded(cr, kWhite, Tint(kLavender, 0.2), 0, 16);
  ArchPath(cr, x, y, w, h, 46);
  cairo_path_t* glass = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  GradientRect(cr, x, y, w, h, Tint(kSky, 0.3), Tint(kLavender, 0.4));
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, x + w * (0.2 + i * 0.22), y + h);
    cairo_line_to(cr, x + w * (0.55 + i * 0.22), y);
    cairo_line_to(cr, x + w * (0.65 + i * 0.18), y);
    cairo_line_to(cr, x + w * (0.3 + i * 0.18), y + h);
    cairo_close_path(cr);
  }
  Fill(cr, kWhite, 0.3);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, glass);
  cairo_path_destroy(glass);
  SoftLine(cr);
  // Bulbs around the frame.
  const double r = w / 2 - 23;
  constexpr int kArc = 7;
  for (int i = 0; i <= kArc; ++i) {
    const double a = M_PI + i * M_PI / kArc;
    const double bx = x + w / 2 + std::cos(a) * r, by = y + r + 23 + std::sin(a) * r;
    Glow(cr, bx, by, 40, kLampLight, 0.7);
    CirclePath(cr, bx, by, 15);
    Flat(cr, Blend(kWhite, kSunshine, 0.25), 2.5);
  }
  for (int i = 1; i <= 4; ++i)
    for (double bx : {x + 23, x + w - 23}) {
      const double by = y + r + 23 + i * (h - r - 60) / 4;
      Glow(cr, bx, by, 40, kLampLight, 0.7);
      CirclePath(cr, bx, by, 15);
      Flat(cr, Blend(kWhite, kSunshine, 0.25), 2.5);
    }
}

void Bottle(cairo_t* cr, double x, double base, double w, double h, uint32_t color, bool pump) {
  RoundedRectPath(cr, x - w / 2, base - h, w, h, w * 0.3);
  Shaded(cr, color, Tint(color, -0.15), w * 0.2, 0, 2.5);
  RoundedRectPath(cr, x - w * 0.22, base - h - 22, w * 0.44, 26, 5);
  Flat(cr, kWhite, 2.5);
  if (pump) {
    cairo_move_to(cr, x, base - h - 22);
    cairo_line_to(cr, x, base - h - 44);
    cairo_line_to(cr, x + w * 0.4, base - h - 44);
    Stroke(cr, kPlum, 8, 0.62);
    cairo_move_to(cr, x, base - h - 22);
    cairo_line_to(cr, x, base - h - 44);
    cairo_line_to(cr, x + w * 0.4, base - h - 44);
    Stroke(cr, kWhite, 4);
  }
  RoundedRectPath(cr, x - w * 0.32, base - h * 0.62, w * 0.64, h * 0.3, 6);
  Fill(cr, kWhite, 0.7);
}

void Perfume(cairo_t* cr, double x, double base, double s) {
  cairo_move_to(cr, x - s, base);
  cairo_curve_to(cr, x - s * 1.2, base - s * 0.8, x - s * 0.6, base - s * 1.3, x, base - s * 1.3);
  cairo_curve_to(cr, x + s * 0.6, base - s * 1.3, x + s * 1.2, base - s * 0.8, x + s, base);
  cairo_close_path(cr);
  Shaded(cr, Tint(kViolet, 0.4), kViolet, s * 0.25, 0, 2.5);
  RoundedRectPath(cr, x - s * 0.25, base - s * 1.6, s * 0.5, s * 0.34, 4);
  Flat(cr, kSunshine, 2.5);
  CirclePath(cr, x, base - s * 1.85, s * 0.22);
  Flat(cr, kCandyPink, 2.5);
  CapsulePath(cr, x - s * 0.5, base - s * 0.9, x - s * 0.4, base - s * 0.5, s * 0.08);
  Fill(cr, kWhite, 0.8);
}

void Lipstick(cairo_t* cr, double x, double base, double s, uint32_t color) {
  RoundedRectPath(cr, x - s * 0.3, base - s * 1.0, s * 0.6, s * 1.0, 4);
  Shaded(cr, kSunshine, Tint(kSunshine, -0.2), s * 0.12, 0, 2.5);
  cairo_move_to(cr, x - s * 0.22, base - s * 1.0);
  cairo_line_to(cr, x - s * 0.22, base - s * 1.5);
  cairo_line_to(cr, x + s * 0.22, base - s * 1.75);
  cairo_line_to(cr, x + s * 0.22, base - s * 1.0);
  cairo_close_path(cr);
  Shaded(cr, color, Tint(color, -0.2), s * 0.1, 0, 2.5);
}

void BrushCup(cairo_t* cr, double x, double base) {
  constexpr std::array<uint32_t, 3> kHandles{kViolet, kCandyPink, kTeal};
  for (int i = 0; i < 3; ++i) {
    const double a = -0.3 + i * 0.3;
    const double tx = x + std::sin(a) * 150, ty = base - std::cos(a) * 150;
    cairo_move_to(cr, x + std::sin(a) * 30, base - 40);
    cairo_line_to(cr, tx, ty);
    Stroke(cr, kPlum, 14, 0.62);
    cairo_move_to(cr, x + std::sin(a) * 30, base - 40);
    cairo_line_to(cr, tx, ty);
    Stroke(cr, kHandles[static_cast<size_t>(i)], 9);
    EllipsePath(cr, tx + std::sin(a) * 18, ty - std::cos(a) * 18, 18, 26);
    Flat(cr, i == 1 ? kBlushPink : kCream, 2.5);
  }
  PolygonPath(cr, {x - 50, base - 100, x + 50, base - 100, x + 40, base, x - 40, base});
  Shaded(cr, kMint, Tint(kMint, -0.15), 12, 0);
  HeartPath(cr, x, base - 50, 34);
  Fill(cr, kWhite, 0.8);
}

void Towels(cairo_t* cr, double x, double base) {
  constexpr std::array<uint32_t, 3> kColors{kBlushPink, kMint, kLavender};
  for (int i = 0; i < 3; ++i) {
    RoundedRectPath(cr, x - i * 4, base - 50 - i * 46, 150, 50, 20);
    Shaded(cr, kColors[static_cast<size_t>(i)], Tint(kColors[static_cast<size_t>(i)], -0.15), 0, 10);
  }
}

void WallShelf(cairo_t* cr, double x, double y, double w) {
  RoundedRectPath(cr, x, y, w, 24, 8);
  Shaded(cr, kWhite, Tint(kLavender, 0.2), 0, 8);
}

}  // namespace

void Salon(cairo_t* cr, const SalonLook& look) {
  cairo_rectangle(cr, 0, 0, kSceneW, 1340);
  Fill(cr, Tint(look.wall, 0.25));
  for (double x = 0; x < kSceneW; x += 120) {
    cairo_rectangle(cr, x, 0, 60, 1340);
  }
  Fill(cr, kWhite, 0.18);
  SceneRng rng(17);
  for (int i = 0; i < 30; ++i) {
    SparklePath(cr, rng.Range(20, kSceneW - 20), rng.Range(20, 1300), rng.Range(8, 14));
    Fill(cr, kWhite, 0.6);
  }
  VanityMirror(cr, 240, 200, 600, 900);
  // Shelves with products either side.
  WallShelf(cr, -20, 560, 200);
  Bottle(cr, 40, 560, 60, 120, kTeal, true);
  Bottle(cr, 120, 560, 54, 90, kSunshine, false);
  WallShelf(cr, -20, 860, 200);
  Perfume(cr, 80, 860, 50);
  Towels(cr, 920, 560);
  WallShelf(cr, 880, 560, 220);
  WallShelf(cr, 880, 860, 220);
  Bottle(cr, 940, 860, 60, 110, kCandyPink, true);
  Bottle(cr, 1030, 860, 50, 80, kViolet, false);
  PottedPlant(cr, 990, 380, 0.8);
  WallShelf(cr, 880, 390, 220);
  FairyLights(cr, -20, 70, 1100, 70, 70);
  // Vanity counter along the bottom.
  cairo_rectangle(cr, -10, 1340, kSceneW + 20, kSceneH - 1340);
  Shaded(cr, look.counter, Tint(look.counter, -0.1), 0, -20);
  for (int i = 0; i < 3; ++i) {
    RoundedRectPath(cr, 40 + i * 350, 1480, 300, 180, 20);
    Shaded(cr, Tint(look.counter, 0.3), look.counter, 0, 12);
    RoundedRectPath(cr, 150 + i * 350, 1550, 80, 20, 10);
    Flat(cr, kSunshine, 2.5);
  }
  RoundedRectPath(cr, -20, 1310, kSceneW + 40, 60, 18);
  Shaded(cr, kWhite, Tint(look.counter, 0.25), 0, 14);
  BrushCup(cr, 120, 1320);
  Lipstick(cr, 240, 1320, 48, kCandyPink);
  Lipstick(cr, 290, 1320, 42, kCoral);
  Perfume(cr, 880, 1320, 56);
  Bottle(cr, 990, 1320, 64, 130, kMint, true);
}

// ---- Studio.

namespace {

void Softbox(cairo_t* cr, double cx, double top, double base, bool facing_right) {
  const double dir = facing_right ? 1 : -1;
  cairo_move_to(cr, cx, top + 180);
  cairo_line_to(cr, cx, base - 120);
  cairo_move_to(cr, cx, base - 120);
  cairo_line_to(cr, cx - 90, base);
  cairo_move_to(cr, cx, base - 120);
  cairo_line_to(cr, cx + 90, base);
  cairo_move_to(cr, cx, base - 120);
  cairo_line_to(cr, cx + 10, base + 10);
  Stroke(cr, kPlum, 12, 0.62);
  cairo_move_to(cr, cx, top + 180);
  cairo_line_to(cr, cx, base - 120);
  Stroke(cr, kSteel, 7);
  // The box turned a little towards the backdrop, its diffuser glowing.
  Glow(cr, cx + dir * 40, top + 110, 300, kWhite, 0.55);
  cairo_save(cr);
  cairo_translate(cr, cx + dir * 30, top + 110);
  cairo_rotate(cr, dir * 0.16);
  RoundedRectPath(cr, -130, -100, 260, 200, 18);
  Shaded(cr, kIron, Shade(kIron, 0.2), 0, 12);
  RoundedRectPath(cr, -110, -80, 220, 160, 10);
  Flat(cr, Blend(kWhite, kCream, 0.4), 2.5);
  cairo_move_to(cr, 0, -80);
  cairo_line_to(cr, 0, 80);
  cairo_move_to(cr, -110, 0);
  cairo_line_to(cr, 110, 0);
  Stroke(cr, kLavender, 3, 0.6);
  cairo_restore(cr);
}

void Reflector(cairo_t* cr, double cx, double top, double base) {
  cairo_move_to(cr, cx, top + 120);
  cairo_line_to(cr, cx, base - 110);
  cairo_line_to(cr, cx - 80, base);
  cairo_move_to(cr, cx, base - 110);
  cairo_line_to(cr, cx + 80, base);
  Stroke(cr, kPlum, 12, 0.62);
  cairo_move_to(cr, cx, top + 120);
  cairo_line_to(cr, cx, base - 110);
  Stroke(cr, kSteel, 7);
  Glow(cr, cx, top + 100, 240, kWhite, 0.4);
  for (int i = 0; i < 8; ++i) {
    const double a0 = M_PI + i * M_PI / 8, a1 = a0 + M_PI / 8;
    cairo_move_to(cr, cx, top + 130);
    cairo_arc(cr, cx, top + 130, 170, a0, a1);
    cairo_close_path(cr);
    Flat(cr, i % 2 == 0 ? kWhite : Tint(kSky, 0.4), 2.5);
  }
}

}  // namespace

void Studio(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kSceneW, kSceneH);
  Fill(cr, Blend(kSky, kPlum, 0.75));
  for (double x = 0; x < kSceneW; x += 90) {
    cairo_rectangle(cr, x, 0, 4, 1500);
  }
  Fill(cr, kWhite, 0.06);
  // Paper backdrop hanging from its roll and sweeping onto the floor.
  RoundedRectPath(cr, 100, 80, 880, 70, 35);
  Shaded(cr, kSteel, Blend(kSky, kPlum, 0.75), 0, 14);
  cairo_move_to(cr, 130, 140);
  cairo_line_to(cr, 950, 140);
  cairo_line_to(cr, 950, 1380);
  cairo_curve_to(cr, 950, 1520, 1040, 1560, kSceneW + 20, 1580);
  cairo_line_to(cr, kSceneW + 20, kSceneH + 20);
  cairo_line_to(cr, -20, kSceneH + 20);
  cairo_line_to(cr, -20, 1580);
  cairo_curve_to(cr, 40, 1560, 130, 1520, 130, 1380);
  cairo_close_path(cr);
  cairo_path_t* paper = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  GradientRect3(cr, 0, 140, kSceneW, kSceneH - 140, Tint(kLavender, 0.2), kBlushPink,
                Tint(kPeach, 0.3));
  Glow(cr, 540, 900, 560, kWhite, 0.55);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, paper);
  cairo_path_destroy(paper);
  SoftLine(cr);
  Softbox(cr, 100, 620, 1720, true);
  Reflector(cr, 960, 560, 1700);
  // Tape mark where the model stands.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, 540 - 70, 1760 - s * 30);
    cairo_line_to(cr, 540 + 70, 1760 + s * 30);
  }
  Stroke(cr, kCandyPink, 14, 0.85);
  cairo_move_to(cr, 0, 1880);
  cairo_curve_to(cr, 200, 1820, 300, 1900, 460, 1860);
  SoftLine(cr, 6);
  Twinkles(cr, 23, 12, 200, 1300, 0.7);
}

}  // namespace art
