#include "art/kit/clothes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/by_cut.h"
#include "art/kit/colours.h"

namespace art::kit {

namespace {

const Finish kCloth{-10, -24, 8, 12, 0.75, true, true, true};

// A piece of cloth: its outline, optionally kept to a region and with holes cut out. The
// cut edges get outlined too, so a hem or a neckline reads like a seam.
struct Cut {
  PathFn shape, keep, hole;
};

void ClipToCut(cairo_t* cr, const Cut& cut, bool keep, bool hole) {
  if (keep && cut.keep) {
    cairo_new_path(cr);
    cut.keep(cr);
    ClipToPath(cr);
  }
  if (hole && cut.hole) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -4000, -4000, 8000, 10000);
    cut.hole(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ClipToPath(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  cairo_new_path(cr);
}

void Garment(cairo_t* cr, const Pen& pen, const Cut& cut, const Mat& m, const std::function<void()>& inside = {},
             const Finish& f = kCloth) {
  cairo_save(cr);
  ClipToCut(cr, cut, true, true);
  Fill(cr, cut.shape, m.base);
  if (inside) Clipped(cr, cut.shape, inside);
  if (f.shade) {
    Crescent(cr, cut.shape, m.shade, f.shadeDx, f.shadeDy);
    if (cut.keep) Clipped(cr, cut.shape, [&] { Crescent(cr, cut.keep, m.shade, f.shadeDx, f.shadeDy); });
  }
  if (f.light) Crescent(cr, cut.shape, m.light, f.lightDx, f.lightDy, f.lightAlpha);
  Outline(cr, cut.shape, pen.line);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  cut.shape(cr);
  ClipToPath(cr);
  if (cut.keep) {
    cairo_save(cr);
    ClipToCut(cr, cut, false, true);
    Outline(cr, cut.keep, pen.line);
    cairo_restore(cr);
  }
  if (cut.hole) {
    cairo_save(cr);
    ClipToCut(cr, cut, true, false);
    Outline(cr, cut.hole, pen.line);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
}

// Everything above a gently curved line at y (the hem).
PathFn Above(double y, double sag = 14) {
  return [y, sag](cairo_t* cr) {
    cairo_move_to(cr, -2000, -2000);
    cairo_line_to(cr, 2000, -2000);
    cairo_line_to(cr, 2000, y - sag);
    cairo_curve_to(cr, 600, y - sag, 300, y + sag, 0, y + sag);
    cairo_curve_to(cr, -300, y + sag, -600, y - sag, -2000, y - sag);
    cairo_close_path(cr);
  };
}

PathFn Below(double y, double sag = 14) {
  return [y, sag](cairo_t* cr) {
    cairo_move_to(cr, -2000, 4000);
    cairo_line_to(cr, 2000, 4000);
    cairo_line_to(cr, 2000, y - sag);
    cairo_curve_to(cr, 600, y - sag, 300, y + sag, 0, y + sag);
    cairo_curve_to(cr, -300, y + sag, -600, y - sag, -2000, y - sag);
    cairo_close_path(cr);
  };
}

// A closed path symmetric about x = 0 through the right-half points, which run from the
// top centre down the right side to the bottom centre.
void SymPoints(cairo_t* cr, const std::vector<P>& right, bool smooth) {
  std::vector<P> all = right;
  for (size_t i = right.size(); i-- > 0;) {
    if ((i == 0 || i + 1 == right.size()) && std::fabs(right[i].x) < 0.5) continue;
    all.push_back({-right[i].x, right[i].y});
  }
  if (smooth)
    SmoothClosedPath(cr, all);
  else {
    cairo_new_sub_path(cr);
    for (const P& p : all) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
  }
}

void RingPath(cairo_t* cr, P c, double rx, double ry, double irx, double iry) {
  EllipsePath(cr, c.x, c.y, rx, ry);
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, irx, iry);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0, 0, 1, 2 * M_PI, 0);
  cairo_restore(cr);
}

void Stitches(cairo_t* cr, const Pen& pen, const PathFn& path, uint32_t colour) {
  cairo_save(cr);
  const double dash[] = {pen.line * 3, pen.line * 2.4};
  cairo_set_dash(cr, dash, 2, 0);
  Stroke(cr, path, colour, pen.thin, 0.9);
  cairo_restore(cr);
}

// ---- Shirts ---------------------------------------------------------------------------

Half ShirtHalf(Hem hem) {
  Half h{{0, 380},
         {{{40, 380}, {70, 380}, {90, 380}},
          {{90, 420}, {88, 450}, {92, 470}},
          {{100, 524}, {200, 528}, {268, 546}},
          {{306, 556}, {328, 596}, {326, 640}},
          {{324, 700}, {292, 740}, {284, 790}},
          {{274, 880}, {250, 950}, {250, 1010}}}};
  switch (hem) {
    case Hem::Tunic:
      h.segs.push_back({{250, 1060}, {264, 1100}, {274, 1150}});
      h.segs.push_back({{300, 1280}, {346, 1380}, {356, 1440}});
      h.segs.push_back({{240, 1470}, {90, 1462}, {0, 1462}});
      break;
    case Hem::Peplum:
      h.segs.push_back({{250, 1030}, {242, 1045}, {242, 1062}});
      h.segs.push_back({{268, 1120}, {336, 1190}, {346, 1236}});
      h.segs.push_back({{250, 1262}, {90, 1254}, {0, 1254}});
      break;
    default:
      h.segs.push_back({{248, 1090}, {300, 1140}, {302, 1215}});
      h.segs.push_back({{304, 1270}, {300, 1310}, {292, 1330}});
      h.segs.push_back({{200, 1382}, {80, 1382}, {0, 1382}});
      break;
  }
  return h;
}

// Where each hem falls, in Hem order: Crop, Waist, Hip, Tunic, Peplum, Ruffle.
constexpr std::array<double, 6> kHemY{880, 1070, 1238, 1462, 1254, 1140};
static_assert(kHemY.size() == CutCount(Hem::Ruffle));
double HemY(Hem hem) { return ByCut(kHemY, hem); }

// How deep each neckline dips, where the chest trims start, in Neck order: Crew, V, Scoop,
// Collar, Turtle, Boat, Sailor, Square, Hood, Off.
constexpr std::array<double, 10> kNeckBottom{512, 660, 605, 512, 500, 498, 620, 610, 512, 640};
static_assert(kNeckBottom.size() == CutCount(Neck::Off));
double NeckBottom(Neck neck) { return ByCut(kNeckBottom, neck); }

void NeckHole(cairo_t* cr, Neck neck) {
  switch (neck) {
    case Neck::Crew:
    case Neck::Collar:
    case Neck::Hood:
      EllipsePath(cr, 0, 428, 106, 84);
      break;
    case Neck::V:
    case Neck::Sailor:
      CurvePath(cr, {-110, 380}, {{{-90, 480}, {-30, 600}, {0, NeckBottom(neck)}}, {{30, 600}, {90, 480}, {110, 380}}});
      break;
    case Neck::Scoop:
      EllipsePath(cr, 0, 455, 166, 150);
      break;
    case Neck::Boat:
      EllipsePath(cr, 0, 420, 206, 78);
      break;
    case Neck::Square:
      RoundedRectPath(cr, -136, 330, 272, 280, 40);
      break;
    case Neck::Off:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, -900, 100);
      cairo_line_to(cr, 900, 100);
      cairo_line_to(cr, 900, 600);
      cairo_curve_to(cr, 300, 600, 200, 640, 0, 640);
      cairo_curve_to(cr, -200, 640, -300, 600, -900, 600);
      cairo_close_path(cr);
      break;
    case Neck::Turtle:
      break;
  }
}

void ArmHoles(cairo_t* cr) {
  for (int side : {-1, 1}) EllipsePath(cr, side * 342.0, 600, 118, 200);
}

// How far each sleeve reaches down the arm (0..1) with the neckline on and off the shoulder,
// how much wider than the arm it is, how much it flares at the top and the end, and how deep
// its cuff band is (0 for none). In Sleeve order: Tank, Cap, Short, Puff, Elbow, Long, Bell.
struct SleeveCut {
  double t1, t1Off, grow, flareTop, flareEnd, band;
};
constexpr std::array<SleeveCut, 7> kSleeves{{{0, 0, 0, 0, 0, 0},
                                             {0.15, 0.15, 20, 0, 0, 0},
                                             {0.33, 0.33, 16, 0, 0, 0.04},
                                             {0.28, 0.36, 44, 0, 0, 0.04},
                                             {0.56, 0.56, 16, 0, 0, 0},
                                             {0.97, 0.97, 16, 0, 0, 0.07},
                                             {0.9, 0.9, 16, 20, 170, 0}}};
static_assert(kSleeves.size() == CutCount(Sleeve::Bell));

void PaintSleeve(cairo_t* cr, const Pen& pen, const ShirtSpec& spec, const Mat& m, int side, Pose pose) {
  if (spec.sleeve == Sleeve::Tank) return;
  const SleeveCut& cut = ByCut(kSleeves, spec.sleeve);
  const Tube arm = Arm(side, pose);
  const bool off = spec.neck == Neck::Off;
  const double t0 = off ? 0.16 : 0, t1 = off ? cut.t1Off : cut.t1, grow = cut.grow;
  Tube tube = arm;
  tube.wa += cut.flareTop;
  tube.wb += cut.flareEnd;
  const PathFn sleeve = [&](cairo_t* c) { TubePath(c, tube, t0, t1, grow, !off, false); };
  Garment(cr, pen, {sleeve, {}, {}}, m, [&] { PaintPrint(cr, spec.print, spec.accent, 86, 0.9); });
  if (cut.band <= 0) return;
  const double b0 = t1 - cut.band;
  const uint32_t cuff = spec.sleeve == Sleeve::Puff ? spec.accent : Tint(spec.colour, -0.12);
  Solid(
      cr, [&](cairo_t* c) { TubePath(c, arm, b0, t1, spec.sleeve == Sleeve::Puff ? 18 : 20, false, false); },
      MatOf(cuff), pen.line, kCloth);
}

void PaintCollar(cairo_t* cr, const Pen& pen, const ShirtSpec& spec) {
  const Mat m = MatOf(spec.accent);
  if (spec.neck == Neck::Collar) {
    for (int side : {-1, 1}) {
      const double s = side;
      Solid(
          cr,
          [s](cairo_t* c) {
            CurvePath(c, {s * 6, 506},
                      {{{s * 60, 470}, {s * 100, 440}, {s * 112, 420}},
                       {{s * 140, 470}, {s * 150, 540}, {s * 140, 590}},
                       {{s * 90, 580}, {s * 40, 560}, {s * 6, 506}}});
          },
          m, pen.line, kCloth);
    }
  } else if (spec.neck == Neck::Sailor) {
    for (int side : {-1, 1}) {
      const double s = side;
      const PathFn flap = [s](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, s * 110, 380);
        cairo_curve_to(c, s * 90, 480, s * 30, 600, 0, 622);
        cairo_line_to(c, s * 210, 720);
        cairo_curve_to(c, s * 250, 640, s * 290, 590, s * 300, 560);
        cairo_curve_to(c, s * 230, 520, s * 150, 480, s * 110, 380);
        cairo_close_path(c);
      };
      Solid(cr, flap, m, pen.line, kCloth);
      Clipped(cr, flap, [&] {
        Stroke(
            cr,
            [s](cairo_t* c) {
              cairo_move_to(c, s * 30, 660);
              cairo_line_to(c, s * 200, 690);
              cairo_curve_to(c, s * 230, 630, s * 260, 600, s * 270, 575);
            },
            palette::kWhite, pen.line * 2);
      });
    }
    PaintBow(cr, pen, {0, 640}, 52, palette::kCandyPink);
  } else if (spec.neck == Neck::Hood) {
    Solid(
        cr,
        [](cairo_t* c) {
          RingPath(c, {0, 462}, 214, 100, 106, 84);
        },
        MatOf(Tint(spec.colour, -0.08)), pen.line, kCloth);
    for (int side : {-1, 1}) {
      const double s = side;
      Cased(
          cr,
          [s](cairo_t* c) {
            cairo_move_to(c, s * 46, 530);
            cairo_curve_to(c, s * 56, 590, s * 40, 640, s * 58, 700);
          },
          spec.accent, pen.line * 1.4, pen.line * 2.6);
    }
  } else if (spec.neck == Neck::Turtle) {
    for (double y : {430.0, 470.0})
      Stroke(
          cr,
          [y](cairo_t* c) {
            cairo_move_to(c, -84, y);
            cairo_curve_to(c, -30, y + 14, 30, y + 14, 84, y);
          },
          Tint(spec.colour, -0.3), pen.thin);
  } else if (spec.neck == Neck::Crew) {
    Stroke(
        cr,
        [](cairo_t* c) {
          ArcPath(c, {0, 428}, 120, 96, 0.12 * M_PI, 0.88 * M_PI);
        },
        Tint(spec.colour, -0.14), pen.line * 2.6);
  }
}

