#include "art/ui/icons.h"

#include <cmath>

#include "art/draw.h"
#include "art/ui/shapes.h"

namespace art {
namespace {

// Icons are drawn in a unit square centred on the origin; widths are in that unit.
constexpr double kLine = 0.13;

void StrokeUnit(cairo_t* cr, double width) {
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Removes paint under the current path (inside a group), for holes and gaps.
void Knock(cairo_t* cr, bool stroke = false, double width = 0) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  if (stroke)
    StrokeUnit(cr, width);
  else
    cairo_fill(cr);
  cairo_restore(cr);
}

void Poly(cairo_t* cr, std::initializer_list<double> xy, double r) {
  RoundedPolygonPath(cr, xy.begin(), static_cast<int>(xy.size() / 2), r);
}

void Play(cairo_t* cr) {
  Poly(cr, {-0.26, -0.38, 0.42, 0.0, -0.26, 0.38}, 0.1);
  cairo_fill(cr);
}

void Next(cairo_t* cr) {
  Poly(cr, {-0.36, -0.34, 0.14, 0.0, -0.36, 0.34}, 0.08);
  cairo_fill(cr);
  RoundedRectPath(cr, 0.18, -0.34, 0.16, 0.68, 0.06);
  cairo_fill(cr);
}

void Back(cairo_t* cr) {
  cairo_move_to(cr, -0.16, -0.14);
  cairo_line_to(cr, 0.07, -0.14);
  cairo_arc(cr, 0.07, 0.08, 0.22, -M_PI / 2, M_PI / 2);
  cairo_line_to(cr, -0.2, 0.3);
  StrokeUnit(cr, 0.14);
  Poly(cr, {-0.42, -0.14, -0.1, -0.4, -0.1, 0.12}, 0.06);
  cairo_fill(cr);
}

void Home(cairo_t* cr) {
  Grouped(cr, [&] {
    Poly(cr,
         {0.0, -0.42, 0.44, -0.02, 0.3, -0.02, 0.3, 0.38, -0.3, 0.38, -0.3, -0.02, -0.44, -0.02},
         0.06);
    cairo_fill(cr);
    RoundedRectPath(cr, -0.09, 0.1, 0.18, 0.34, 0.05);
    Knock(cr);
  });
}

void Settings(cairo_t* cr) {
  Grouped(cr, [&] {
    const int teeth = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth; ++i) {
      const double a = i * 2 * M_PI / teeth;
      const double w = 0.2;  // half-width of a tooth in radians at the root
      cairo_arc(cr, 0, 0, 0.31, a - M_PI / teeth + 0.06, a - w);
      cairo_line_to(cr, 0.44 * std::cos(a - w * 0.6), 0.44 * std::sin(a - w * 0.6));
      cairo_line_to(cr, 0.44 * std::cos(a + w * 0.6), 0.44 * std::sin(a + w * 0.6));
      cairo_arc(cr, 0, 0, 0.31, a + w, a + M_PI / teeth - 0.06);
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 0.05);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    CirclePath(cr, 0, 0, 0.13);
    Knock(cr);
  });
}

void Close(cairo_t* cr) {
  cairo_move_to(cr, -0.27, -0.27);
  cairo_line_to(cr, 0.27, 0.27);
  cairo_move_to(cr, 0.27, -0.27);
  cairo_line_to(cr, -0.27, 0.27);
  StrokeUnit(cr, 0.17);
}

void Camera(cairo_t* cr) {
  Grouped(cr, [&] {
    RoundedRectPath(cr, -0.17, -0.36, 0.34, 0.2, 0.06);
    cairo_fill(cr);
    RoundedRectPath(cr, -0.44, -0.24, 0.88, 0.6, 0.12);
    cairo_fill(cr);
    CirclePath(cr, 0, 0.06, 0.2);
    Knock(cr);
    CirclePath(cr, 0, 0.06, 0.11);
    cairo_fill(cr);
    CirclePath(cr, 0.3, -0.12, 0.045);
    Knock(cr);
  });
}

void ArrowRight(cairo_t* cr) {
  Poly(cr, {-0.38, -0.12, 0.02, -0.12, 0.02, -0.36, 0.42, 0.0, 0.02, 0.36, 0.02, 0.12, -0.38, 0.12},
       0.06);
  cairo_fill(cr);
}

void Speaker(cairo_t* cr) {
  Poly(cr, {-0.42, -0.13, -0.22, -0.13, 0.02, -0.36, 0.02, 0.36, -0.22, 0.13, -0.42, 0.13}, 0.06);
  cairo_fill(cr);
}

void SoundOn(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, -0.06, 0);
  Speaker(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.04, 0, 0.2, -0.8, 0.8);
  StrokeUnit(cr, 0.09);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.04, 0, 0.36, -0.85, 0.85);
  StrokeUnit(cr, 0.09);
  cairo_restore(cr);
}

