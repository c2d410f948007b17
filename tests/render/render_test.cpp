/*
 * Draws short lists of sprites, rects and texts into offscreen frames, then checks the pixels read
 * back and the renderer's counters for misses, waits, held frames, composed layers and bytes. The
 * fixture's renderer is 1080 x 1920 px, with 192 px to a world unit and the origin at pixel (540,
 * 960). Tests that need a budget, a size or a history of their own make further renderers on the
 * same log, and some of these serve as the reference picture. SetWaitForPaint and WaitForPrewarm
 * decide which rasters exist when a frame is drawn, so their order around Draw matters. The last
 * test checks Trim on a bare raster.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <future>
#include <limits>
#include <mutex>
#include <new>
#include <thread>
#include <tuple>

#include "platform/render/letterbox.h"
#include "platform/render/png.h"
#include "platform/render/raster.h"
#include "render_fixture.h"

namespace render::test {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::FillMethod;

struct Probe {
  float u, v;  // position inside the unit quad at the centre, v down
  Rgb expected;
};

struct SpriteCase {
  std::string name;
  DrawItem item;
  std::vector<Probe> probes;
};

// Pixel of a unit-square position for a 1 x 1 world quad at the origin.
std::array<int, 2> QuadPixel(float u, float v) {
  // The quad is 192 px wide around (540, 960), so its top left corner is (540 - 96, 960 - 96) =
  // (444, 864). The middle, u = v = 0.5, gives (540, 960) again.
  return {static_cast<int>(444 + u * 192), static_cast<int>(864 + v * 192)};
}

// Works on its own copy of the item, so one base item can serve many cases without their changes
// adding up.
DrawItem With(DrawItem item, auto change) {
  change(item.sprite);
  return item;
}

std::vector<SpriteCase> SpriteCases() {
  const DrawItem unit = SpriteItem("red", {0, 0}, {1, 1});
  const DrawItem white = SpriteItem("white", {0, 0}, {1, 1});
  const DrawItem halves = SpriteItem("halves", {0, 0}, {1, 1});
  // A rect names no sprite, so its colour comes from the tint alone. The name is cleared to make
  // sure that nothing is looked up in the catalogue.
  DrawItem rect = unit;
  rect.kind = DrawItem::Kind::Rect;
  rect.sprite.sprite.clear();
  rect.sprite.color = Color::Hex(0x8A5CFF);
  const Rgb violet{0x8A, 0x5C, 0xFF};
  // Expected values follow from the geometry. Red at half alpha over cream (255, 244, 232) gives
  // (255, 122, 116). A size of 2 x 0.5 units spans u from -0.5 to 1.5 and v from 0.25 to 0.75, so
  // v = 0.2 is already outside. The centre (1, -1) is pixel (732, 1152), which is u = v = 1.5. The
  // square turned by 45 degrees reaches 0.707 units from its centre along the axes, so (0.5,
  // 0.05), at 0.45, is inside.
  return {
      {"plain", unit, {{0.5f, 0.5f, kRed}, {0.02f, 0.02f, kRed}, {-0.1f, 0.5f, kCream}, {1.1f, 0.5f, kCream}, {0.5f, -0.1f, kCream}}},
      {"tinted", With(white, [](auto& s) { s.color = Color::Hex(0x1FB5A8); }), {{0.5f, 0.5f, {0x1F, 0xB5, 0xA8}}}},
      {"half alpha", With(unit, [](auto& s) { s.color.a = 0.5f; }), {{0.5f, 0.5f, {255, 122, 116}}}},
      {"invisible", With(unit, [](auto& s) { s.color.a = 0; }), {{0.5f, 0.5f, kCream}}},
      {"flip x", With(halves, [](auto& s) { s.flipX = true; }), {{0.25f, 0.5f, kGreen}, {0.75f, 0.5f, kRed}}},
      // A quarter turn counter-clockwise takes the left half to the bottom.
      {"rotated", With(halves, [](auto& s) { s.rotation = 90; }), {{0.5f, 0.75f, kRed}, {0.5f, 0.25f, kGreen}}},
      {"scaled", With(unit, [](auto& s) { s.size = {2, 0.5f}; }),
       {{-0.4f, 0.5f, kRed}, {1.4f, 0.5f, kRed}, {0.5f, 0.2f, kCream}, {0.5f, 0.8f, kCream}}},
      {"offset", With(unit, [](auto& s) { s.center = {1, -1}; }), {{0.5f, 0.5f, kCream}, {1.5f, 1.5f, kRed}}},
      {"transparent around", SpriteItem("dot", {0, 0}, {1, 1}), {{0.5f, 0.5f, kBlue}, {0.03f, 0.03f, kCream}}},
      {"rect", rect, {{0.5f, 0.5f, violet}, {0.03f, 0.03f, violet}}},
      // A 45-degree square leaves the corners of its upright box empty.
      {"rotated rect", With(rect, [](auto& s) { s.rotation = 45; }),
       {{0.5f, 0.5f, violet}, {0.03f, 0.03f, kCream}, {0.97f, 0.97f, kCream}, {0.5f, 0.05f, violet}}},
      {"flipped rect fill", With(rect, [](auto& s) {
         // The flip mirrors the fill as well: the half that is kept shows on the right, at u =
         // 0.75, and the left half stays empty.
         s.fill = FillMethod::Horizontal;
         s.fillAmount = 0.5f;
         s.flipX = true;
       }), {{0.75f, 0.5f, violet}, {0.25f, 0.5f, kCream}}},
  };
}

// googletest finds this by argument-dependent lookup and prints the case's name in failure
// messages, so it has to stay in the namespace of SpriteCase.
void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.name; }

// googletest builds a new fixture for every parameter, so each case starts with a renderer that
// has painted nothing and a log without errors.
class SpriteCaseTest : public RenderTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SpriteCaseTest, PixelsLandWhereTheSpriteIs) {
  const SpriteCase& c = GetParam();
  const Frame f = Draw({c.item});
  for (const Probe& p : c.probes) {
    const auto [x, y] = QuadPixel(p.u, p.v);
    EXPECT_TRUE(Near(f.At(x, y), p.expected)) << "at (" << p.u << "," << p.v << "): " << Show(f.At(x, y))
                                               << " expected " << Show(p.expected);
  }
  EXPECT_EQ(Errors(), 0u);
}

// In motion a sprite is drawn from a nearby painted size, stretched through a scratch
// texture: it must land, tinted and blended, exactly where the sprite would, and leave the
// frame drawing on.
TEST_P(SpriteCaseTest, StandInsInMotionLandWhereTheSpriteIs) {
  const SpriteCase& c = GetParam();
  DrawItem smaller = c.item;
  smaller.sprite.size = smaller.sprite.size * 0.9f;
  const DrawItem after = SpriteItem("dot", {-2, 3}, {0.8f, 0.8f});
  // Painted first: a window's frame waits only a few milliseconds for a sprite with no size.
  Draw({smaller, after});
  // Has to come after the first frame, which must wait for its rasters. From here on a frame draws
  // with what is already painted.
  renderer_->SetWaitForPaint(false);
  const uint64_t misses = renderer_->SpriteMisses();
  const Frame f = Draw({c.item, after});
  for (const Probe& p : c.probes) {
    const auto [x, y] = QuadPixel(p.u, p.v);
    EXPECT_TRUE(Near(f.At(x, y), p.expected)) << "at (" << p.u << "," << p.v << "): " << Show(f.At(x, y))
                                               << " expected " << Show(p.expected);
  }
  const auto [dx, dy] = Px(-2, 3);
  EXPECT_TRUE(Near(f.At(dx, dy), kBlue)) << "the sprite drawn after it: " << Show(f.At(dx, dy));
  // A rect has no raster to miss and an invisible sprite needs none, so both count 0. The dot
  // drawn after the item was painted at its very size and adds no miss either.
  const bool textured = c.item.kind == DrawItem::Kind::Sprite && c.item.sprite.color.a > 0;
  EXPECT_EQ(renderer_->SpriteMisses() - misses, textured ? 1u : 0u);  // the stand-in
  EXPECT_EQ(Errors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Render, SpriteCaseTest, ::testing::ValuesIn(SpriteCases()),
                         [](const auto& info) {
                           // Names of parameterised tests may hold only letters, digits and
                           // underscores, so "flip x" becomes "flip_x". The cast matters because
                           // isalnum is undefined for negative char values.
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// On SDL's path the scratch texture outlives the piece it was made for: a smaller stand-in
// drawn through it next shows its own pixels only, as on a renderer that never drew the
// larger one.
TEST_F(RenderTest, AStandInThroughAKeptScratchShowsOnlyItsOwnPixels) {
  // The alpha below 1 makes the piece blend, which sends its stretching through the scratch
  // texture.
  const auto red = [](float side) { return With(SpriteItem("red", {0, 0}, {side, side}), [](auto& s) { s.color.a = 0.8f; }); };
  const std::vector<DrawItem> painted{red(2.7f), SpriteItem("dot", {1, 2}, {0.9f, 0.9f})};
  const std::vector<DrawItem> small{SpriteItem("dot", {1, 2}, {1, 1})};
  renderer_->SetBlitThreads(0);  // SDL's path: the blitter stretches without a scratch
  Draw(painted);
  renderer_->SetWaitForPaint(false);
  // Drawn from the 2.7 unit raster, this makes a scratch for a piece of 576 x 576 px. The dot of
  // the next frame covers only 192 x 192 px, so leftovers of the red would have plenty of room to
  // show.
  Draw({red(3)});
  const Frame kept = Draw(small);
  auto fresh = Renderer::CreateOffscreen(1080, 1920, log_);
  ASSERT_NE(fresh, nullptr);
  fresh->SetBlitThreads(0);
  DrawOn(*fresh, painted);
  fresh->SetWaitForPaint(false);
  EXPECT_EQ(WorstChannel(kept, DrawOn(*fresh, small)), 0);
  EXPECT_EQ(Errors(), 0u);
}

struct FillCase {
  std::string name;
  FillMethod method;
  float amount;
  // Where the fill starts. Horizontal: 0 is left, 1 is right. Vertical: 0 is bottom, 1 is top.
  // Radial: 0 is bottom, 1 right, 2 top, 3 left.
  int origin;
  // Matters for radial fills only. A quarter from the bottom covers the bottom left quadrant
  // clockwise and the bottom right one counter-clockwise.
  bool clockwise;
  // Expected filled state of the quadrants: top-left, top-right, bottom-left, bottom-right.
  std::array<bool, 4> filled;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// The item kind is a second parameter because sprites and rects have to keep the same part for the
// same fill settings.
class FillTest : public RenderTest, public ::testing::WithParamInterface<std::tuple<FillCase, DrawItem::Kind>> {};

TEST_P(FillTest, KeepsTheFilledPart) {
  const auto& [c, kind] = GetParam();
  // With a red tint both kinds come out pure red: the rect takes its colour from the tint, and the
  // red sprite is unchanged by it. One set of expected quadrants can then serve both.
  DrawItem item = SpriteItem(kind == DrawItem::Kind::Rect ? "" : "red", {0, 0}, {1, 1});
  item.kind = kind;
  item.sprite.color = Color{1, 0, 0, 1};
  item.sprite.fill = c.method;
  item.sprite.fillAmount = c.amount;
  item.sprite.fillOrigin = c.origin;
  item.sprite.fillClockwise = c.clockwise;
  const Frame f = Draw({item});
  // Probes sit at the middle of each quadrant, well away from the fill's edges, in the order that
  // FillCase::filled uses.
  const std::array<std::array<float, 2>, 4> centres{{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}};
  for (size_t i = 0; i < 4; ++i) {
    const auto [x, y] = QuadPixel(centres[i][0], centres[i][1]);
    EXPECT_TRUE(Near(f.At(x, y), c.filled[i] ? kRed : kCream)) << "quadrant " << i << ": " << Show(f.At(x, y));
  }
}

// Combine runs each of the 12 fills with both kinds, 24 tests in all. An amount of 7 must act as a
// full fill. Three quarters clockwise from the right pass the bottom and the left and stop at the
// top, so only the top right quadrant stays empty.
INSTANTIATE_TEST_SUITE_P(
    Render, FillTest,
    ::testing::Combine(
        ::testing::Values(FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0.5f, 0, true, {1, 0, 1, 0}},
                          FillCase{"HorizontalFromRight", FillMethod::Horizontal, 0.5f, 1, true, {0, 1, 0, 1}},
                          FillCase{"VerticalFromBottom", FillMethod::Vertical, 0.5f, 0, true, {0, 0, 1, 1}},
                          FillCase{"VerticalFromTop", FillMethod::Vertical, 0.5f, 1, true, {1, 1, 0, 0}},
                          FillCase{"Empty", FillMethod::Horizontal, 0.0f, 0, true, {0, 0, 0, 0}},
                          FillCase{"OutOfRangeIsFull", FillMethod::Vertical, 7.0f, 0, true, {1, 1, 1, 1}},
                          FillCase{"RadialBottomClockwise", FillMethod::Radial360, 0.25f, 0, true, {0, 0, 1, 0}},
                          FillCase{"RadialBottomCounter", FillMethod::Radial360, 0.25f, 0, false, {0, 0, 0, 1}},
                          FillCase{"RadialTopClockwise", FillMethod::Radial360, 0.25f, 2, true, {0, 1, 0, 0}},
                          FillCase{"RadialRightThreeQuarters", FillMethod::Radial360, 0.75f, 1, true, {1, 0, 1, 1}},
                          FillCase{"RadialLeftHalfCounter", FillMethod::Radial360, 0.5f, 3, false, {0, 0, 1, 1}},
                          FillCase{"RadialFull", FillMethod::Radial360, 1.0f, 0, true, {1, 1, 1, 1}}),
        ::testing::Values(DrawItem::Kind::Sprite, DrawItem::Kind::Rect)),
    [](const auto& info) {
      // The kind has to be part of the name, since each fill appears twice and googletest requires
      // unique names within a suite.
      return std::get<0>(info.param).name +
             (std::get<1>(info.param) == DrawItem::Kind::Rect ? std::string("_Rect") : std::string("_Sprite"));
    });

TEST_F(RenderTest, NineSliceKeepsCornersAndStretchesTheRest) {
  // 5 x 1 units = 960 x 192 px; the 20-px corners must stay 20 px.
  DrawItem item = SpriteItem("panel", {0, 0}, {5, 1});
  item.sprite.sliced = true;
  const Frame sliced = Draw({item});
  // The panel is centred on (540, 960), so x runs from 540 - 480 to 540 + 480 and y from 960 - 96
  // to 960 + 96.
  const int left = 60, top = 864, right = 1020, bottom = 1056;
  EXPECT_TRUE(Near(sliced.At(left + 10, top + 10), kGreen));
  EXPECT_TRUE(Near(sliced.At(right - 10, bottom - 10), kGreen));
  // 30 px in from the left is past the 20 px corner, so the white edge between the corners must
  // show here.
  EXPECT_TRUE(Near(sliced.At(left + 30, top + 10), kWhite)) << Show(sliced.At(left + 30, top + 10));
  EXPECT_TRUE(Near(sliced.At(left + 10, top + 30), kWhite));
  EXPECT_TRUE(Near(sliced.At(540, 960), kWhite));
  EXPECT_TRUE(Near(sliced.At(left - 2, 960), kCream));

  // The same panel stretched whole smears its corners far along the edge.
  item.sprite.sliced = false;
  const Frame stretched = Draw({item});
  // Stretched whole, 100 reference px become 960, so a 20 px corner grows to 192 px wide and about
  // 38 px high. The point (30, 10), white when sliced, now falls inside it.
  EXPECT_TRUE(Near(stretched.At(left + 30, top + 10), kGreen));
}

TEST_F(RenderTest, NineSliceNarrowerThanItsBordersStillDraws) {
  // 0.1 units are about 19 px, less than the 40 px that two borders take. No room is left for the
  // white middle, so the green corners must fill the centre.
  DrawItem item = SpriteItem("panel", {0, 0}, {0.1f, 0.1f});
  item.sprite.sliced = true;
  const Frame f = Draw({item});
  EXPECT_TRUE(Near(f.At(540, 960), kGreen));
}

// Bounding box of the pixels that differ from the cream clear colour.
struct Ink {
  // The starting values lie beyond any frame, so the first inked pixel sets all four bounds.
  // Without ink they stay as they are and only count is meaningful.
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
  size_t count = 0;
};

Ink InkOf(const Frame& f) {
  Ink ink;
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < f.width; ++x) {
      // The tolerance of 8 per channel keeps the faintest edge pixels of the glyphs from widening
      // the box.
      if (Near(f.At(x, y), kCream, 8)) continue;
      ++ink.count;
      ink.minX = std::min(ink.minX, x);
      ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y);
      ink.maxY = std::max(ink.maxY, y);
    }
  }
  return ink;
}

TEST_F(RenderTest, TextDrawsInsideItsBox) {
  ASSERT_EQ(renderer_->FontError(), "");
  // Text has no raster of known shape to compare with, so the checks look at how much ink there is
  // and where its bounding box lies.
  const Ink regular = InkOf(Draw({TextItem("Hello", {0, 0}, {4, 1})}));
  ASSERT_GT(regular.count, 200u);
  // Centred on the box centre (540, 960).
  EXPECT_NEAR((regular.minX + regular.maxX) / 2.0, 540, 12);
  // The vertical tolerance is wider because "Hello" has tall letters but nothing below the
  // baseline, so its ink need not sit at the middle of the line.
  EXPECT_NEAR((regular.minY + regular.maxY) / 2.0, 960, 24);

  DrawItem bold = TextItem("Hello", {0, 0}, {4, 1});
  bold.text.bold = true;
  EXPECT_GT(InkOf(Draw({bold})).count, regular.count);
}

TEST_F(RenderTest, TextAlignsAndWraps) {
  ASSERT_EQ(renderer_->FontError(), "");
  // Box 4 units wide: x 156..924 px.
  DrawItem left = TextItem("Hi", {0, 0}, {4, 1});
  left.text.align = engine::TextAlign::Left;
  // The box starts at 540 - 2 * 192 = 156. A glyph's ink begins a little beside the pen position,
  // hence the 10 px of play.
  EXPECT_NEAR(InkOf(Draw({left})).minX, 156, 10);
  DrawItem right = left;
  right.text.align = engine::TextAlign::Right;
  EXPECT_NEAR(InkOf(Draw({right})).maxX, 924, 10);

  const std::string sentence = "sparkly nail polish for every finger";
  const Ink oneLine = InkOf(Draw({TextItem(sentence, {0, 0}, {5.5f, 1})}));
  // 1.5 units are only 288 px, so the sentence has to break into several lines, while 5.5 units,
  // 1056 px, give the first one room for a single line.
  const Ink wrapped = InkOf(Draw({TextItem(sentence, {0, 0}, {1.5f, 1})}));
  EXPECT_GT(wrapped.maxY - wrapped.minY, 2 * (oneLine.maxY - oneLine.minY));
  EXPECT_LE(wrapped.maxX - wrapped.minX, 1.5 * 192 + 4);
}

TEST_F(RenderTest, BlankTextDrawsNothingAndLogsNothing) {
  // Both an empty string and one of spaces and a line break have to be skipped quietly, since
  // neither has a glyph to draw.
  const Ink ink = InkOf(Draw({TextItem("", {0, 0}, {4, 1}), TextItem("   \n ", {0, 0}, {4, 1})}));
  EXPECT_EQ(ink.count, 0u);
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(RenderTest, ItemsDrawInListOrder) {
  // The two sprites cover the same quad, so the centre shows whichever was drawn last. Drawing
  // both orders rules out that a fixed order by name or colour passes.
  const Frame redOnTop = Draw({SpriteItem("white", {0, 0}, {1, 1}), SpriteItem("red", {0, 0}, {1, 1})});
  EXPECT_TRUE(Near(redOnTop.At(540, 960), kRed));
  const Frame whiteOnTop = Draw({SpriteItem("red", {0, 0}, {1, 1}), SpriteItem("white", {0, 0}, {1, 1})});
  EXPECT_TRUE(Near(whiteOnTop.At(540, 960), kWhite));
}

TEST_F(RenderTest, MissingSpriteLogsOncePerName) {
  // Two names over three items and two frames: an error per item would give 3 in a frame and one
  // per frame and name would give 4 in all, but only 2 may be logged.
  const std::vector<DrawItem> items{SpriteItem("nope", {0, 0}, {1, 1}), SpriteItem("nope", {1, 1}, {1, 1}),
                                    SpriteItem("nada", {0, 0}, {1, 1})};
  Draw(items);
  const Frame f = Draw(items);
  EXPECT_EQ(Errors(), 2u);
  EXPECT_TRUE(Near(f.At(540, 960), kCream));
}

TEST_F(RenderTest, FailingPainterLogsOnceAndDrawsNothing) {
  Draw({SpriteItem("broken", {0, 0}, {1, 1})});
  // The second size is a raster that was never tried. Still there may be no second error, so the
  // failure is remembered for the sprite and not for one size of it.
  const Frame f = Draw({SpriteItem("broken", {0, 0}, {2, 2})});
  EXPECT_TRUE(Near(f.At(540, 960), kCream));
  ASSERT_EQ(Errors(), 1u);
  // The text of the painter's exception must reach the log, as it is the only hint at what went
  // wrong.
  EXPECT_NE(log_.Lines().back().find("no paint today"), std::string::npos);
}

TEST_F(RenderTest, NonsenseGeometryDrawsNothingAndKeepsRunning) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Each item has one bad value: NaN or infinity in a place or a size, a zero or negative size, a
  // centre at 1e30, or a side of 1e5 units, which would be 19.2 million px.
  std::vector<DrawItem> items{SpriteItem("red", {nan, 0}, {1, 1}), SpriteItem("red", {0, 0}, {inf, 1}),
                              SpriteItem("red", {0, 0}, {0, 0}), SpriteItem("red", {1e30f, 0}, {1, 1}),
                              SpriteItem("red", {0, 0}, {-1, -1}), SpriteItem("red", {0, 0}, {1e5f, 1e5f}),
                              TextItem("x", {nan, nan}, {nan, 1})};
  DrawItem hugeRect = SpriteItem("", {0, 0}, {1e5f, 1e5f});
  hugeRect.kind = DrawItem::Kind::Rect;
  hugeRect.sprite.rotation = 30;
  items.push_back(hugeRect);
  DrawItem angle = SpriteItem("red", {0, 0}, {1, 1});
  // A NaN angle counts as no turn and a NaN colour channel as 0. The red sprite has only its red
  // channel to show, so it turns black.
  angle.sprite.rotation = nan;
  angle.sprite.color.r = nan;
  items.push_back(angle);
  const Frame f = Draw(items);
  // Only the sprite with a NaN angle and tint is drawable: unturned and black.
  EXPECT_TRUE(Near(f.At(540, 960), {0, 0, 0}));
  // This point is 260 px above the centre, outside the black square, whose top edge is at 864. One
  // of the huge items, had it been drawn, would have covered it.
  EXPECT_TRUE(Near(f.At(540, 700), kCream));
}

TEST_F(RenderTest, HugeSpritesAreCappedNotFatal) {
  // 200 units would be 38400 px a side. The raster is capped, but the quad must keep its size, so
  // the frame is probed near two opposite corners.
  const Frame f = Draw({SpriteItem("red", {0, 0}, {200, 200})});
  EXPECT_TRUE(Near(f.At(5, 5), kRed));
  EXPECT_TRUE(Near(f.At(1075, 1915), kRed));
}

TEST_F(RenderTest, ResizingSpriteSettlesToTheSameFrameAsAFreshRenderer) {
  // A tween: a different size every frame, then rest.
  for (int i = 0; i < 12; ++i) {
    const Frame f = Draw({SpriteItem("dot", {0, 0}, {1.0f + i * 0.05f, 1.0f + i * 0.05f})});
    EXPECT_TRUE(Near(f.At(540, 960), kBlue)) << "frame " << i;
  }
  const DrawItem rest = SpriteItem("dot", {0, 0}, {1.3f, 1.3f});
  Frame settled;
  // Several frames at rest give the renderer time to replace whatever it drew in motion with a
  // raster of the exact size.
  for (int i = 0; i < 6; ++i) settled = Draw({rest});
  auto fresh = Renderer::CreateOffscreen(1080, 1920, log_);
  ASSERT_NE(fresh, nullptr);
  // Compared byte for byte: a leftover stretched raster would differ at the edge of the disc even
  // if its centre were the right blue.
  EXPECT_EQ(settled.rgb, DrawOn(*fresh, {rest}).rgb);
}

TEST_F(RenderTest, BudgetHoldingOneFrameStillDrawsEveryFrame) {
  // 294912 bytes, room for two full rasters of 192 x 192 px, which is what one frame shows. Red
  // and white alternate, so each frame has to push out the sprite that the frame before used.
  renderer_->SetCacheBudget(2 * 192 * 192 * 4);
  for (int i = 0; i < 8; ++i) {
    const Frame f = Draw({SpriteItem(i % 2 ? "red" : "white", {0, 0}, {1, 1}), SpriteItem("dot", {1, 1}, {1, 1})});
    EXPECT_TRUE(Near(f.At(540, 960), i % 2 ? kRed : kWhite)) << "frame " << i;
    EXPECT_TRUE(Near(f.At(732, 768), kBlue)) << "frame " << i;
  }
}

TEST_F(RenderTest, TextureBudgetIsAHardCapAndRefusesWhatCannotFit) {
  struct Case {
    size_t budget;
    float side;  // world units; 192 px each
    bool drawn;
  };
  // One unit at 192 px takes 192 * 192 * 4 = 147456 bytes, which pins the limit to the byte. Four
  // units take 2359296 bytes, too many for 1 MiB but not for 4 MiB.
  const Case cases[] = {
      {192 * 192 * 4, 1, true},       // exactly the budget
      {192 * 192 * 4 - 1, 1, false},  // one byte short
      {size_t{1} << 20, 4, false},    // 768 x 768 px is 2.25 MB
      {size_t{4} << 20, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("budget " + std::to_string(c.budget) + ", side " + std::to_string(c.side));
    auto r = Renderer::CreateOffscreen(1080, 1920, log_);
    ASSERT_NE(r, nullptr);
    r->SetCacheBudget(c.budget);
    // The cases share the fixture's log, so each one counts only the errors that are added after
    // this point.
    const size_t errors = Errors();
    const Frame f = DrawOn(*r, {SpriteItem("red", {0, 0}, {c.side, c.side})});
    EXPECT_TRUE(Near(f.At(540, 960), c.drawn ? kRed : kCream)) << Show(f.At(540, 960));
    EXPECT_LE(r->SpriteBytes(), c.budget);
    EXPECT_EQ(Errors() - errors, c.drawn ? 0u : 1u);
    if (!c.drawn) {
      EXPECT_THAT(log_.Lines().back(), ::testing::HasSubstr("more than the texture budget"));
    }
  }
}

TEST_F(RenderTest, BudgetHoldsAtEveryRasterNotJustAtTheEndOfAFrame) {
  // Room for five rasters of one unit, 737280 bytes, against six sprites prewarmed and twelve
  // drawn in one frame.
  const size_t budget = 5 * 192 * 192 * 4;
  renderer_->SetCacheBudget(budget);
  std::vector<DrawItem> many;
  for (int i = 0; i < 12; ++i) {
    const std::string name = "solid" + std::to_string(i);
    catalogue_.Add(Solid(name, i / 12.0, 0, 1));
    // Four columns and three rows without overlap, so each sprite can be probed on its own. i / 4
    // is an integer division: i = 5 gives column 1 and row 1, which is (-1, -1).
    many.push_back(SpriteItem(name, {-2.0f + (i % 4), -3.0f + (i / 4) * 2}, {1, 1}));
  }
  renderer_->Prewarm(catalogue_, {"solid0", "solid1", "solid2", "solid3", "solid4", "solid5"}, 2);
  renderer_->WaitForPrewarm();
  EXPECT_LE(renderer_->SpriteBytes(), budget);
  // One frame needs more than the budget: each sprite still draws, and the cap holds.
  const Frame f = Draw(many);
  // To draw all twelve, rasters have to be dropped within the frame while later ones come in. The
  // probes below show that sprites drawn before that kept their pixels.
  EXPECT_LE(renderer_->SpriteBytes(), budget);
  for (int i = 0; i < 12; ++i) {
    const auto [x, y] = Px(-2.0f + (i % 4), -3.0f + (i / 4) * 2);
    // The colour identifies the sprite: i = 5 has a red channel of 5 / 12 * 255, rounded to 106.
    EXPECT_TRUE(Near(f.At(x, y), {static_cast<int>(std::lround(i / 12.0 * 255)), 0, 255})) << i;
  }
}

TEST_F(RenderTest, RunningOutOfMemoryWhilePaintingIsLoggedAndDrawsNothing) {
  catalogue_.Add({"greedy", {100, 100}, {0.5f, 0.5f}, {}, [](cairo_t*) { throw std::bad_alloc(); }, "test.shapes"});
  // The exception can be thrown while a prepared scene is painted or on a plain draw. Both ways
  // must end in the same single log line.
  for (bool prepared : {false, true}) {
    SCOPED_TRACE(prepared ? "prepared on a worker" : "drawn on demand");
    auto r = Renderer::CreateOffscreen(1080, 1920, log_);
    ASSERT_NE(r, nullptr);
    const size_t errors = Errors();
    // The red sprite shows that a neighbour's failure does not stop the rest of the list.
    const std::vector<DrawItem> items{SpriteItem("greedy", {0, 0}, {1, 1}), SpriteItem("red", {1, 1}, {1, 1})};
    if (prepared) {
      engine::DrawList list;
      list.items = items;
      r->Prepare(list, list, catalogue_);
    }
    // Three frames ask for the failed sprite, yet the count below allows one error, so it must not
    // be reported again on each attempt.
    for (int i = 0; i < 3; ++i) {
      const Frame f = DrawOn(*r, items);
      EXPECT_TRUE(Near(f.At(540, 960), kCream)) << Show(f.At(540, 960));
      EXPECT_TRUE(Near(f.At(732, 768), kRed));
    }
    ASSERT_EQ(Errors() - errors, 1u);
    EXPECT_THAT(log_.Lines().back(), ::testing::HasSubstr("out of memory painting sprite 'greedy'"));
  }
}

TEST_F(RenderTest, ZoomNeverPaintsOnTheDrawingThread) {
  // Shared ownership lets the painter, which is copied into the catalogue, use the list and its
  // mutex for as long as any copy lives. The mutex is needed because painters run on worker
  // threads.
  auto painters = std::make_shared<std::vector<std::thread::id>>();
  auto guard = std::make_shared<std::mutex>();
  catalogue_.Add({"zoomed", {100, 100}, {0.5f, 0.5f}, {}, [painters, guard](cairo_t* cr) {
                    {
                      std::lock_guard lock(*guard);
                      painters->push_back(std::this_thread::get_id());
                    }
                    cairo_set_source_rgb(cr, 0, 0, 1);
                    cairo_paint(cr);
                  }, "test.shapes"});
  for (bool wait : {false, true}) {
    SCOPED_TRACE(wait ? "waiting for paint" : "drawing stand-ins");
    auto r = Renderer::CreateOffscreen(1080, 1920, log_);
    ASSERT_NE(r, nullptr);
    r->SetWaitForPaint(wait);
    // As a scene's preparation would: painted at its size before the motion.
    r->Prewarm(catalogue_, {"zoomed"}, 1);
    r->WaitForPrewarm();
    // A scale tween: from half size to three times, a new size every frame, then rest.
    for (int i = 0; i <= 30; ++i) {
      // Thirty steps end at 2.999 units, just short of the 3 at rest, so the resting size has to
      // be painted as well.
      const float side = 0.5f + i * 0.0833f;
      const Frame f = DrawOn(*r, {SpriteItem("zoomed", {0, 0}, {side, side})});
      EXPECT_TRUE(Near(f.At(540, 960), kBlue)) << "frame " << i;
    }
    const DrawItem rest = SpriteItem("zoomed", {0, 0}, {3, 3});
    Frame settled;
    for (int i = 0; i < 4; ++i) {
      r->WaitForPrewarm();
      settled = DrawOn(*r, {rest});
    }
    auto fresh = Renderer::CreateOffscreen(1080, 1920, log_);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(settled.rgb, DrawOn(*fresh, {rest}).rgb);
  }
  std::lock_guard lock(*guard);
  ASSERT_FALSE(painters->empty());
  // The test draws on its own thread, so its id among the painters would mean that a frame had
  // painted by itself. The reference renderers use the same painter and are held to this too.
  EXPECT_EQ(std::count(painters->begin(), painters->end(), std::this_thread::get_id()), 0);
}

TEST_F(RenderTest, AWindowFrameDoesNotWaitForASpriteNothingStandsInFor) {
  // The painter holds until the test lets it go (or a long while, if the frame waits).
  auto go = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = go->get_future().share();
  catalogue_.Add({"slow", {100, 100}, {0.5f, 0.5f}, {}, [released](cairo_t* cr) {
                    // The time limit turns a wrongly waiting frame into a failed check, since the
                    // sprite would then be blue in the first frame, instead of a test that hangs.
                    released.wait_for(std::chrono::seconds(20));
                    cairo_set_source_rgb(cr, 0, 0, 1);
                    cairo_paint(cr);
                  }, "test.shapes"});
  renderer_->SetWaitForPaint(false);
  const std::vector<DrawItem> items{SpriteItem("slow", {0, 0}, {1, 1}), SpriteItem("red", {1, 1}, {1, 1})};
  Frame f = Draw(items);
  EXPECT_TRUE(Near(f.At(540, 960), kCream)) << "not painted yet: " << Show(f.At(540, 960));
  // Must precede WaitForPrewarm, which would otherwise sit out the painter's 20 seconds.
  go->set_value();
  renderer_->WaitForPrewarm();
  f = Draw(items);
  EXPECT_TRUE(Near(f.At(540, 960), kBlue)) << Show(f.At(540, 960));
  // Red is probed only now, because the first frame did not wait for any raster and need not have
  // had this one in time.
  EXPECT_TRUE(Near(f.At(732, 768), kRed));
}

TEST_F(RenderTest, PreparedListDrawsWithoutMissesAndDropsOtherScenesSprites) {
  const std::vector<DrawItem> first{SpriteItem("red", {0, 0}, {1, 1}), SpriteItem("panel", {1, 1}, {2, 1})};
  std::vector<DrawItem> all = first;
  // The panel is prepared and drawn sliced, so the raster painted ahead must be the one for the
  // sliced form or the draw below would count a miss.
  all.back().sprite.sliced = true;
  engine::DrawList next, scene;
  next.items = all;
  scene.items = all;
  // At x = 9 the centre is pixel 2268, far right of the 1080 px frame. It belongs to the scene but
  // not to the first picture.
  scene.items.push_back(SpriteItem("dot", {9, 0}, {1, 1}));  // off screen for now
  Draw({SpriteItem("white", {0, 0}, {1, 1})});               // the scene before
  renderer_->Prepare(next, scene, catalogue_);
  const uint64_t misses = renderer_->SpriteMisses();
  Draw(all);
  EXPECT_EQ(renderer_->SpriteMisses(), misses);
  // Prepare has the next picture ready at once, as the draw above shows, but the rest of the scene
  // may still be on the workers.
  renderer_->WaitForPrewarm();
  Draw({SpriteItem("dot", {0, 0}, {1, 1})});  // slid in: painted ahead too
  EXPECT_EQ(renderer_->SpriteMisses(), misses);
  // "white" belonged to the scene before and went.
  Draw({SpriteItem("white", {0, 0}, {1, 1})});
  // This last miss is the proof that the earlier scene's raster was dropped. It comes last because
  // it changes the counter that the checks above rely on.
  EXPECT_EQ(renderer_->SpriteMisses(), misses + 1);
}

// A new scene's first picture goes up complete. In a window with a picture up, the last
// picture stays while a sprite the new one shows is painted, a few frames at most, and
// past that the frame waits; offscreen (exact frames) and a run's first frame wait at once.
TEST_F(RenderTest, ANewScenesFirstPictureIsCompleteAndTheLastOneStaysWhileItIsPainted) {
  struct Case {
    const char* name;
    bool window;        // not waiting for paint
    bool pictureUp;     // a frame was drawn before the scene
    int releasedAfter;  // held frames after which the painter is let go; -1: when a frame waits
    int held;
    uint64_t waited;
  };
  constexpr int kMax = Renderer::kMaxHeldFrames;
  const Case cases[] = {
      {"offscreen", false, true, -1, 0, 1},
      {"a run's first frame", true, false, -1, 0, 1},
      {"window, painted in two frames", true, true, 2, 2, 0},
      {"window, never painted in time", true, true, -1, kMax, 1},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    renderer_ = Renderer::CreateOffscreen(1080, 1920, log_);
    renderer_->SetWaitForPaint(!c.window);
    auto go = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = go->get_future().share();
    // The fixture's catalogue lasts through all cases and each painter is tied to its own case's
    // promise, so every case adds a sprite under a new name.
    const std::string slow = "slow" + std::to_string(index++);
    catalogue_.Add({slow, {100, 100}, {0.5f, 0.5f}, {}, [released](cairo_t* cr) {
                      released.wait_for(std::chrono::seconds(20));
                      cairo_set_source_rgb(cr, 0, 0, 1);
                      cairo_paint(cr);
                    }, "test.shapes"});
    // Joins at the end of each case, so no thread runs on into the next one. The thread holds its
    // own reference to the promise.
    std::jthread releaser;
    const auto releaseSoon = [&] {
      // When Prepare or Draw blocks this thread, only another one can let the painter go. The
      // short sleep makes it likely that the wait has begun by then.
      releaser = std::jthread([go] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        go->set_value();
      });
    };
    if (c.pictureUp) Draw({SpriteItem("red", {0, 0}, {1, 1})});
    engine::DrawList next;
    next.items = {SpriteItem(slow, {0, 0}, {1, 1})};
    // Offscreen frames and a first frame are expected to block, so the release has to be on its
    // way before Prepare.
    const bool waits = !c.window || !c.pictureUp;
    if (waits) releaseSoon();
    renderer_->Prepare(next, next, catalogue_);
    int held = 0;
    Frame f;
    for (;; ++held) {
      // With a release after 2, the frames at held = 0 and 1 keep the old picture. Then the
      // painter is let go and waited for, so the third Draw succeeds without waiting.
      if (held == c.releasedAfter) {
        go->set_value();
        renderer_->WaitForPrewarm();
      }
      // After kMax held frames the next Draw blocks, so the release must be started before it.
      // Each path sets the promise once; a second set_value would throw.
      if (!waits && c.releasedAfter < 0 && held == kMax) releaseSoon();
      const bool drawn = renderer_->Draw(next, catalogue_);
      ASSERT_TRUE(renderer_->ReadRgb(f.rgb, f.width, f.height));
      if (drawn) break;
      EXPECT_TRUE(Near(f.At(540, 960), kRed)) << "the last picture stays: " << Show(f.At(540, 960));
      // Draw returning false once more than kMax allows would mean the limit on held frames is
      // broken, and the test stops instead of looping on.
      ASSERT_LT(held, kMax);
    }
    EXPECT_TRUE(Near(f.At(540, 960), kBlue)) << "complete: " << Show(f.At(540, 960));
    EXPECT_EQ(held, c.held);
    EXPECT_EQ(renderer_->FramesHeld(), static_cast<uint64_t>(c.held));
    EXPECT_EQ(renderer_->SpritesWaitedFor(), c.waited);
  }
}

// A loading screen showing two sprites paints the next scene (three on screen, five small
// ones hidden) ahead: never past three quarters of the budget, never evicting what it draws,
// what the next scene shows first before the rest, so its first frame waits for nothing.
TEST_F(RenderTest, PaintingAheadFitsBesideTheCurrentSceneAndShownSpritesGoFirst) {
  // The unit for the sums below: 36864 bytes. A sprite of one world unit takes four of them.
  constexpr size_t kQuarter = 96 * 96 * 4;  // a sprite half a world unit wide
  struct Case {
    const char* name;
    size_t budgetQuarters;
    size_t aheadQuarters;  // painted ahead: what the room beside the loading screen holds
  };
  // Tight: room for 16 quarters; smallest first would take the hidden ones before the third shown.
  const Case cases[] = {{"roomy budget", 64, 17}, {"tight budget", 32, 16}};
  // Solid fills leave no transparent edge to trim, so the byte counts come out exact.
  for (int i = 0; i < 10; ++i) catalogue_.Add(Solid("solid" + std::to_string(i), i / 10.0, 0, 1));
  const auto items = [](int from, int to, float size) {
    std::vector<DrawItem> list;
    for (int i = from; i < to; ++i)
      list.push_back(SpriteItem("solid" + std::to_string(i), {-2.0f + i % 4, 2.0f}, {size, size}));
    return list;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    renderer_ = Renderer::CreateOffscreen(1080, 1920, log_);
    renderer_->SetCacheBudget(c.budgetQuarters * kQuarter);
    const std::vector<DrawItem> loading = items(0, 2, 1);
    Draw(loading);
    engine::DrawList shown, scene;
    shown.items = items(2, 5, 1);
    scene.items = shown.items;
    for (const DrawItem& hidden : items(5, 10, 0.5f)) scene.items.push_back(hidden);
    renderer_->PrepareAhead(shown, scene, catalogue_);
    renderer_->WaitForPrewarm();
    // An exact count and not just a limit: it also fails if painting ahead stops short of the room
    // it may use.
    EXPECT_EQ(renderer_->SpriteBytes(), (8 + c.aheadQuarters) * kQuarter);
    const uint64_t misses = renderer_->SpriteMisses();
    Draw(loading);
    // No miss on the loading screen shows that painting ahead dropped nothing that is still being
    // drawn.
    EXPECT_EQ(renderer_->SpriteMisses(), misses);
    renderer_->Prepare(shown, scene, catalogue_);
    Draw(shown.items);
    // In the tight case this fails if hidden sprites were painted first: five of them leave 11
    // quarters, which hold only two of the three shown.
    EXPECT_EQ(renderer_->SpritesWaitedFor(), 0u);
    EXPECT_EQ(renderer_->SpriteMisses(), misses);
  }
}

// A character of stacked layers (some see-through, one tinted), a name label on it and a
// sparkle that moves every frame.
std::vector<DrawItem> Character(float sparkleX) {
  std::vector<DrawItem> items{SpriteItem("white", {0, 0}, {2, 2}), SpriteItem("halves", {0, 0}, {1.8f, 1.8f}),
                              SpriteItem("dot", {0, 0.2f}, {1.6f, 1.6f}), SpriteItem("red", {0.3f, 0.1f}, {1.2f, 1.2f}),
                              TextItem("Mia", {0, -0.6f}, {1.6f, 0.5f})};
  items[2].sprite.color.a = 0.6f;
  items[3].sprite.color = {0.5f, 1, 1, 0.45f};
  items[4].text.color.a = 0.8f;
  // Last in the list and clear of the character, which ends one unit below the centre, so its
  // motion neither overlaps nor splits the run of still items. Tests that compare pictures pass 9
  // to move it off the screen.
  items.push_back(SpriteItem("dot", {sparkleX, -3}, {0.5f, 0.5f}));
  return items;
}

TEST_F(RenderTest, StillLayersAreComposedOnceAndAgainOnlyWhenAPartChanges) {
  renderer_->SetComposeStill(true);
  struct Case {
    const char* change;
    std::function<void(std::vector<DrawItem>&)> apply;
    uint64_t repaints;
  };
  // Each change touches one item of the run, so the layer may be made again once. A count above 1
  // would mean that it is rebuilt while nothing changes.
  const Case cases[] = {
      {"nothing but the sparkle", [](std::vector<DrawItem>&) {}, 0},
      {"a layer's colour", [](std::vector<DrawItem>& c) { c[3].sprite.color.g = 0.5f; }, 1},
      {"a layer's sprite", [](std::vector<DrawItem>& c) { c[1].sprite.sprite = "panel"; }, 1},
      {"the label's words", [](std::vector<DrawItem>& c) { c[4].text.text = "Ada"; }, 1},
      {"the label's colour", [](std::vector<DrawItem>& c) { c[4].text.color.r = 1; }, 1},
  };
  // Counts on across all runs, so the sparkle has moved in every frame, also from the last frame
  // of one run to the first of the next.
  int frame = 0;
  auto play = [&](const std::function<void(std::vector<DrawItem>&)>& change, int frames) {
    for (int i = 0; i < frames; ++i) {
      std::vector<DrawItem> items = Character(-2.0f + 0.1f * static_cast<float>(frame++ % 30));
      change(items);
      Draw(items);
    }
  };
  play([](std::vector<DrawItem>&) {}, 12);
  EXPECT_EQ(renderer_->StillLayersMade(), 1u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    play([](std::vector<DrawItem>&) {}, 14);  // each change from the same composed character
    // Read after the unchanged character has settled, so making its layer anew after the case
    // before is not counted as this case's repaint.
    const uint64_t before = renderer_->StillLayersMade();
    play(c.apply, 14);
    EXPECT_EQ(renderer_->StillLayersMade() - before, c.repaints);
  }
}

TEST_F(RenderTest, ComposedCharacterMatchesItsLayersWithinOneStep) {
  renderer_->SetComposeStill(true);
  Frame composed;
  // The sparkle stays off screen: only the character is compared.
  for (int i = 0; i < 12; ++i) composed = Draw(Character(9));
  ASSERT_EQ(renderer_->StillLayersMade(), 1u);
  auto layered = Renderer::CreateOffscreen(1080, 1920, log_);
  ASSERT_NE(layered, nullptr);
  // The reference does not turn composing on and draws a single frame, so its layers are blended
  // one by one.
  const Frame reference = DrawOn(*layered, Character(9));
  // Blending into a layer first and copying it afterwards may round differently by one step of
  // 255, but not by more.
  EXPECT_LE(WorstChannel(composed, reference), 1);
}

// A backdrop with a few small badges on it, far apart: their quads add up to little more
// than the backdrop's.
std::vector<DrawItem> Backdrop(float baseAlpha) {
  // The backdrop's quad covers 45 square units and the three badges together 0.36 + 0.25 + 1 =
  // 1.61, so composing saves very little blending area.
  std::vector<DrawItem> items{SpriteItem("white", {0, 0}, {5, 9}), SpriteItem("dot", {-2, 3}, {0.6f, 0.6f}),
                              SpriteItem("red", {2, -3}, {0.5f, 0.5f}), TextItem("Day 1", {0, 1}, {2, 0.5f})};
  items[0].sprite.color.a = baseAlpha;
  items[2].sprite.color.a = 0.5f;
  return items;
}

TEST_F(RenderTest, SpreadOutRunsAreComposedOnlyOnAnOpaqueBase) {
  // On an opaque base the layer is a plain copy in place of the base's and saves every
  // blend above it; a see-through one would blend its empty space instead.
  for (const auto& [alpha, composed] : {std::pair{1.0f, 1u}, std::pair{0.7f, 0u}}) {
    SCOPED_TRACE(alpha);
    auto r = Renderer::CreateOffscreen(1080, 1920, log_);
    r->SetComposeStill(true);
    Frame f;
    // Twelve equal frames are enough for a run to be composed, so a count of 0 for the see-through
    // base is a decision and not a lack of time.
    for (int i = 0; i < 12; ++i) f = DrawOn(*r, Backdrop(alpha));
    EXPECT_EQ(r->StillLayersMade(), composed);
    auto layered = Renderer::CreateOffscreen(1080, 1920, log_);
    const Frame reference = DrawOn(*layered, Backdrop(alpha));
    // Checked in both cases: whether the run was composed or not, the picture has to stay the
    // same.
    EXPECT_LE(WorstChannel(f, reference), 1);
  }
}

TEST_F(RenderTest, PrewarmedFrameMatchesOnDemandFrame) {
  engine::SpriteCatalogue many = TestCatalogue();
  std::vector<std::string> names;
  std::vector<DrawItem> items;
  for (int i = 0; i < 24; ++i) {
    const std::string name = "ring" + std::to_string(i);
    many.Add({name, {60.0f + i * 4, 60.0f + i * 4}, {0.5f, 0.5f}, {}, [i](cairo_t* cr) {
                cairo_set_source_rgba(cr, i / 24.0, 0.5, 1 - i / 24.0, 0.8);
                // The sprite is 60 + 4 * i px wide, so the centre lies at 30 + 2 * i and the
                // radius leaves a margin of 5 px. Edges and alpha make any difference in painting
                // visible.
                cairo_arc(cr, 30 + i * 2, 30 + i * 2, 25 + i * 2, 0, 6.2832);
                cairo_fill(cr);
              }, "test.rings"});
    names.push_back(name);
    // Turns the reference size back into world units, so each ring is drawn at its natural size,
    // the one that Prewarm paints without knowing the draw list.
    const float size = (60.0f + i * 4) / engine::kPixelsPerUnit;
    items.push_back(SpriteItem(name, {-2.0f + (i % 6) * 0.8f, -3.0f + (i / 6) * 1.5f}, {size, size}));
  }
  names.push_back("not-there");
  // Draw and DrawOn read the fixture's catalogue, so the rings have to be stored there and not
  // only handed to Prewarm.
  catalogue_ = many;
  renderer_->Prewarm(catalogue_, names, 4);
  renderer_->WaitForPrewarm();
  EXPECT_TRUE(renderer_->PrewarmDone());
  EXPECT_EQ(Errors(), 1u);  // the missing name
  const Frame warmed = Draw(items);

  auto cold = Renderer::CreateOffscreen(1080, 1920, log_);
  ASSERT_NE(cold, nullptr);
  // Equality to the byte shows that a raster painted by one of four workers is the same as one
  // painted on demand.
  EXPECT_EQ(warmed.rgb, DrawOn(*cold, items).rgb);
}

TEST_F(RenderTest, PrewarmNotWaitedForStillDraws) {
  renderer_->Prewarm(catalogue_, {"red", "dot", "halves", "panel"}, 2);
  // Drawn while the two workers may still be busy. The frame must come out right whether the red
  // sprite is finished, in progress or still queued.
  const Frame f = Draw({SpriteItem("red", {0, 0}, {1, 1})});
  EXPECT_TRUE(Near(f.At(540, 960), kRed));
  renderer_->WaitForPrewarm();
  EXPECT_TRUE(renderer_->PrewarmDone());
}

// area is the part of the target that the game fills, at the 9:16 shape of the reference screen;
// the rest is bars.
struct SizeCase {
  int width, height;
  PixelRect area;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class ReadBackTest : public RenderTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ReadBackTest, FrameHasTheTargetSizeAndLetterbox) {
  const SizeCase c = GetParam();
  auto r = Renderer::CreateOffscreen(c.width, c.height, log_);
  ASSERT_NE(r, nullptr);
  std::vector<uint8_t> rgb;
  int w = 0, h = 0;
  // Until the first Draw there is no frame to read, and this has to be reported as false and not
  // as a blank picture.
  EXPECT_FALSE(r->ReadRgb(rgb, w, h)) << "nothing drawn yet";
  const Frame f = DrawOn(*r, {});
  EXPECT_EQ(f.width, c.width);
  EXPECT_EQ(f.height, c.height);
  EXPECT_EQ(f.rgb.size(), static_cast<size_t>(c.width) * c.height * 3);
  const engine::Rect area = r->GameArea();
  // The area is cut to whole pixels so that it can be compared with the integers of the case.
  EXPECT_EQ((PixelRect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                       static_cast<int>(area.h)}),
            c.area);
  EXPECT_TRUE(Near(f.At(c.width / 2, c.height / 2), kCream));
  // Bars are checked only where the case has them, since at a matching shape the pixel at the edge
  // belongs to the game.
  if (c.area.x > 0) {
    EXPECT_FALSE(Near(f.At(0, c.height / 2), kCream)) << "left bar";
  }
  if (c.area.y > 0) {
    EXPECT_FALSE(Near(f.At(c.width / 2, 0), kCream)) << "top bar";
  }
}

// A 1000 px square gives a width of 562.5, rounded to 563, and a left edge of 437 / 2 = 218. At
// 300 x 900 the height is 533 and the top edge 367 / 2 = 183. The 1 x 1 target guards against an
// area that rounds down to nothing.
INSTANTIATE_TEST_SUITE_P(Render, ReadBackTest,
                         ::testing::Values(SizeCase{1080, 1920, {0, 0, 1080, 1920}},
                                           SizeCase{540, 960, {0, 0, 540, 960}},
                                           SizeCase{1000, 1000, {218, 0, 563, 1000}},
                                           SizeCase{300, 900, {0, 183, 300, 533}},
                                           SizeCase{1, 1, {0, 0, 1, 1}}));

TEST_F(RenderTest, BadOffscreenSizesAreRefused) {
  EXPECT_EQ(Renderer::CreateOffscreen(0, 100, log_), nullptr);
  EXPECT_EQ(Renderer::CreateOffscreen(100, -5, log_), nullptr);
  EXPECT_EQ(Errors(), 2u);
}

TEST_F(RenderTest, SpritesScaleWithTheTarget) {
  auto half = Renderer::CreateOffscreen(540, 960, log_);
  ASSERT_NE(half, nullptr);
  // One unit right of the centre is 270 + 96 = 366. The two cream probes lie 6 px outside the quad
  // on either side, so a sprite still sized for the full screen would cover them.
  const Frame f = DrawOn(*half, {SpriteItem("red", {1, 0}, {1, 1})});
  // 96 px per unit: the quad spans x 318..414.
  EXPECT_TRUE(Near(f.At(366, 480), kRed));
  EXPECT_TRUE(Near(f.At(312, 480), kCream));
  EXPECT_TRUE(Near(f.At(420, 480), kCream));
}

TEST_F(RenderTest, SavedPngReadsBackAsTheFrame) {
  const Frame f = Draw({SpriteItem("halves", {0, 0}, {2, 2}), TextItem("Glow", {0, 3}, {4, 1})});
  const auto dir = std::filesystem::path(::testing::TempDir()) / "render_png";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "frame.png").string();
  std::string error;
  ASSERT_TRUE(renderer_->SavePng(path, &error)) << error;
  std::vector<uint8_t> rgb;
  int w = 0, h = 0;
  ASSERT_TRUE(ReadPngRgb(path, rgb, w, h, &error)) << error;
  EXPECT_EQ(w, 1080);
  EXPECT_EQ(h, 1920);
  // PNG is lossless, so the pixels must return unchanged. A flipped row order or swapped channels
  // would show in the halves and the text.
  EXPECT_EQ(rgb, f.rgb);
  // After a successful save nothing may be left under the path with the suffix ".part".
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST_F(RenderTest, PngErrorsSayWhatFailed) {
  std::string error;
  // Has to run before any Draw, because the missing frame is the error under test here.
  EXPECT_FALSE(renderer_->SavePng("/tmp/x.png", &error));
  EXPECT_NE(error.find("no frame"), std::string::npos);

  Draw({});
  const std::string bad = "/nonexistent-folder/frame.png";
  EXPECT_FALSE(renderer_->SavePng(bad, &error));
  // The message must name the path, so that the log tells which file could not be written.
  EXPECT_NE(error.find(bad), std::string::npos) << error;

  std::vector<uint8_t> rgb;
  int w = 0, h = 0;
  EXPECT_FALSE(ReadPngRgb("/nonexistent-folder/none.png", rgb, w, h, &error));
  EXPECT_FALSE(error.empty());
  // A 1 x 1 picture needs 3 bytes and gets 2. The size has to be checked against the buffer, or
  // the writer would read past its end.
  EXPECT_FALSE(WritePngRgb("/tmp/never.png", {1, 2}, 1, 1, &error));
}

TEST(RasterTrimTest, KeepsTheInkedBoxAndWhereItSits) {
  struct Case {
    const char* what;
    std::vector<std::array<int, 4>> ink;  // x, y, w, h of opaque rects in an 8 x 6 raster
    std::array<int, 4> kept;  // left, top, width, height
    bool opaque;
  };
  // A blank raster keeps one pixel, so its size is never zero. The two blobs reach from (1, 1) up
  // to x = 6 and y = 4, which makes 6 x 4, and the gaps between them make the box see-through.
  // Whether a raster is opaque is judged on the kept box: a single inked pixel counts as opaque
  // although the rest of the raster was empty.
  const Case cases[] = {
      {"blank", {}, {0, 0, 1, 1}, false},
      {"one pixel", {{3, 2, 1, 1}}, {3, 2, 1, 1}, true},
      {"two blobs", {{1, 1, 2, 1}, {5, 3, 2, 2}}, {1, 1, 6, 4}, false},
      {"edge to edge", {{0, 0, 8, 1}, {0, 5, 1, 1}}, {0, 0, 8, 6}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Raster r;
    r.width = r.fullWidth = 8;
    r.height = r.fullHeight = 6;
    r.pixels.assign(48, 0);
    for (const auto& [x, y, w, h] : c.ink)
      for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) r.pixels[static_cast<size_t>(j * 8 + i)] = 0xFF112233;
    // Trim changes the raster in place, so the untrimmed pixels are kept for the comparison.
    const std::vector<uint32_t> whole = r.pixels;
    Trim(r);
    EXPECT_EQ(std::make_tuple(r.left, r.top, r.width, r.height), std::make_tuple(c.kept[0], c.kept[1], c.kept[2], c.kept[3]));
    // The full size must survive trimming: together with left and top it tells where the kept box
    // sat in the sprite.
    EXPECT_EQ(std::make_tuple(r.fullWidth, r.fullHeight, r.opaque), std::make_tuple(8, 6, c.opaque));
    // Rows are packed anew at the trimmed width, so pixel (x, y) has to equal the old one at (left
    // + x, top + y) in rows of 8.
    for (int y = 0; y < r.height; ++y)
      for (int x = 0; x < r.width; ++x)
        EXPECT_EQ(r.pixels[static_cast<size_t>(y * r.width + x)], whole[static_cast<size_t>((r.top + y) * 8 + r.left + x)]);
  }
}

}  // namespace
}  // namespace render::test