void PaintShirtTrim(cairo_t* cr, const Pen& pen, const ShirtSpec& spec, double hem) {
  const double top = NeckBottom(spec.neck);
  switch (spec.trim) {
    case Trim::None:
    case Trim::Jacket:
    case Trim::Lace:
      break;
    case Trim::Buttons:
      for (double y = top + 60; y < hem - 40; y += 110) PaintButton(cr, pen, {0, y}, 17, spec.accent);
      break;
    case Trim::Pocket:
      Solid(
          cr, [](cairo_t* c) { RoundedRectPath(c, -222, 690, 108, 100, 16); }, MatOf(Tint(spec.colour, -0.1)), pen.line,
          kCloth);
      Stitches(
          cr, pen,
          [](cairo_t* c) {
            cairo_move_to(c, -210, 712);
            cairo_line_to(c, -126, 712);
          },
          spec.accent);
      break;
    case Trim::Bow:
      PaintBow(cr, pen, {0, top + 40}, 50, spec.accent);
      break;
    case Trim::Zip:
      StrokeLine(cr, {0, top}, {0, hem}, palette::kPlum, pen.line * 1.4);
      Stitches(
          cr, pen,
          [&](cairo_t* c) {
            cairo_move_to(c, 0, top + 10);
            cairo_line_to(c, 0, hem - 6);
          },
          spec.accent);
      Solid(
          cr, [&](cairo_t* c) { RoundedRectPath(c, -14, top + 10, 28, 56, 10); }, MatOf(spec.accent), pen.thin);
      break;
    case Trim::Heart:
      Solid(
          cr, [](cairo_t* c) { HeartPath(c, 0, 800, 96); }, MatOf(spec.accent), pen.line, kCloth);
      Fill(
          cr, [](cairo_t* c) { EllipsePath(c, -40, 760, 18, 12); }, palette::kWhite, 0.85);
      break;
    case Trim::Star:
      Solid(
          cr, [](cairo_t* c) { StarPath(c, 0, 800, 110, 5, 0.5); }, MatOf(spec.accent), pen.line, kCloth);
      Fill(
          cr, [](cairo_t* c) { EllipsePath(c, -22, 760, 14, 10); }, palette::kWhite, 0.85);
      break;
    case Trim::Band:
      break;
  }
}