void SoundOff(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, -0.06, 0);
  Speaker(cr);
  cairo_move_to(cr, 0.16, -0.13);
  cairo_line_to(cr, 0.42, 0.13);
  cairo_move_to(cr, 0.42, -0.13);
  cairo_line_to(cr, 0.16, 0.13);
  StrokeUnit(cr, 0.1);
  cairo_restore(cr);
}

void Notes(cairo_t* cr) {
  auto head = [cr](double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.35);
    EllipsePath(cr, 0, 0, 0.14, 0.105);
    cairo_restore(cr);
    cairo_fill(cr);
  };
  head(-0.22, 0.26);
  head(0.22, 0.18);
  cairo_rectangle(cr, -0.13, -0.26, 0.07, 0.52);
  cairo_rectangle(cr, 0.31, -0.34, 0.07, 0.52);
  cairo_fill(cr);
  Poly(cr, {-0.13, -0.22, 0.38, -0.38, 0.38, -0.22, -0.13, -0.06}, 0.02);
  cairo_fill(cr);
}

void MusicOn(cairo_t* cr) { Notes(cr); }

void MusicOff(cairo_t* cr) {
  Grouped(cr, [&] {
    Notes(cr);
    cairo_move_to(cr, -0.38, -0.4);
    cairo_line_to(cr, 0.4, 0.4);
    Knock(cr, true, 0.24);
    cairo_move_to(cr, -0.38, -0.4);
    cairo_line_to(cr, 0.4, 0.4);
    StrokeUnit(cr, 0.1);
  });
}

void Album(cairo_t* cr) {
  Grouped(cr, [&] {
    cairo_save(cr);
    cairo_rotate(cr, -0.22);
    RoundedRectPath(cr, -0.34, -0.36, 0.6, 0.5, 0.06);
    StrokeUnit(cr, 0.08);
    cairo_restore(cr);
    RoundedRectPath(cr, -0.27, -0.18, 0.7, 0.56, 0.08);
    Knock(cr, true, 0.16);
    RoundedRectPath(cr, -0.27, -0.18, 0.7, 0.56, 0.08);
    cairo_fill(cr);
    RoundedRectPath(cr, -0.19, -0.1, 0.54, 0.4, 0.03);
    Knock(cr);
    PolygonPath(cr, {-0.19, 0.3, -0.02, 0.06, 0.1, 0.2, 0.18, 0.12, 0.35, 0.3});
    cairo_fill(cr);
    CirclePath(cr, 0.22, -0.01, 0.055);
    cairo_fill(cr);
  });
}

void Wheel(cairo_t* cr) {
  Grouped(cr, [&] {
    CirclePath(cr, 0, 0.04, 0.38);
    StrokeUnit(cr, 0.09);
    for (int i = 0; i < 8; i += 2) {
      const double a0 = i * M_PI / 4 - M_PI / 8, a1 = a0 + M_PI / 4;
      cairo_move_to(cr, 0, 0.04);
      cairo_arc(cr, 0, 0.04, 0.34, a0, a1);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    CirclePath(cr, 0, 0.04, 0.09);
    Knock(cr);
    CirclePath(cr, 0, 0.04, 0.05);
    cairo_fill(cr);
    Poly(cr, {-0.1, -0.46, 0.1, -0.46, 0.0, -0.27}, 0.03);
    Knock(cr, true, 0.1);
    Poly(cr, {-0.1, -0.46, 0.1, -0.46, 0.0, -0.27}, 0.03);
    cairo_fill(cr);
  });
}

void Calendar(cairo_t* cr) {
  Grouped(cr, [&] {
    RoundedRectPath(cr, -0.4, -0.3, 0.8, 0.7, 0.1);
    cairo_fill(cr);
    cairo_rectangle(cr, -0.4, -0.1, 0.8, 0.05);
    Knock(cr);
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < 3; ++col) {
        RoundedRectPath(cr, -0.29 + col * 0.21, 0.01 + row * 0.17, 0.14, 0.11, 0.025);
        Knock(cr);
      }
    for (double x : {-0.2, 0.2}) {
      RoundedRectPath(cr, x - 0.075, -0.44, 0.15, 0.24, 0.07);
      Knock(cr);
      RoundedRectPath(cr, x - 0.04, -0.42, 0.08, 0.2, 0.04);
      cairo_fill(cr);
    }
  });
}

void Link(cairo_t* cr) {
  cairo_save(cr);
  cairo_rotate(cr, -M_PI / 4);
  Grouped(cr, [&] {
    RoundedRectPath(cr, -0.44, -0.14, 0.5, 0.28, 0.14);
    StrokeUnit(cr, 0.11);
    RoundedRectPath(cr, -0.06, -0.14, 0.5, 0.28, 0.14);
    Knock(cr, true, 0.23);
    RoundedRectPath(cr, -0.06, -0.14, 0.5, 0.28, 0.14);
    StrokeUnit(cr, 0.11);
  });
  cairo_restore(cr);
}

