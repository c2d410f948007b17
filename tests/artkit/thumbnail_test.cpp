// Wardrobe button thumbnails are painted at their own scale (clips by mask, polylines sized by
// the pixels they land at) and still look as the item painted in full detail and clipped.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "art/kit/kit.h"
#include "art/kit/shapes.h"
#include "art/kit/sprites.h"
#include "tests/artkit/raster.h"

namespace {

using namespace art::kit;

cairo_surface_t* PaintThumb(const engine::SpriteDef& def, bool wholeDetail) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kThumbSize),
                                                  static_cast<int>(kThumbSize));
  cairo_t* cr = cairo_create(s);
  if (wholeDetail) SetDetail(cr, Detail::Whole);
  def.paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

struct Difference {
  double mean = 0;      // per channel, in 1/255 steps
  double farShare = 0;  // share of channels off by more than 32/255
};

Difference Compare(cairo_surface_t* a, cairo_surface_t* b) {
  const unsigned char* pa = cairo_image_surface_get_data(a);
  const unsigned char* pb = cairo_image_surface_get_data(b);
  const int bytes = cairo_image_surface_get_stride(a) * cairo_image_surface_get_height(a);
  double sum = 0, far = 0;
  for (int i = 0; i < bytes; ++i) {
    const int d = std::abs(pa[i] - pb[i]);
    sum += d;
    far += d > 32;
  }
  return {sum / bytes, far / bytes};
}

TEST(ArtkitThumbnails, EveryCategoryLooksAsItsItemPaintedWholeThenClipped) {
  for (const WardrobeCategory& category : kWardrobe) {
    for (const int index : {0, category.count / 2, category.count - 1}) {
      const std::string name = ItemThumbName(category.name, index);
      const engine::SpriteDef& def = *artkit_test::Kit().Find(name);
      cairo_surface_t* framed = PaintThumb(def, false);
      cairo_surface_t* whole = PaintThumb(def, true);
      ASSERT_TRUE(artkit_test::FindInk(whole).any) << name;
      const Difference d = Compare(framed, whole);
      // Only antialiased edge pixels may differ, and only a little.
      EXPECT_LT(d.mean, 0.5) << name;
      EXPECT_LT(d.farShare, 0.002) << name;
      cairo_surface_destroy(framed);
      cairo_surface_destroy(whole);
    }
  }
}

// Straight segments of a small sleeve-like tube and a heart as the painter builds them
// (cairo sizes its own arcs by the scale already).
struct Seen {
  Detail detail = Detail::Whole;
  int tubePoints = 0, heartPoints = 0;
};

int PointsOf(cairo_t* cr, const std::function<void()>& build) {
  cairo_new_path(cr);
  build();
  cairo_path_t* path = cairo_copy_path(cr);
  int points = 0;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length)
    points += path->data[i].header.type == CAIRO_PATH_LINE_TO;
  cairo_path_destroy(path);
  cairo_new_path(cr);
  return points;
}

Painter Probe(Seen& seen) {
  return [&seen](cairo_t* cr, const Pen&) {
    seen.detail = DetailOf(cr);
    seen.tubePoints = PointsOf(cr, [cr] { TubePath(cr, {{0, 0}, {60, 20}, {120, 0}, 30, 20}, 0, 1); });
    seen.heartPoints = PointsOf(cr, [cr] { HeartPath(cr, 0, 0, 20); });
  };
}

TEST(ArtkitThumbnails, ThumbnailsBuildShapesForTheirScaleAndItemsInFull) {
  const Box box{-500, -500, 500, 500};
  struct Case {
    const char* what;
    bool thumb;
    bool callerAsksWhole;
    Detail expected;
    bool fewerPoints;
  };
  const std::vector<Case> cases{
      {"on-character item", false, false, Detail::Whole, false},
      {"thumbnail", true, false, Detail::Framed, true},
      {"thumbnail painted as reference", true, true, Detail::Whole, false},
  };
  Seen full;
  {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(s);
    Probe(full)(cr, Pen{});
    cairo_destroy(cr);
    cairo_surface_destroy(s);
  }
  for (const Case& c : cases) {
    Seen seen;
    const engine::SpriteDef def =
        c.thumb ? ThumbSprite("probe.thumb", "probe", box, Probe(seen)) : RigSprite("probe", "probe", box, Probe(seen));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 220, 220);
    cairo_t* cr = cairo_create(s);
    if (c.callerAsksWhole) SetDetail(cr, Detail::Whole);
    def.paint(cr);
    EXPECT_EQ(DetailIsSet(cr), c.callerAsksWhole) << c.what << ": the context is left as it was";
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    EXPECT_EQ(seen.detail, c.expected) << c.what;
    EXPECT_EQ(seen.tubePoints < full.tubePoints, c.fewerPoints) << c.what;
    EXPECT_EQ(seen.heartPoints < full.heartPoints, c.fewerPoints) << c.what;
    EXPECT_GT(seen.heartPoints, 8) << c.what << ": still a heart";
  }
}

}  // namespace