void PaintFlounce(cairo_t* cr, const Pen& pen, double y, double depth, uint32_t colour) {
  std::vector<P> right{{0, y - 10}, {318, y - 10}};
  const int scallops = 4;
  for (int i = 0; i < scallops; ++i) {
    const double x0 = 340 - i * 340.0 / scallops, x1 = 340 - (i + 1) * 340.0 / scallops;
    right.push_back({x0, y + depth});
    right.push_back({(x0 + x1) / 2, y + depth + 26});
  }
  right.push_back({0, y + depth});
  Garment(cr, pen, {[&](cairo_t* c) { SymPoints(c, right, true); }, {}, {}}, MatOf(colour));
}

}  // namespace

void PaintShirt(cairo_t* cr, const Pen& pen, const ShirtSpec& spec, Pose pose) {
  const Mat m = MatOf(spec.colour);
  for (int side : {-1, 1}) PaintSleeve(cr, pen, spec, m, side, pose);
  const Half half = ShirtHalf(spec.hem);
  const double hem = HemY(spec.hem);
  const bool tank = spec.sleeve == Sleeve::Tank && spec.neck != Neck::Off;
  Cut cut;
  cut.shape = [&](cairo_t* c) { SymmetricPath(c, half); };
  if (spec.hem != Hem::Tunic && spec.hem != Hem::Peplum) cut.keep = Above(hem);
  if (spec.neck != Neck::Turtle || tank)
    cut.hole = [&](cairo_t* c) {
      NeckHole(c, spec.neck);
      if (tank) ArmHoles(c);
    };
  if (spec.trim == Trim::Jacket) {
    // The shirt under the open jacket.
    const PathFn inner = [&](cairo_t* c) {
      PolygonPath(c, {{-96, 420}, {96, 420}, {120, hem + 20}, {-120, hem + 20}});
    };
    Clipped(cr, cut.shape, [&] { Garment(cr, pen, {inner, cut.keep, {}}, MatOf(palette::kWhite)); });
    const PathFn open = [&](cairo_t* c) {
      NeckHole(c, spec.neck);
      PolygonPath(c, {{-70, 470}, {70, 470}, {92, hem + 40}, {-92, hem + 40}});
    };
    cut.hole = open;
  }
  if (spec.hem == Hem::Ruffle) PaintFlounce(cr, pen, hem, 110, spec.accent);
  Garment(cr, pen, cut, m, [&] {
    PaintPrint(cr, spec.print, spec.accent, 86, 0.9);
    if (spec.trim == Trim::Band)
      Fill(
          cr, [](cairo_t* c) { cairo_rectangle(c, -600, 760, 1200, 74); }, spec.accent);
  });
  if (spec.trim == Trim::Lace) {
    for (int i = -5; i <= 5; ++i)
      Solid(cr, [&](cairo_t* c) { CirclePath(c, i * 52.0, hem + 14 - std::abs(i) * 1.5, 26); }, MatOf(palette::kWhite),
            pen.thin, {0, -6, 0, 0, 0, true, false, true});
  }
  PaintCollar(cr, pen, spec);
  PaintShirtTrim(cr, pen, spec, hem);
}

