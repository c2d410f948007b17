#pragma once
// Test sprites and pixel probes for the renderer tests.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/log.h"
#include "platform/engine/sprite.h"
#include "platform/render/renderer.h"

namespace render::test {

using Rgb = std::array<int, 3>;

inline constexpr Rgb kCream{0xFF, 0xF4, 0xE8};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kWhite{255, 255, 255};

inline engine::SpriteDef Solid(const std::string& name, double r, double g, double b) {
  return {name, {100, 100}, {0.5f, 0.5f}, {}, [r, g, b](cairo_t* cr) {
            cairo_set_source_rgb(cr, r, g, b);
            cairo_paint(cr);
          }, "test.solid"};
}

// Test sprites, 100 x 100 reference pixels each.
inline engine::SpriteCatalogue TestCatalogue() {
  engine::SpriteCatalogue c;
  c.Add(Solid("red", 1, 0, 0));
  c.Add(Solid("white", 1, 1, 1));
  // Left half red, right half green: shows flips and turns.
  c.Add({"halves", {100, 100}, {0.5f, 0.5f}, {}, [](cairo_t* cr) {
           cairo_set_source_rgb(cr, 1, 0, 0);
           cairo_rectangle(cr, 0, 0, 50, 100);
           cairo_fill(cr);
           cairo_set_source_rgb(cr, 0, 1, 0);
           cairo_rectangle(cr, 50, 0, 50, 100);
           cairo_fill(cr);
         }, "test.shapes"});
  // A blue disc; transparent around it.
  c.Add({"dot", {100, 100}, {0.5f, 0.5f}, {}, [](cairo_t* cr) {
           cairo_set_source_rgb(cr, 0, 0, 1);
           cairo_arc(cr, 50, 50, 40, 0, 6.2832);
           cairo_fill(cr);
         }, "test.shapes"});
  // White panel with 20-px green corner squares and 20-px borders.
  engine::SpriteDef panel{"panel", {100, 100}, {0.5f, 0.5f}, {20, 20, 20, 20}, [](cairo_t* cr) {
                            cairo_set_source_rgb(cr, 1, 1, 1);
                            cairo_paint(cr);
                            cairo_set_source_rgb(cr, 0, 1, 0);
                            for (double x : {0.0, 80.0})
                              for (double y : {0.0, 80.0}) cairo_rectangle(cr, x, y, 20, 20);
                            cairo_fill(cr);
                          }, "test.ui"};
  c.Add(panel);
  c.Add({"broken", {100, 100}, {0.5f, 0.5f}, {}, [](cairo_t*) { throw std::runtime_error("no paint today"); },
         "test.shapes"});
  return c;
}

inline engine::DrawItem SpriteItem(const std::string& name, engine::Vec2 center, engine::Vec2 size) {
  engine::DrawItem item;
  item.kind = engine::DrawItem::Kind::Sprite;
  item.sprite.sprite = name;
  item.sprite.center = center;
  item.sprite.size = size;
  return item;
}

inline engine::DrawItem TextItem(const std::string& text, engine::Vec2 center, engine::Vec2 box) {
  engine::DrawItem item;
  item.kind = engine::DrawItem::Kind::Text;
  item.text.text = text;
  item.text.center = center;
  item.text.box = box;
  item.text.color = engine::Color::Hex(0x4A2E4F);
  return item;
}

// A character of stacked layers on an opaque base, or with the base see-through: a still
// run composed into one layer, 2 x 2 units (384 x 384 px at the reference size).
inline std::vector<engine::DrawItem> LayeredCharacter(bool opaqueBase) {
  std::vector<engine::DrawItem> items{SpriteItem("white", {0, 0}, {2, 2}), SpriteItem("halves", {0, 0}, {1.8f, 1.8f}),
                                      SpriteItem("dot", {0, 0.2f}, {1.6f, 1.6f}),
                                      SpriteItem("red", {0.3f, 0.1f}, {1.2f, 1.2f})};
  if (!opaqueBase) items[0].sprite.color.a = 0.7f;
  items[2].sprite.color.a = 0.6f;
  items[3].sprite.color = {0.5f, 1, 1, 0.45f};
  return items;
}

struct Frame {
  std::vector<uint8_t> rgb;
  int width = 0, height = 0;
  Rgb At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return {rgb.at(i), rgb.at(i + 1), rgb.at(i + 2)};
  }
};

// The largest difference of any channel of two frames of one size.
inline int WorstChannel(const Frame& a, const Frame& b) {
  EXPECT_EQ(a.rgb.size(), b.rgb.size());
  int worst = 0;
  for (size_t i = 0; i < std::min(a.rgb.size(), b.rgb.size()); ++i) worst = std::max(worst, std::abs(a.rgb[i] - b.rgb[i]));
  return worst;
}

inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 3) {
  for (size_t i = 0; i < 3; ++i)
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  return true;
}

inline std::string Show(const Rgb& c) {
  return "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + ")";
}

// An offscreen renderer at the reference size with its own quiet log.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.SetStderr(false);
    renderer_ = Renderer::CreateOffscreen(1080, 1920, log_);
    ASSERT_NE(renderer_, nullptr);
  }

  Frame Draw(const std::vector<engine::DrawItem>& items) { return DrawOn(*renderer_, items); }

  Frame DrawOn(Renderer& r, const std::vector<engine::DrawItem>& items) {
    engine::DrawList list;
    list.items = items;
    r.Draw(list, catalogue_);
    Frame f;
    EXPECT_TRUE(r.ReadRgb(f.rgb, f.width, f.height));
    return f;
  }

  // Reference-screen pixel of a world point (1080 x 1920, 192 px per unit).
  static std::array<int, 2> Px(float x, float y) {
    return {static_cast<int>(540 + x * 192), static_cast<int>(960 - y * 192)};
  }

  size_t Errors() const {
    size_t n = 0;
    for (const auto& line : log_.Lines()) n += line.starts_with("error:");
    return n;
  }

  engine::Log log_;
  engine::SpriteCatalogue catalogue_ = TestCatalogue();
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace render::test
