// The game's logo and the splash and loading screens behind it.
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "art/ui/parts.h"
#include "art/ui/screens.h"
#include "art/ui/shapes.h"

namespace art {

using namespace palette;

namespace {

constexpr engine::Vec2 kLogo{940, 420};
constexpr double kLogoText = 236;

// The word as one path: each letter bounces and tilts a little, for a playful line.
void WordPath(cairo_t* cr, double cx, double baseline, double size) {
  static constexpr std::array<const char*, 6> kLetters{"G", "l", "o", "w", "u", "p"};
  static constexpr std::array<double, 6> kRise{0, -14, 6, -10, 4, -8};
  static constexpr std::array<double, 6> kTilt{-0.07, 0.05, -0.04, 0.05, -0.05, 0.07};
  cairo_save(cr);
  cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  std::array<double, 6> advance{};
  double total = 0;
  const double kerning = -size * 0.02;
  for (size_t i = 0; i < kLetters.size(); ++i) {
    cairo_text_extents_t ext;
    cairo_text_extents(cr, kLetters[i], &ext);
    advance[i] = ext.x_advance + kerning;
    total += advance[i];
  }
  double x = cx - total / 2;
  cairo_new_path(cr);
  for (size_t i = 0; i < kLetters.size(); ++i) {
    cairo_save(cr);
    cairo_translate(cr, x + advance[i] / 2, baseline + kRise[i] * size / kLogoText);
    cairo_rotate(cr, kTilt[i]);
    cairo_move_to(cr, -advance[i] / 2, 0);
    cairo_text_path(cr, kLetters[i]);
    cairo_restore(cr);
    x += advance[i];
  }
  cairo_restore(cr);
}

// Sparkles around the word, in the logo's own space.
void LogoSparkles(cairo_t* cr) {
  constexpr double kSparks[][3] = {{-380, -90, 40}, {400, -110, 30}, {330, 120, 22}, {-300, 130, 18}};
  for (const auto& s : kSparks) {
    SparklePath(cr, s[0], s[1], s[2]);
    FillOutlined(cr, kSunshine, kOutlineThin * 1.5);
    cairo_new_path(cr);
    SparklePath(cr, s[0] - s[2] * 0.1, s[1] - s[2] * 0.1, s[2] * 0.45);
    Fill(cr, kWhite);
  }
}

}  // namespace

void PaintLogo(cairo_t* cr, double cx, double cy, double scale) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  const double baseline = 80;
  WordPath(cr, 0, baseline, kLogoText);
  cairo_path_t* word = cairo_copy_path(cr);
  cairo_new_path(cr);
  auto again = [&] {
    cairo_new_path(cr);
    cairo_append_path(cr, word);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Drop, plum outline, white rim.
  cairo_save(cr);
  cairo_translate(cr, 0, 16);
  again();
  SetColor(cr, Tint(kPlum, -0.1));
  cairo_set_line_width(cr, 40);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  again();
  SetColor(cr, kPlum);
  cairo_set_line_width(cr, 40);
  cairo_stroke(cr);
  again();
  SetColor(cr, kWhite);
  cairo_set_line_width(cr, 18);
  cairo_stroke(cr);
  // Candy fill: light pink at the top to coral at the bottom, with a glossy upper band.
  again();
  cairo_pattern_t* g = cairo_pattern_create_linear(0, baseline - kLogoText * 0.75, 0, baseline);
  AddStop(g, 0, Tint(kCandyPink, 0.35));
  AddStop(g, 0.55, kCandyPink);
  AddStop(g, 1, kCoral);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  again();
  cairo_clip(cr);
  cairo_move_to(cr, -500, baseline - kLogoText * 0.42);
  cairo_curve_to(cr, -200, baseline - kLogoText * 0.52, 200, baseline - kLogoText * 0.36, 500,
                 baseline - kLogoText * 0.46);
  cairo_line_to(cr, 500, -400);
  cairo_line_to(cr, -500, -400);
  cairo_close_path(cr);
  Fill(cr, kWhite, 0.3);
  cairo_restore(cr);
  cairo_path_destroy(word);
  LogoSparkles(cr);
  cairo_restore(cr);
}

namespace {

void Logo(cairo_t* cr) { PaintLogo(cr, kLogo.x / 2, kLogo.y / 2, 1.0); }

constexpr double kScreenW = 1080, kScreenH = 1920;

void VerticalGradient(cairo_t* cr, std::initializer_list<std::pair<double, uint32_t>> stops) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kScreenH);
  for (const auto& [at, rgb] : stops) AddStop(g, at, rgb);
  cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A row of cream cloud puffs along the bottom edge.
void CloudBank(cairo_t* cr, double top, uint32_t color, double phase) {
  cairo_new_path(cr);
  for (int i = -1; i < 8; ++i) {
    const double x = i * 170 + phase;
    const double r = 120 + 40 * std::sin(i * 1.7 + phase * 0.01);
    CirclePath(cr, x, top + 120 - r * 0.4, r);
  }
  cairo_rectangle(cr, -10, top + 100, kScreenW + 20, kScreenH - top);
  FillUnion(cr, color);
}

void Bokeh(cairo_t* cr, unsigned seed, int count, uint32_t color, double alpha) {
  unsigned s = seed;
  auto next = [&s] {
    s = s * 1664525u + 1013904223u;
    return static_cast<double>(s >> 8) / static_cast<double>(1u << 24);
  };
  for (int i = 0; i < count; ++i) {
    const double x = next() * kScreenW, y = next() * kScreenH * 0.8, r = 12 + next() * 46;
    CirclePath(cr, x, y, r);
    Fill(cr, color, alpha * (0.4 + next() * 0.6));
  }
}

void Sparkles(cairo_t* cr, unsigned seed, int count, double max_y) {
  unsigned s = seed;
  auto next = [&s] {
    s = s * 22695477u + 1u;
    return static_cast<double>(s >> 8) / static_cast<double>(1u << 24);
  };
  for (int i = 0; i < count; ++i) {
    const double x = 40 + next() * (kScreenW - 80), y = 40 + next() * (max_y - 80);
    SparklePath(cr, x, y, 10 + next() * 22);
    Fill(cr, kWhite, 0.85);
  }
}

void Splash(cairo_t* cr) {
  VerticalGradient(cr, {{0, kLavender}, {0.45, kBlushPink}, {1, kPeach}});
  Sunburst(cr, kScreenW / 2, 760, 24, 2200, 0.12);
  Glow(cr, kScreenW / 2, 760, 620, kWhite, 0.75);
  Bokeh(cr, 7, 26, kWhite, 0.35);
  Sparkles(cr, 3, 22, 1500);
  CloudBank(cr, 1560, Tint(kBlushPink, 0.5), 40);
  CloudBank(cr, 1680, kCream, -60);
}

void Loading(cairo_t* cr) {
  VerticalGradient(cr, {{0, kSky}, {0.55, kLavender}, {1, kBlushPink}});
  // Polka dots, the game's wallpaper.
  for (int row = 0; row < 26; ++row)
    for (int col = 0; col < 12; ++col) {
      const double x = col * 96 + (row % 2) * 48, y = row * 80;
      CirclePath(cr, x, y, 9);
    }
  Fill(cr, kWhite, 0.22);
  Glow(cr, kScreenW / 2, 820, 560, kWhite, 0.6);
  Sparkles(cr, 11, 16, 1400);
  CloudBank(cr, 1600, Tint(kSky, 0.5), -20);
  CloudBank(cr, 1720, kCream, 70);
}

// The desktop icon: a candy tile with a heart and a sparkle, still readable at 16 px.
constexpr engine::Vec2 kAppIcon{512, 512};

void AppIcon(cairo_t* cr) {
  RoundedRectPath(cr, 20, 20, 472, 472, 112);
  FillSoft(cr, kCandyPink, 20, 492);
  cairo_set_line_width(cr, 10);
  SetColor(cr, kPlum);
  cairo_stroke(cr);
  HeartPath(cr, 256, 276, 300);
  SetColor(cr, kWhite);
  cairo_fill(cr);
  SparklePath(cr, 382, 128, 58);
  SetColor(cr, kSunshine);
  cairo_fill(cr);
}

}  // namespace

void RegisterScreens(engine::SpriteCatalogue& c) {
  c.Add(MakeSprite("logo", "screens", kLogo, Logo));
  c.Add(MakeSprite(kAppIconSprite, "screens", kAppIcon, AppIcon));
  c.Add(MakeSprite("screen.splash", "screens", {1080, 1920}, Splash));
  c.Add(MakeSprite("screen.loading", "screens", {1080, 1920}, Loading));
}

}  // namespace art