// ---- Pants and skirts -----------------------------------------------------------------

namespace {

double WaistY(const PantsSpec& spec) { return spec.highWaist ? 1000 : 1090; }

Half HipsHalf(double waist) {
  const double w = waist < 1050 ? 252 : 266;
  return {{0, waist},
          {{{w * 0.5, waist}, {w * 0.9, waist}, {w, waist}},
           {{w + 12, waist + 60}, {308, 1150}, {308, 1220}},
           {{308, 1290}, {302, 1330}, {290, 1345}},
           {{200, 1402}, {80, 1406}, {0, 1406}}}};
}

struct LegCut {
  double t1, grow, flare;
};

// In Legs order: Shorts, Bermuda, Capri, Long, Skinny, Flare, Jogger, Wide.
constexpr std::array<LegCut, 8> kLegCuts{{{0.2, 26, 20},
                                          {0.46, 26, 10},
                                          {0.74, 18, 0},
                                          {1.0, 22, 0},
                                          {1.0, 9, 0},
                                          {1.0, 14, 170},
                                          {0.97, 30, -10},
                                          {1.0, 46, 120}}};
static_assert(kLegCuts.size() == CutCount(Legs::Wide));

void PaintLegsPart(cairo_t* cr, const Pen& pen, const PantsSpec& spec, const Mat& m) {
  const LegCut lc = ByCut(kLegCuts, spec.legs);
  for (int side : {-1, 1}) {
    Tube leg = Leg(side);
    leg.wb += lc.flare;
    const PathFn path = [&](cairo_t* c) { TubePath(c, leg, 0, lc.t1, lc.grow, true, false); };
    Garment(cr, pen, {path, {}, {}}, m, [&] {
      PaintPrint(cr, spec.print, spec.accent, 90, 0.9);
      if (spec.trim == PantsTrim::Stripe)
        Stroke(
            cr,
            [&](cairo_t* c) {
              const P a = leg.At(0.05) + leg.Normal(0.05) * (-side * (leg.Width(0.05) / 2 + lc.grow - 14));
              const P b = leg.At(lc.t1) + leg.Normal(lc.t1) * (-side * (leg.Width(lc.t1) / 2 + lc.grow - 14));
              cairo_move_to(c, a.x, a.y);
              cairo_line_to(c, b.x, b.y);
            },
            spec.accent, pen.line * 4);
      if (spec.trim == PantsTrim::Jeans)
        Stitches(
            cr, pen,
            [&](cairo_t* c) {
              const double t0 = 0.08;
              const P a = leg.At(t0) + leg.Normal(t0) * (-side * (leg.Width(t0) / 2 + lc.grow - 18));
              const P b = leg.At(lc.t1) + leg.Normal(lc.t1) * (-side * (leg.Width(lc.t1) / 2 + lc.grow - 18));
              cairo_move_to(c, a.x, a.y);
              cairo_line_to(c, b.x, b.y);
            },
            spec.accent);
    });
    const bool cuff = spec.trim == PantsTrim::Cuffs || spec.legs == Legs::Jogger || spec.legs == Legs::Shorts;
    if (cuff) {
      Tube band = Leg(side);
      band.wb += lc.flare;
      const double g = spec.legs == Legs::Jogger ? lc.grow - 16 : lc.grow + 6;
      Solid(
          cr, [&](cairo_t* c) { TubePath(c, band, lc.t1 - 0.045, lc.t1, g, false, false); },
          MatOf(spec.legs == Legs::Jogger ? Tint(spec.colour, -0.15) : spec.accent), pen.line, kCloth);
    }
    if (spec.trim == PantsTrim::Cargo) {
      const P p = Leg(side).At(0.4) + P{side * 120.0, 0};
      Solid(
          cr, [&](cairo_t* c) { RoundedRectPath(c, p.x - 58, p.y - 60, 116, 130, 18); },
          MatOf(Tint(spec.colour, -0.08)), pen.line, kCloth);
      Solid(
          cr, [&](cairo_t* c) { RoundedRectPath(c, p.x - 64, p.y - 72, 128, 46, 14); }, MatOf(Tint(spec.colour, -0.16)),
          pen.line, kCloth);
    }
  }
}

// The band along the top of pants or a skirt, and what sits on it: a buckle, a bow or a button.
void WaistBand(cairo_t* cr, const Pen& pen, const PantsSpec& spec, const PathFn& shape, double waist) {
  const uint32_t band = spec.trim == PantsTrim::Belt ? spec.accent : Tint(spec.colour, -0.1);
  Garment(cr, pen, {shape, Above(waist + 48, 4), {}}, MatOf(band));
  if (spec.trim == PantsTrim::Belt)
    Solid(
        cr, [&](cairo_t* c) { RoundedRectPath(c, -40, waist + 2, 80, 46, 10); }, MatOf(palette::kSunshine), pen.line);
  if (spec.trim == PantsTrim::Bow) PaintBow(cr, pen, {0, waist + 24}, 46, spec.accent);
  if (spec.trim == PantsTrim::Jeans) PaintButton(cr, pen, {0, waist + 24}, 16, palette::kSunshine);
}

void PaintHips(cairo_t* cr, const Pen& pen, const PantsSpec& spec, const Mat& m) {
  const double waist = WaistY(spec);
  const Half hips = HipsHalf(waist);
  const PathFn path = [&](cairo_t* c) { SymmetricPath(c, hips); };
  Garment(cr, pen, {path, {}, {}}, m, [&] { PaintPrint(cr, spec.print, spec.accent, 90, 0.9); });
  WaistBand(cr, pen, spec, path, waist);
  if (spec.trim == PantsTrim::Jeans) {
    Stitches(
        cr, pen,
        [&](cairo_t* c) {
          cairo_move_to(c, 0, waist + 48);
          cairo_line_to(c, 0, 1290);
          cairo_curve_to(c, 0, 1320, -30, 1330, -60, 1300);
        },
        spec.accent);
    for (int side : {-1, 1})
      Stitches(
          cr, pen,
          [side, waist](cairo_t* c) {
            const double s = side;
            cairo_move_to(c, s * 120, waist + 50);
            cairo_curve_to(c, s * 140, waist + 120, s * 210, waist + 140, s * 270, waist + 130);
          },
          spec.accent);
  }
}

// Right-half outline of a skirt: top centre, down the right side, along the hem to the centre.
std::vector<P> SkirtRight(Skirt skirt, double waist) {
  const double w = waist < 1050 ? 254 : 268;
  std::vector<P> pts{{0, waist}, {w, waist}};
  auto scallops = [&pts](double x0, double y, int n, double dip) {
    for (int i = 0; i < n; ++i) {
      const double xa = x0 - i * x0 / n, xb = x0 - (i + 1) * x0 / n;
      pts.push_back({(xa + xb) / 2, y + dip});
      pts.push_back({xb, y});
    }
  };
  switch (skirt) {
    case Skirt::ALine:
      pts.insert(pts.end(), {{330, 1300}, {440, 1560}, {300, 1580}, {0, 1590}});
      break;
    case Skirt::Pleated:
      pts.insert(pts.end(), {{320, 1280}, {420, 1540}});
      for (int i = 0; i < 5; ++i) {
        pts.push_back({420 - (i + 0.5) * 84, 1562});
        pts.push_back({420 - (i + 1) * 84.0, 1540});
      }
      break;
    case Skirt::Tutu:
    case Skirt::Skater:
      pts.insert(pts.end(), {{340, 1240}, {490, 1470}});
      scallops(490, 1470, 4, 40);
      break;
    case Skirt::Tiered:
      pts.insert(pts.end(), {{330, 1300}, {370, 1400}, {430, 1530}, {470, 1690}});
      scallops(470, 1690, 5, 30);
      break;
    case Skirt::Pencil:
      pts.insert(pts.end(), {{300, 1220}, {310, 1450}, {290, 1760}, {0, 1770}});
      break;
    case Skirt::Bubble:
      pts.insert(pts.end(), {{360, 1200}, {420, 1380}, {340, 1530}, {180, 1548}, {0, 1550}});
      break;
    case Skirt::None:
      break;
  }
  if (pts.back().x > 0.5) pts.push_back({0, pts.back().y});
  return pts;
}

void PaintSkirt(cairo_t* cr, const Pen& pen, const PantsSpec& spec, const Mat& m) {
  const double waist = WaistY(spec);
  const bool pointy = spec.skirt == Skirt::Pleated;
  const bool smooth = spec.skirt == Skirt::Bubble;
  if (spec.skirt == Skirt::Tutu) {
    // Layers of tulle, the longest behind.
    for (int layer = 0; layer < 3; ++layer) {
      std::vector<P> pts = SkirtRight(Skirt::Tutu, waist);
      for (P& p : pts)
        if (p.y > waist + 1) p = {p.x * (1.0 - layer * 0.07), waist + (p.y - waist) * (1.0 - layer * 0.18)};
      const Mat lm = layer == 1 ? MatOf(Tint(spec.colour, 0.3)) : m;
      Garment(cr, pen, {[&](cairo_t* c) { SymPoints(c, pts, false); }, {}, {}}, lm);
    }
  } else {
    const std::vector<P> pts = SkirtRight(spec.skirt, waist);
    const PathFn path = [&](cairo_t* c) { SymPoints(c, pts, smooth); };
    Garment(cr, pen, {path, {}, {}}, m, [&] {
      PaintPrint(cr, spec.print, spec.accent, 90, 0.9);
      if (pointy)
        for (int i = -4; i <= 4; ++i) StrokeLine(cr, {i * 60.0, waist + 60}, {i * 92.0, 1540}, m.shade, pen.thin * 1.4);
      if (spec.skirt == Skirt::Tiered)
        for (double y : {1300.0, 1480.0})
          Fill(
              cr, [y](cairo_t* c) { cairo_rectangle(c, -700, y, 1400, 34); }, m.shade, 0.8);
      if (spec.skirt == Skirt::Skater)
        for (int i = -3; i <= 3; ++i)
          Stroke(
              cr,
              [i, waist](cairo_t* c) {
                cairo_move_to(c, i * 50.0, waist + 120);
                cairo_curve_to(c, i * 70.0, 1300, i * 110.0, 1400, i * 125.0, 1500);
              },
              m.shade, pen.thin * 1.4);
    });
    if (spec.skirt == Skirt::Pencil) StrokeLine(cr, {150, 1770}, {150, 1620}, palette::kPlum, pen.line);
  }
  const std::vector<P> top = SkirtRight(spec.skirt == Skirt::Tutu ? Skirt::ALine : spec.skirt, waist);
  WaistBand(
      cr, pen, spec, [&](cairo_t* c) { SymPoints(c, top, smooth); }, waist);
}

}  // namespace

