#include "art/kit/shapes.h"

#include <algorithm>
#include <cmath>

namespace art::kit {

P Mix(P a, P b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Mat MatOf(uint32_t base, double shade, double light) { return {base, Tint(base, shade), Tint(base, light)}; }

namespace {

// The address is the key; what it points at is the context's detail.
const cairo_user_data_key_t kDetailKey{};
constexpr Detail kDetails[] = {Detail::Whole, Detail::Framed};

bool Framed(cairo_t* cr) { return DetailOf(cr) == Detail::Framed; }

// Device pixels per user unit (the geometric mean of the two axes).
double DeviceScale(cairo_t* cr) {
  double ux = 1, uy = 0, vx = 0, vy = 1;
  cairo_user_to_device_distance(cr, &ux, &uy);
  cairo_user_to_device_distance(cr, &vx, &vy);
  return std::sqrt(std::fabs(ux * vy - uy * vx));
}

}  // namespace

void SetDetail(cairo_t* cr, Detail detail) {
  cairo_set_user_data(cr, &kDetailKey, const_cast<Detail*>(&kDetails[static_cast<int>(detail)]), nullptr);
}

void ClearDetail(cairo_t* cr) { cairo_set_user_data(cr, &kDetailKey, nullptr, nullptr); }

Detail DetailOf(cairo_t* cr) {
  const void* detail = cairo_get_user_data(cr, &kDetailKey);
  return detail ? *static_cast<const Detail*>(detail) : Detail::Whole;
}

bool DetailIsSet(cairo_t* cr) { return cairo_get_user_data(cr, &kDetailKey) != nullptr; }

void ClipToPath(cairo_t* cr) {
  // A clip drawn with another antialias than the painting is applied as a mask.
  const cairo_antialias_t painting = cairo_get_antialias(cr);
  if (Framed(cr)) cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  cairo_clip(cr);
  cairo_set_antialias(cr, painting);
}

int PolylineSteps(cairo_t* cr, double length, int least, int most) {
  if (!Framed(cr)) return most;
  constexpr double kPixelsPerStep = 1.5;
  const double wanted = std::ceil(length * DeviceScale(cr) / kPixelsPerStep);
  return static_cast<int>(std::clamp(wanted, static_cast<double>(least), static_cast<double>(most)));
}

void Fill(cairo_t* cr, const PathFn& path, uint32_t rgb, double alpha) {
  cairo_new_path(cr);
  path(cr);
  SetColor(cr, rgb, alpha);
  cairo_fill(cr);
}

void Stroke(cairo_t* cr, const PathFn& path, uint32_t rgb, double width, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  SetColor(cr, rgb, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void StrokeLine(cairo_t* cr, P a, P b, uint32_t rgb, double width, double alpha) {
  Stroke(
      cr,
      [a, b](cairo_t* c) {
        cairo_move_to(c, a.x, a.y);
        cairo_line_to(c, b.x, b.y);
      },
      rgb, width, alpha);
}

void Cased(cairo_t* cr, const PathFn& path, uint32_t rgb, double width, double casing) {
  Stroke(cr, path, palette::kPlum, casing);
  Stroke(cr, path, rgb, width);
}

void Outline(cairo_t* cr, const PathFn& path, double width) { Stroke(cr, path, palette::kPlum, width); }

void Clipped(cairo_t* cr, const PathFn& path, const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  ClipToPath(cr);
  draw();
  cairo_restore(cr);
  cairo_new_path(cr);
}

void Crescent(cairo_t* cr, const PathFn& path, uint32_t rgb, double dx, double dy, double alpha) {
  Clipped(cr, path, [&] {
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0 - 2, y0 - 2, x1 - x0 + 4, y1 - y0 + 4);
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    path(cr);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(cr, rgb, alpha);
    cairo_fill(cr);
  });
}

void Solid(cairo_t* cr, const PathFn& path, const Mat& m, double line, const Finish& f) {
  Fill(cr, path, m.base);
  if (f.shade) Crescent(cr, path, m.shade, f.shadeDx, f.shadeDy);
  if (f.light) Crescent(cr, path, m.light, f.lightDx, f.lightDy, f.lightAlpha);
  if (f.outline) Outline(cr, path, line);
}

void SymmetricPath(cairo_t* cr, const Half& half, double cx) {
  auto mx = [cx](P p) { return P{cx - p.x, p.y}; };
  auto px = [cx](P p) { return P{cx + p.x, p.y}; };
  cairo_new_sub_path(cr);
  const P s = px(half.start);
  cairo_move_to(cr, s.x, s.y);
  for (const Seg& g : half.segs) {
    const P a = px(g.c1), b = px(g.c2), e = px(g.p);
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, e.x, e.y);
  }
  for (size_t i = half.segs.size(); i-- > 0;) {
    const P end = i == 0 ? half.start : half.segs[i - 1].p;
    const P a = mx(half.segs[i].c2), b = mx(half.segs[i].c1), e = mx(end);
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, e.x, e.y);
  }
  cairo_close_path(cr);
}

Half Widen(const Half& half, double dx) {
  auto move = [dx](P p) { return P{p.x > 0.5 ? p.x + dx : p.x, p.y}; };
  Half out{move(half.start), {}};
  for (const Seg& g : half.segs) out.segs.push_back({move(g.c1), move(g.c2), move(g.p)});
  return out;
}

P Tube::At(double t) const {
  const double u = 1 - t;
  return a * (u * u) + c * (2 * u * t) + b * (t * t);
}

P Tube::Normal(double t) const {
  const P d = (c - a) * (2 * (1 - t)) + (b - c) * (2 * t);
  const double len = std::max(1e-9, std::hypot(d.x, d.y));
  return {-d.y / len, d.x / len};
}

void TubePath(cairo_t* cr, const Tube& tube, double t0, double t1, double grow, bool capStart, bool capEnd) {
  const double length = std::hypot(tube.c.x - tube.a.x, tube.c.y - tube.a.y) +
                        std::hypot(tube.b.x - tube.c.x, tube.b.y - tube.c.y);
  const int steps = PolylineSteps(cr, length * std::fabs(t1 - t0), 4, 28);
  std::vector<P> left, right;
  for (int i = 0; i <= steps; ++i) {
    const double t = t0 + (t1 - t0) * i / steps;
    const P c = tube.At(t), n = tube.Normal(t);
    const double r = tube.Width(t) / 2 + grow;
    left.push_back(c + n * r);
    right.push_back(c - n * r);
  }
  cairo_new_sub_path(cr);
  cairo_move_to(cr, left[0].x, left[0].y);
  for (const P& p : left) cairo_line_to(cr, p.x, p.y);
  const P endC = tube.At(t1), endN = tube.Normal(t1);
  const double endAngle = std::atan2(endN.y, endN.x);
  if (capEnd) cairo_arc_negative(cr, endC.x, endC.y, tube.Width(t1) / 2 + grow, endAngle, endAngle - M_PI);
  for (size_t i = right.size(); i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
  const P startC = tube.At(t0), startN = tube.Normal(t0);
  const double startAngle = std::atan2(startN.y, startN.x);
  if (capStart) cairo_arc_negative(cr, startC.x, startC.y, tube.Width(t0) / 2 + grow, startAngle + M_PI, startAngle);
  cairo_close_path(cr);
}

namespace {

void CatmullSegment(cairo_t* cr, P p0, P p1, P p2, P p3) {
  const P c1 = p1 + (p2 - p0) * (1.0 / 6), c2 = p2 - (p3 - p1) * (1.0 / 6);
  cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
}

}  // namespace

void SmoothClosedPath(cairo_t* cr, const std::vector<P>& pts) {
  const size_t n = pts.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 0; i < n; ++i) CatmullSegment(cr, pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
  cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, std::initializer_list<P> pts) {
  cairo_new_sub_path(cr);
  for (const P& p : pts) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

void CurvePath(cairo_t* cr, P start, std::initializer_list<Seg> segs) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, start.x, start.y);
  for (const Seg& s : segs) cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.p.x, s.p.y);
  cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double r, double angle) {
  const int steps = PolylineSteps(cr, 2 * M_PI * r, 12, 48);
  const double ca = std::cos(angle), sa = std::sin(angle);
  cairo_new_sub_path(cr);
  for (int i = 0; i < steps; ++i) {
    const double t = 2 * M_PI * i / steps;
    const double x = 16 * std::pow(std::sin(t), 3) / 16.0 * r;
    const double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)) / 16.0 * r;
    cairo_line_to(cr, cx + x * ca - (y + 0.1 * r) * sa, cy + x * sa + (y + 0.1 * r) * ca);
  }
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double r, int points, double inner, double angle) {
  cairo_new_sub_path(cr);
  const int n = std::max(3, points) * 2;
  for (int i = 0; i < n; ++i) {
    const double a = angle - M_PI / 2 + M_PI * i / (n / 2);
    const double rr = i % 2 == 0 ? r : r * inner;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

void FlowerPath(cairo_t* cr, double cx, double cy, double r, int petals, double angle) {
  const int steps = PolylineSteps(cr, 2 * M_PI * r, 6 * std::max(1, petals), 120);
  cairo_new_sub_path(cr);
  for (int i = 0; i < steps; ++i) {
    const double a = 2 * M_PI * i / steps;
    const double rr = r * (0.62 + 0.38 * std::fabs(std::cos(petals * (a - angle) / 2)));
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void ArcPath(cairo_t* cr, P c, double rx, double ry, double a0, double a1) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, a0, a1);
  cairo_restore(cr);
}

void BlobPath(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double wobble, unsigned seed) {
  Dice dice(seed);
  std::vector<P> pts;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    const double k = 1 + wobble * (dice.Next() * 2 - 1);
    pts.push_back({cx + rx * k * std::cos(a), cy + ry * k * std::sin(a)});
  }
  SmoothClosedPath(cr, pts);
}

void CatchLights(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  EllipsePath(cr, cx - 0.3 * r, cy - 0.36 * r, 0.3 * r, 0.34 * r);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
  CirclePath(cr, cx + 0.32 * r, cy + 0.3 * r, 0.13 * r);
  cairo_fill(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, uint32_t rgb, double alpha) {
  cairo_new_path(cr);
  CirclePath(cr, cx, cy, r * 0.45);
  SetColor(cr, rgb, alpha * 0.3);
  cairo_fill(cr);
  SparklePath(cr, cx, cy, r);
  SetColor(cr, rgb, alpha);
  cairo_fill(cr);
}

namespace {

template <class F>
void Grid(cairo_t* cr, double size, bool stagger, F&& each) {
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  int row = 0;
  for (double y = std::floor(y0 / size) * size; y < y1 + size; y += size, ++row) {
    const double off = stagger && row % 2 ? size / 2 : 0;
    for (double x = std::floor(x0 / size) * size - off; x < x1 + size; x += size) each(x, y, row);
  }
}

}  // namespace

void PaintPrint(cairo_t* cr, Print print, uint32_t rgb, double size, double alpha) {
  if (print == Print::None || size <= 1) return;
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  cairo_new_path(cr);
  SetColor(cr, rgb, alpha);
  switch (print) {
    case Print::Stripes:
      for (double x = std::floor(x0 / size) * size; x < x1; x += size) cairo_rectangle(cr, x, y0, size * 0.45, y1 - y0);
      cairo_fill(cr);
      break;
    case Print::Bands:
      for (double y = std::floor(y0 / size) * size; y < y1; y += size) cairo_rectangle(cr, x0, y, x1 - x0, size * 0.42);
      cairo_fill(cr);
      break;
    case Print::Checks:
      for (double x = std::floor(x0 / size) * size; x < x1; x += size) cairo_rectangle(cr, x, y0, size * 0.5, y1 - y0);
      for (double y = std::floor(y0 / size) * size; y < y1; y += size) cairo_rectangle(cr, x0, y, x1 - x0, size * 0.5);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      SetColor(cr, rgb, alpha * 0.55);
      cairo_fill(cr);
      break;
    case Print::Dots:
      Grid(cr, size, true, [&](double x, double y, int) { CirclePath(cr, x, y, size * 0.2); });
      cairo_fill(cr);
      break;
    case Print::Stars:
      Grid(cr, size, true, [&](double x, double y, int r) { StarPath(cr, x, y, size * 0.26, 5, 0.48, r * 0.4); });
      cairo_fill(cr);
      break;
    case Print::Hearts:
      Grid(cr, size, true, [&](double x, double y, int) { HeartPath(cr, x, y, size * 0.24); });
      cairo_fill(cr);
      break;
    case Print::Flowers:
      Grid(cr, size, true, [&](double x, double y, int) { FlowerPath(cr, x, y, size * 0.27, 5); });
      cairo_fill(cr);
      Grid(cr, size, true, [&](double x, double y, int) { CirclePath(cr, x, y, size * 0.08); });
      SetColor(cr, palette::kSunshine, alpha);
      cairo_fill(cr);
      break;
    case Print::Zigzag: {
      for (double y = std::floor(y0 / size) * size; y < y1; y += size) {
        cairo_move_to(cr, x0 - size, y);
        int i = 0;
        for (double x = x0 - size; x < x1 + size; x += size / 2, ++i)
          cairo_line_to(cr, x, y + (i % 2 ? size * 0.25 : 0));
      }
      cairo_set_line_width(cr, size * 0.14);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      break;
    }
    case Print::Sparkles:
      Grid(cr, size, true, [&](double x, double y, int r) {
        SparklePath(cr, x + (r % 3) * size * 0.1, y, size * (r % 2 ? 0.22 : 0.15));
      });
      cairo_fill(cr);
      break;
    case Print::None:
      break;
  }
  cairo_new_path(cr);
}

void PaintButton(cairo_t* cr, const Pen& pen, P c, double r, uint32_t colour) {
  Solid(cr, [&](cairo_t* cc) { CirclePath(cc, c.x, c.y, r); }, MatOf(colour), pen.thin,
        {0, -4, 0, 0, 0, true, false, true});
  Fill(
      cr,
      [&](cairo_t* cc) {
        CirclePath(cc, c.x - r * 0.3, c.y, r * 0.16);
        CirclePath(cc, c.x + r * 0.3, c.y, r * 0.16);
      },
      palette::kPlum, 0.8);
}

void PaintBow(cairo_t* cr, const Pen& pen, P c, double r, uint32_t colour) {
  const Mat m = MatOf(colour);
  for (int side : {-1, 1}) {
    const double s = side;
    Solid(cr,
          [&](cairo_t* cc) {
            cairo_new_sub_path(cc);
            cairo_move_to(cc, c.x, c.y);
            cairo_curve_to(cc, c.x + s * r * 0.6, c.y - r * 1.1, c.x + s * r * 1.5, c.y - r * 0.8, c.x + s * r * 1.4,
                           c.y);
            cairo_curve_to(cc, c.x + s * r * 1.5, c.y + r * 0.8, c.x + s * r * 0.6, c.y + r * 1.1, c.x, c.y);
            cairo_close_path(cc);
          },
          m, pen.thin, {0, -6, 0, 0, 0, true, false, true});
    Solid(cr,
          [&](cairo_t* cc) {
            PolygonPath(cc, {{c.x + s * r * 0.15, c.y + r * 0.2},
                             {c.x + s * r * 0.7, c.y + r * 1.5},
                             {c.x + s * r * 0.25, c.y + r * 1.3}});
          },
          m, pen.thin, {0, -6, 0, 0, 0, true, false, true});
  }
  Solid(
      cr, [&](cairo_t* cc) { EllipsePath(cc, c.x, c.y, r * 0.32, r * 0.38); }, m, pen.thin);
}

double Dice::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return (state_ & 0xFFFFFF) / static_cast<double>(0x1000000);
}

}  // namespace art::kit
