// Upright sprite pieces on software targets are drawn by the renderer's own blitter, in
// bands over several threads. Each frame here is drawn twice by one renderer, by SDL alone
// and with the blitter, and the two must agree: the same pixels for 1:1 pieces, and for
// stretched stand-ins a sample at most one pixel over, in the list's order throughout.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "render_fixture.h"

namespace render::test {
namespace {

using engine::DrawItem;

constexpr int kThreads = 3;

// A colour and alpha ramp with stripes: every alpha level, and edges that show a shifted sample.
void PaintRamp(cairo_t* cr) {
  cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, 100, 0);
  cairo_pattern_add_color_stop_rgba(ramp, 0, 1, 0, 0.5, 0);
  cairo_pattern_add_color_stop_rgba(ramp, 1, 0.2, 0.8, 1, 1);
  cairo_set_source(cr, ramp);
  cairo_paint(cr);
  cairo_pattern_destroy(ramp);
  cairo_set_source_rgba(cr, 0.1, 0.1, 0.3, 0.7);
  for (double x = 5; x < 100; x += 17) cairo_rectangle(cr, x, 0, 4, 100);
  for (double y = 8; y < 100; y += 23) cairo_rectangle(cr, 0, y, 100, 3);
  cairo_fill(cr);
}

// Painted only while the gate is open: a size asked for in motion meanwhile draws from a
// stand-in, stretched.
struct Gate {
  std::atomic<bool> open{true};
  void Wait() const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!open && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

DrawItem Item(const std::string& name, engine::Vec2 center, engine::Vec2 size, engine::Color color = {1, 1, 1, 1}) {
  DrawItem item = SpriteItem(name, center, size);
  item.sprite.color = color;
  return item;
}

DrawItem Flipped(DrawItem item, bool x, bool y) {
  item.sprite.flipX = x;
  item.sprite.flipY = y;
  return item;
}

DrawItem Turned(DrawItem item, float degrees) {
  item.sprite.rotation = degrees;
  return item;
}

DrawItem Fill(engine::Vec2 center, engine::Vec2 size, engine::Color color) {
  DrawItem item = Item("", center, size, color);
  item.kind = DrawItem::Kind::Rect;
  return item;
}

struct BlitCase {
  std::string name;
  int width = 270, height = 480;  // 48 px a unit when nothing is letterboxed
  std::vector<DrawItem> items;
  bool standIns = false;  // the gated sprites are drawn 1.3x the size painted
};

void PrintTo(const BlitCase& c, std::ostream* os) { *os << c.name; }

std::vector<BlitCase> Cases() {
  const engine::Color tint{0.5f, 1, 0.8f, 0.45f};
  return {
      {"plain copies, one past the screen's corner", 270, 480,
       {Item("white", {0, 0}, {3, 3}), Item("halves", {2.3f, 4.4f}, {2, 2}), Item("red", {-1, -2}, {1, 1})}},
      {"blends and modulated colour and alpha", 270, 480,
       {Item("ramp", {0, 0}, {5, 6}), Item("dot", {0.5f, 1}, {4, 4}, {1, 1, 1, 0.6f}), Item("dot", {-1, -1}, {3, 3}, tint),
        Item("halves", {0, -3}, {2, 2}, {0.3f, 0.6f, 1, 1}), Item("white", {1, -3}, {2, 2}, {1, 1, 1, 0.5f})}},
      {"flipped pieces, across the screen's edge", 270, 480,
       {Item("ramp", {0, 0}, {4, 4}), Flipped(Item("halves", {-2.4f, 0}, {2, 2}), true, false),
        Flipped(Item("dot", {0, 4.6f}, {2, 2}, {1, 1, 1, 0.7f}), false, true),
        Flipped(Item("ramp", {1, -2}, {3, 2}, tint), true, true)}},
      {"letterbox bars left and right", 400, 480,
       {Item("dot", {2.5f, 0}, {2, 2}), Item("ramp", {0, 1}, {8, 1.5f}), Item("halves", {-2.6f, -2}, {1, 1})}},
      {"letterbox bars above and below", 270, 600,
       {Item("ramp", {0, 4.5f}, {2, 3}), Item("dot", {0, -4.8f}, {3, 2}, tint), Item("white", {0, 0}, {1, 9})}},
      {"texts, turned pieces and fills between blitted ones", 270, 480,
       {Item("white", {0, 0}, {4, 4}), TextItem("Glow", {0, 0.2f}, {3, 1}), Item("dot", {0, 0}, {2.5f, 2.5f}, tint),
        Turned(Item("halves", {0.3f, 0}, {2, 2}), 30), Item("dot", {0.2f, 0.4f}, {1.5f, 1.5f}),
        Fill({0, -0.3f}, {3, 0.6f}, {0.9f, 0.2f, 0.4f, 0.5f}), Item("ramp", {0, 0}, {3, 1.5f}),
        Fill({0.5f, 0.5f}, {0.5f, 3}, {0.1f, 0.7f, 0.3f, 1}), Item("dot", {-0.3f, 0.3f}, {1, 1})}},
      {"stretched stand-ins, across bands and the screen's edge", 270, 480,
       {Item("white", {0, 0}, {2, 2}), Item("slow ramp", {0.2f, 0.5f}, {6.5f, 7.8f}),
        Item("slow ramp", {-2, -3}, {2.6f, 2.6f}, tint), Flipped(Item("slow ramp", {1.5f, 3}, {2.6f, 3.9f}), true, true),
        Item("slow halves", {2.3f, -4.2f}, {2.6f, 2.6f}), Item("slow halves", {-1, 1}, {1.3f, 1.3f}, {0.4f, 0.7f, 1, 1})},
       true},
  };
}

class BlitterTest : public RenderTest, public ::testing::WithParamInterface<BlitCase> {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    catalogue_.Add({"ramp", {100, 100}, {0.5f, 0.5f}, {}, PaintRamp, "test.shapes"});
    auto gate = gate_;
    catalogue_.Add({"slow ramp", {100, 100}, {0.5f, 0.5f}, {}, [gate](cairo_t* cr) {
                      gate->Wait();
                      PaintRamp(cr);
                    }, "test.shapes"});
    const engine::SpriteDef halves = *catalogue_.Find("halves");
    catalogue_.Add({"slow halves", {100, 100}, {0.5f, 0.5f}, {}, [gate, paint = halves.paint](cairo_t* cr) {
                      gate->Wait();
                      paint(cr);
                      cairo_set_source_rgb(cr, 0, 0, 1);
                      for (double x = 3; x < 100; x += 11) cairo_rectangle(cr, x, 0, 2, 100);
                      cairo_fill(cr);
                    }, "test.shapes"});
  }