void PaintPants(cairo_t* cr, const Pen& pen, const PantsSpec& spec) {
  const Mat m = MatOf(spec.colour);
  if (spec.skirt != Skirt::None) {
    PaintSkirt(cr, pen, spec, m);
    return;
  }
  PaintLegsPart(cr, pen, spec, m);
  PaintHips(cr, pen, spec, m);
}

// ---- Socks ----------------------------------------------------------------------------

namespace {

// Where each sock starts on the leg (0 hip .. 1 ankle), in SockLength order: Ankle, Crew,
// Knee, Over, Warmers.
constexpr std::array<double, 5> kSockTop{0.88, 0.68, 0.4, 0.2, 0.48};
static_assert(kSockTop.size() == CutCount(SockLength::Warmers));

void PaintWarmer(cairo_t* cr, const Pen& pen, const SockSpec& spec, int side) {
  const Tube leg = Leg(side);
  const Mat m = MatOf(spec.colour);
  const int rolls = 6;
  for (int i = rolls - 1; i >= 0; --i) {
    const double t0 = 0.48 + i * 0.075, t1 = t0 + 0.1;
    const PathFn roll = [&](cairo_t* c) {
      const P a = leg.At(t0), b = leg.At(t1);
      const double w = leg.Width((t0 + t1) / 2) / 2 + 34;
      RoundedRectPath(c, (a.x + b.x) / 2 - w, a.y, 2 * w, b.y - a.y, 40);
    };
    Garment(cr, pen, {roll, {}, {}}, m, [&] { PaintPrint(cr, spec.print, spec.accent, 70, 0.9); });
  }
}

void PaintFrill(cairo_t* cr, const Pen& pen, const Tube& leg, double t, double grow) {
  const P c = leg.At(t);
  const double w = leg.Width(t) / 2 + grow;
  for (int i = 0; i < 5; ++i) {
    const double x = c.x - w + (i + 0.5) * (2 * w / 5);
    Solid(cr, [&](cairo_t* cc) { CirclePath(cc, x, c.y - 6, w / 5 + 4); }, MatOf(palette::kWhite), pen.thin,
          {0, -5, 0, 0, 0, true, false, true});
  }
}

}  // namespace

