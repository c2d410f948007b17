#pragma once
// The character artist's drawing kit: materials with one shade and one highlight, shaded
// outlined shapes, tubes for limbs and sleeves, symmetric paths, prints and small motifs.
// Every helper leaves the cairo state as it found it (path cleared).
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "art/draw.h"
#include "art/kit/rig.h"

namespace art::kit {

struct P {
  double x = 0, y = 0;
  friend P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
  friend P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
  friend P operator*(P a, double s) { return {a.x * s, a.y * s}; }
};
P Mix(P a, P b, double t);
// A rig point in face space (origin at the face centre, y down), where painters draw.
constexpr P Face(rig::Point p) { return {rig::ToFace(p).x, rig::ToFace(p).y}; }

// Appends a path to the context (in its current user space).
using PathFn = std::function<void(cairo_t*)>;

// A material: its base colour, its one shade and its one highlight.
struct Mat {
  uint32_t base = 0, shade = 0, light = 0;
};
Mat MatOf(uint32_t base, double shade = -0.2, double light = 0.55);

// Line widths in the painter's user space: the plum outline and the thinner detail line.
// The rig is seen at scale 0.5 to 0.8, so its outline is drawn a little wider than 3 px.
struct Pen {
  double line = 4.6;
  double thin = 3.2;
};

// Where the light comes from: the shade falls on the side away from it.
struct Finish {
  double shadeDx = -10, shadeDy = -22;  // how far the lit copy of the shape is shifted
  double lightDx = 9, lightDy = 13;     // how far the unlit copy is shifted for the rim light
  double lightAlpha = 0.9;
  bool shade = true, light = true, outline = true;
};

// How much work a context wants of a painter. A thumbnail shows an item at a small scale,
// where intersecting a clip's polygon with every shape costs more than its few pixels:
// Framed clips by mask and spends polyline points by the size they land at. Whole paints
// as on the character. Cairo already drops shapes wholly outside the clip cheaply.
enum class Detail { Whole, Framed };
void SetDetail(cairo_t* cr, Detail detail);
void ClearDetail(cairo_t* cr);
Detail DetailOf(cairo_t* cr);  // Whole unless set
bool DetailIsSet(cairo_t* cr);
// cairo_clip to the current path, by mask under Framed detail.
void ClipToPath(cairo_t* cr);
// Points for a polyline about `length` user units long, at most `most` (what it takes at
// full size), at least `least`: under Framed detail one per few device pixels.
int PolylineSteps(cairo_t* cr, double length, int least, int most);

void Fill(cairo_t* cr, const PathFn& path, uint32_t rgb, double alpha = 1.0);
void Stroke(cairo_t* cr, const PathFn& path, uint32_t rgb, double width, double alpha = 1.0);
// A straight stroke from a to b.
void StrokeLine(cairo_t* cr, P a, P b, uint32_t rgb, double width, double alpha = 1.0);
// A cord, strap or lace: a plum stroke `casing` wide with a coloured core `width` wide.
void Cased(cairo_t* cr, const PathFn& path, uint32_t rgb, double width, double casing);
void Outline(cairo_t* cr, const PathFn& path, double width);
// Paints rgb inside path where the path shifted by (dx, dy) does not reach: a crescent.
void Crescent(cairo_t* cr, const PathFn& path, uint32_t rgb, double dx, double dy, double alpha = 1.0);
// Base fill, shade crescent, rim light, plum outline: the one look of every material.
void Solid(cairo_t* cr, const PathFn& path, const Mat& m, double line, const Finish& f = {});
// Runs draw with the clip set to path.
void Clipped(cairo_t* cr, const PathFn& path, const std::function<void()>& draw);

// Cubic segments of the right half of a shape symmetric about x = 0; SymmetricPath closes it
// through the mirrored left half. start and the last end point lie on x = 0.
struct Seg {
  P c1, c2, p;
};
struct Half {
  P start;
  std::vector<Seg> segs;
};
void SymmetricPath(cairo_t* cr, const Half& half, double cx = 0);
// The same half with every point off the axis moved outwards by dx.
Half Widen(const Half& half, double dx);

// A tube along a quadratic curve a-c-b whose width runs from wa to wb; t0..t1 picks a part,
// round caps where asked. Limbs, sleeves, trouser legs, socks and straps are tubes.
struct Tube {
  P a, c, b;
  double wa = 0, wb = 0;
  P At(double t) const;
  P Normal(double t) const;
  double Width(double t) const { return wa + (wb - wa) * t; }
};
void TubePath(cairo_t* cr, const Tube& tube, double t0, double t1, double grow = 0, bool capStart = true,
              bool capEnd = true);
// A closed smooth path through points (Catmull-Rom turned into cubics).
void SmoothClosedPath(cairo_t* cr, const std::vector<P>& pts);
void PolygonPath(cairo_t* cr, std::initializer_list<P> pts);
// A closed path from start through cubic segments (the last one usually ends at start).
void CurvePath(cairo_t* cr, P start, std::initializer_list<Seg> segs);

// Motifs.
void HeartPath(cairo_t* cr, double cx, double cy, double r, double angle = 0);
void StarPath(cairo_t* cr, double cx, double cy, double r, int points = 5, double inner = 0.48, double angle = 0);
void FlowerPath(cairo_t* cr, double cx, double cy, double r, int petals = 5, double angle = 0);
void CirclePath(cairo_t* cr, double cx, double cy, double r);
// An arc of the ellipse round c from angle a0 to a1 (radians, clockwise on screen), added to the
// current path like cairo_arc.
void ArcPath(cairo_t* cr, P c, double rx, double ry, double a0, double a1);
// A wobbly blob through n points around an ellipse; seed picks the wobble.
void BlobPath(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double wobble, unsigned seed);
// Two white catch-lights, the big one upper left.
void CatchLights(cairo_t* cr, double cx, double cy, double r);
// A small sparkle with its own soft glow.
void Sparkle(cairo_t* cr, double cx, double cy, double r, uint32_t rgb = palette::kWhite, double alpha = 1.0);

// A round button with two holes, and a ribbon bow.
void PaintButton(cairo_t* cr, const Pen& pen, P c, double r, uint32_t colour);
void PaintBow(cairo_t* cr, const Pen& pen, P c, double r, uint32_t colour);

// Prints drawn over the current clip (call inside Clipped).
enum class Print { None, Stripes, Bands, Dots, Stars, Hearts, Checks, Flowers, Zigzag, Sparkles };
void PaintPrint(cairo_t* cr, Print print, uint32_t rgb, double size, double alpha = 1.0);

// A small deterministic random stream for painters (each painter owns its own).
class Dice {
 public:
  explicit Dice(unsigned seed) : state_((seed * 2654435761u + 12345u) | 1u) {}
  double Next();  // 0..1
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  unsigned state_;
};

}  // namespace art::kit