  void TearDown() override { gate_->open = true; }

  // The case drawn by SDL alone, then with the blitter, by one renderer.
  std::pair<Frame, Frame> DrawBoth(const BlitCase& c) {
    auto r = Renderer::CreateOffscreen(c.width, c.height, log_);
    if (!r) return {};
    if (c.standIns) {
      // Painted at rest first; the sizes drawn next stay unpainted while the gate is shut.
      std::vector<DrawItem> rest = c.items;
      for (DrawItem& item : rest)
        if (item.sprite.sprite.starts_with("slow")) item.sprite.size = item.sprite.size * (1 / 1.3f);
      DrawOn(*r, rest);
      gate_->open = false;
      r->SetWaitForPaint(false);
    }
    r->SetBlitThreads(0);
    const Frame sdl = DrawOn(*r, c.items);
    r->SetBlitThreads(kThreads);
    const uint64_t misses = r->SpriteMisses();
    const Frame ours = DrawOn(*r, c.items);
    if (c.standIns) {
      EXPECT_GT(r->SpriteMisses(), misses) << "no stand-in was drawn";
    }
    gate_->open = true;
    return {sdl, ours};
  }

  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

// Pixels of `a` with nothing within 1/255 among the pixels of `b` at most one away.
int WithoutNeighbour(const Frame& a, const Frame& b) {
  int far = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < b.width && ny < b.height && Near(a.At(x, y), b.At(nx, ny), 1);
        }
      far += !near;
    }
  return far;
}

TEST_P(BlitterTest, DrawsWhatSdlDraws) {
  const BlitCase& c = GetParam();
  const auto [sdl, ours] = DrawBoth(c);
  ASSERT_EQ(sdl.width, c.width);
  ASSERT_EQ(ours.rgb.size(), sdl.rgb.size());
  if (c.standIns) {
    EXPECT_EQ(WithoutNeighbour(ours, sdl), 0);
    EXPECT_EQ(WithoutNeighbour(sdl, ours), 0);
  } else {
    EXPECT_LE(WorstChannel(ours, sdl), 1);
  }
  EXPECT_EQ(Errors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Render, BlitterTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

}  // namespace
}  // namespace render::test