void PaintSocks(cairo_t* cr, const Pen& pen, const SockSpec& spec) {
  const Mat m = MatOf(spec.colour);
  for (int side : {-1, 1}) {
    if (spec.length == SockLength::Warmers) {
      PaintWarmer(cr, pen, spec, side);
      continue;
    }
    const Tube leg = Leg(side);
    const double t0 = ByCut(kSockTop, spec.length);
    const auto inside = [&] { PaintPrint(cr, spec.print, spec.accent, 70, 0.9); };
    Garment(cr, pen, {[&](cairo_t* c) { TubePath(c, leg, t0, 1, 8, false, true); }, {}, {}}, m, inside);
    Garment(cr, pen, {[&](cairo_t* c) { FootPath(c, side, 8); }, {}, {}}, m, inside);
    Solid(
        cr, [&](cairo_t* c) { TubePath(c, leg, t0, t0 + 0.05, 14, false, false); },
        MatOf(spec.frill ? palette::kWhite : spec.accent), pen.line, kCloth);
    if (spec.frill) PaintFrill(cr, pen, leg, t0, 14);
  }
}

// ---- Shoes ----------------------------------------------------------------------------

namespace {

double LegT(double y) { return std::clamp((y - 1250) / 1150.0, 0.0, 1.0); }

void Sole(cairo_t* cr, const Pen& pen, int side, double bottom, uint32_t colour, double top = 2518) {
  const double s = side;
  const double x0 = s > 0 ? 26 : -256;
  Solid(
      cr, [&](cairo_t* c) { RoundedRectPath(c, x0, top, 230, bottom - top, std::min(30.0, (bottom - top) / 2)); },
      MatOf(colour), pen.line, kCloth);
}

void Upper(cairo_t* cr, const Pen& pen, int side, double grow, const Mat& m, const PathFn& keep = {},
           const std::function<void()>& inside = {}) {
  Garment(cr, pen, {[&](cairo_t* c) { FootPath(c, side, grow); }, keep, {}}, m, inside);
}

void Shaft(cairo_t* cr, const Pen& pen, int side, double top, double grow, const Mat& m,
           const std::function<void()>& inside = {}) {
  const Tube leg = Leg(side);
  Garment(cr, pen, {[&](cairo_t* c) { TubePath(c, leg, LegT(top), 1, grow, false, true); }, {}, {}}, m, inside);
}

void Laces(cairo_t* cr, const Pen& pen, int side, double y0, double y1, uint32_t colour) {
  const double x = side * 140.0;
  for (double y = y0; y < y1; y += 38) {
    Cased(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, x - 34, y);
          cairo_line_to(c, x + 34, y + 18);
          cairo_move_to(c, x + 34, y);
          cairo_line_to(c, x - 34, y + 18);
        },
        colour, pen.line * 1.1, pen.line * 2.4);
  }
}