void Plus(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.3);
  cairo_line_to(cr, 0, 0.3);
  cairo_move_to(cr, -0.3, 0);
  cairo_line_to(cr, 0.3, 0);
  StrokeUnit(cr, 0.17);
}

void Video(cairo_t* cr) {
  RoundedRectPath(cr, -0.42, -0.24, 0.56, 0.48, 0.1);
  cairo_fill(cr);
  Poly(cr, {0.1, -0.04, 0.42, -0.24, 0.42, 0.24, 0.1, 0.04}, 0.05);
  cairo_fill(cr);
}

void Tick(cairo_t* cr) {
  cairo_move_to(cr, -0.3, 0.02);
  cairo_line_to(cr, -0.08, 0.24);
  cairo_line_to(cr, 0.32, -0.22);
  StrokeUnit(cr, 0.17);
}

void Lock(cairo_t* cr) {
  Grouped(cr, [&] {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.1, 0.19, M_PI, 2 * M_PI);
    cairo_line_to(cr, 0.19, 0.02);
    cairo_move_to(cr, -0.19, 0.02);
    cairo_line_to(cr, -0.19, -0.1);
    StrokeUnit(cr, 0.1);
    RoundedRectPath(cr, -0.32, -0.04, 0.64, 0.46, 0.09);
    cairo_fill(cr);
    CirclePath(cr, 0, 0.13, 0.065);
    Knock(cr);
    cairo_rectangle(cr, -0.03, 0.14, 0.06, 0.13);
    Knock(cr);
  });
}

void Star(cairo_t* cr) {
  StarPath(cr, 0, 0.03, 0.46, 0.2, 5);
  cairo_set_line_width(cr, 0.06);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void Heart(cairo_t* cr) {
  HeartPath(cr, 0, 0.02, 0.82);
  cairo_fill(cr);
}

void Retry(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0.02, 0.3, -M_PI * 0.35, M_PI * 1.45);
  StrokeUnit(cr, 0.13);
  Poly(cr, {0.08, -0.44, 0.36, -0.3, 0.1, -0.1}, 0.04);
  cairo_fill(cr);
}

// A wireless sign struck through.
void Offline(cairo_t* cr) {
  Grouped(cr, [&] {
    for (double r : {0.2, 0.38, 0.56}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0.34, r, M_PI * 1.22, M_PI * 1.78);
      StrokeUnit(cr, 0.12);
    }
    CirclePath(cr, 0, 0.34, 0.08);
    cairo_fill(cr);
    cairo_move_to(cr, -0.4, -0.36);
    cairo_line_to(cr, 0.4, 0.4);
    Knock(cr, true, 0.26);
    cairo_move_to(cr, -0.4, -0.36);
    cairo_line_to(cr, 0.4, 0.4);
    StrokeUnit(cr, 0.11);
  });
}

void Draw(cairo_t* cr, Icon icon) {
  switch (icon) {
    case Icon::kPlay: return Play(cr);
    case Icon::kNext: return Next(cr);
    case Icon::kBack: return Back(cr);
    case Icon::kHome: return Home(cr);
    case Icon::kSettings: return Settings(cr);
    case Icon::kClose: return Close(cr);
    case Icon::kCamera: return Camera(cr);
    case Icon::kArrowLeft:
      cairo_scale(cr, -1, 1);
      return ArrowRight(cr);
    case Icon::kArrowRight: return ArrowRight(cr);
    case Icon::kSoundOn: return SoundOn(cr);
    case Icon::kSoundOff: return SoundOff(cr);
    case Icon::kMusicOn: return MusicOn(cr);
    case Icon::kMusicOff: return MusicOff(cr);
    case Icon::kAlbum: return Album(cr);
    case Icon::kWheel: return Wheel(cr);
    case Icon::kCalendar: return Calendar(cr);
    case Icon::kLink: return Link(cr);
    case Icon::kPlus: return Plus(cr);
    case Icon::kVideo: return Video(cr);
    case Icon::kTick: return Tick(cr);
    case Icon::kLock: return Lock(cr);
    case Icon::kStar: return Star(cr);
    case Icon::kHeart: return Heart(cr);
    case Icon::kRetry: return Retry(cr);
    case Icon::kOffline: return Offline(cr);
  }
}

}  // namespace

void PaintIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, uint32_t rgb) {
  if (size <= 0) return;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  SetColor(cr, rgb);
  Draw(cr, icon);
  cairo_restore(cr);
}

}  // namespace art