void ToeCap(cairo_t* cr, int side, uint32_t colour) {
  Fill(
      cr, [side](cairo_t* c) { EllipsePath(c, side * 142.0, 2540, 110, 46); }, colour);
}

void ShoeSneaker(cairo_t* cr, const Pen& pen, const ShoeSpec& spec, int side, const Mat& m, const Mat&, double s) {
  const double bottom = spec.cut == ShoeCut::Platform ? 2640 : 2594;
  Sole(cr, pen, side, bottom, spec.accent);
  if (spec.cut == ShoeCut::Platform) StrokeLine(cr, {s * 40, 2590}, {s * 240, 2590}, spec.colour, pen.line * 2);
  Upper(cr, pen, side, 20, m, Above(2548, 0), [&] { ToeCap(cr, side, spec.accent); });
  Laces(cr, pen, side, 2380, 2470, palette::kWhite);
}

void ShoeHighTop(cairo_t* cr, const Pen& pen, const ShoeSpec& spec, int side, const Mat& m, const Mat& a, double s) {
  Sole(cr, pen, side, 2594, palette::kWhite);
  Shaft(cr, pen, side, 2200, 26, m);
  Upper(cr, pen, side, 22, m, Above(2548, 0), [&] { ToeCap(cr, side, palette::kWhite); });
  Solid(
      cr, [&](cairo_t* c) { CirclePath(c, s * 200, 2290, 34); }, a, pen.thin);
  Fill(
      cr, [&](cairo_t* c) { StarPath(c, s * 200, 2290, 22); }, spec.colour);
  Laces(cr, pen, side, 2230, 2470, palette::kWhite);
}

void ShoeLow(cairo_t* cr, const Pen& pen, const ShoeSpec& spec, int side, const Mat& m, const Mat&, double s) {
  const double vamp = spec.cut == ShoeCut::Ballet ? 2470 : 2440;
  Sole(cr, pen, side, 2584, Tint(spec.colour, -0.35), 2530);
  Upper(cr, pen, side, 14, m, Below(vamp, -14));
  if (spec.cut == ShoeCut::MaryJane) {
    Solid(
        cr, [&](cairo_t* c) { RoundedRectPath(c, s > 0 ? 50 : -236, 2396, 186, 36, 18); }, m, pen.line, kCloth);
    PaintButton(cr, pen, {s * 206, 2414}, 15, spec.accent);
  } else if (spec.cut == ShoeCut::Ballet) {
    PaintBow(cr, pen, {s * 140, 2470}, 34, spec.accent);
  } else {
    Solid(
        cr, [&](cairo_t* c) { RoundedRectPath(c, s * 140 - 70, 2450, 140, 40, 12); }, MatOf(Tint(spec.colour, -0.12)),
        pen.line, kCloth);
    Fill(
        cr, [&](cairo_t* c) { RoundedRectPath(c, s * 140 - 26, 2462, 52, 14, 7); }, palette::kPlum);
  }
}

void ShoeBoot(cairo_t* cr, const Pen& pen, const ShoeSpec& spec, int side, const Mat& m, const Mat& a, double s) {
  const double top = ShoeTop(spec.cut);
  const double grow = spec.cut == ShoeCut::RainBoot ? 46 : 28;
  Sole(cr, pen, side, 2600, Tint(spec.colour, -0.4));
  const auto gloss = [&] {
    if (spec.cut == ShoeCut::RainBoot) {
      PaintPrint(cr, Print::Dots, spec.accent, 80, 0.9);
      Fill(
          cr, [&](cairo_t* c) { RoundedRectPath(c, s * 136 - s * 70 - 14, top + 60, 28, 340, 14); }, palette::kWhite,
          0.55);
    }
  };
  Shaft(cr, pen, side, top, grow, m, gloss);
  Upper(cr, pen, side, grow - 4, m, Above(2556, 0), gloss);
  Solid(
      cr, [&](cairo_t* c) { TubePath(c, Leg(side), LegT(top), LegT(top) + 0.06, grow + 10, false, false); }, a,
      pen.line, kCloth);
  if (spec.cut == ShoeCut::TallBoot) {
    Solid(
        cr, [&](cairo_t* c) { TubePath(c, Leg(side), 0.8, 0.84, 34, false, false); }, a, pen.line, kCloth);
    Solid(
        cr, [&](cairo_t* c) { RoundedRectPath(c, s * 200 - 24, 2180, 48, 42, 8); }, MatOf(palette::kSunshine),
        pen.thin);
  }
}

void ShoeSandal(cairo_t* cr, const Pen& pen, const ShoeSpec& spec, int side, const Mat& m, const Mat& a, double s) {
  const bool wedge = spec.cut == ShoeCut::Wedge;
  Sole(cr, pen, side, wedge ? 2620 : 2580, wedge ? kRattan : spec.accent, wedge ? 2530 : 2540);
  for (double y : {2430.0, 2500.0})
    Solid(
        cr, [&](cairo_t* c) { RoundedRectPath(c, s > 0 ? 36 : -252, y, 216, 34, 17); }, m, pen.line, kCloth);
  Solid(
      cr, [&](cairo_t* c) { TubePath(c, Leg(side), 0.93, 0.975, 10, false, false); }, m, pen.line, kCloth);
  Solid(
      cr, [&](cairo_t* c) { FlowerPath(c, s * 140, 2446, 34, 5); }, a, pen.thin);
  Fill(
      cr, [&](cairo_t* c) { CirclePath(c, s * 140, 2446, 10); }, palette::kSunshine);
}

void ShoeBunny(cairo_t* cr, const Pen& pen, const ShoeSpec& spec, int side, const Mat& m, const Mat&, double s) {
  for (double dx : {-46.0, 40.0})
    Solid(
        cr,
        [&](cairo_t* c) {
          cairo_save(c);
          cairo_translate(c, s * 140 + dx, 2330);
          cairo_rotate(c, dx * 0.005);
          EllipsePath(c, 0, 0, 32, 110);
          cairo_restore(c);
        },
        m, pen.line, kCloth);
  const PathFn body = [&](cairo_t* c) { BlobPath(c, s * 140, 2495, 150, 96, 14, 0.05, side > 0 ? 5u : 6u); };
  Solid(cr, body, m, pen.line, kCloth);
  for (double dx : {-40.0, 40.0})
    Fill(
        cr, [&](cairo_t* c) { CirclePath(c, s * 140 + dx, 2470, 12); }, palette::kPlum);
  Fill(
      cr, [&](cairo_t* c) { EllipsePath(c, s * 140, 2500, 16, 11); }, spec.accent);
}

void ShoeSkate(cairo_t* cr, const Pen& pen, const ShoeSpec& spec, int side, const Mat& m, const Mat&, double s) {
  for (double dx : {-60.0, 60.0}) {
    Solid(
        cr, [&](cairo_t* c) { CirclePath(c, s * 140 + dx, 2630, 40); }, MatOf(spec.accent), pen.line, kCloth);
    Fill(
        cr, [&](cairo_t* c) { CirclePath(c, s * 140 + dx, 2630, 12); }, palette::kWhite);
  }
  Sole(cr, pen, side, 2604, kSteel, 2560);
  Shaft(cr, pen, side, 2180, 30, m);
  Upper(cr, pen, side, 24, m, Above(2566, 0), [&] { ToeCap(cr, side, palette::kWhite); });
  Laces(cr, pen, side, 2220, 2470, palette::kWhite);
}

using ShoePainter = void (*)(cairo_t*, const Pen&, const ShoeSpec&, int, const Mat&, const Mat&, double);
// In ShoeCut order.
constexpr std::array<ShoePainter, 13> kShoes{ShoeSneaker, ShoeLow,    ShoeLow,     ShoeBoot,    ShoeBoot,
                                             ShoeBoot,    ShoeSandal, ShoeHighTop, ShoeSneaker, ShoeBunny,
                                             ShoeSkate,   ShoeLow,    ShoeSandal};
static_assert(kShoes.size() == CutCount(ShoeCut::Wedge));

void PaintShoe(cairo_t* cr, const Pen& pen, const ShoeSpec& spec, int side) {
  ByCut(kShoes, spec.cut)(cr, pen, spec, side, MatOf(spec.colour), MatOf(spec.accent), side);
}

}  // namespace

double ShoeTop(ShoeCut cut) {
  // In ShoeCut order: Sneaker, MaryJane, Ballet, AnkleBoot, TallBoot, RainBoot, Sandal, HighTop,
  // Platform, Bunny, Skate, Loafer, Wedge.
  constexpr std::array<double, 13> kTops{2370, 2370, 2370, 2140, 1790, 1930, 2370, 2200, 2370, 2210, 2180, 2370, 2370};
  static_assert(kTops.size() == CutCount(ShoeCut::Wedge));
  return ByCut(kTops, cut);
}

void PaintShoes(cairo_t* cr, const Pen& pen, const ShoeSpec& spec) {
  PaintShoe(cr, pen, spec, -1);
  PaintShoe(cr, pen, spec, 1);
}

}  // namespace art::kit
