// A still layer is made a share of work a frame: until it is whole the frame draws its run
// part by part, so no frame shows a half-made or stale layer and none does more than its
// share; once whole it looks like the parts drawn one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/still_layers.h"
#include "render_fixture.h"

namespace render::test {
namespace {

using engine::DrawItem;

constexpr uint64_t kBoxPixels = 384 * 384;  // the character's box, its largest step
constexpr int kMaxFrames = StillLayers::kStillFrames + 40;

class StillLayerSlicesTest : public RenderTest {
 protected:
  // The items drawn one by one by a renderer that composes nothing.
  Frame Reference(const std::vector<DrawItem>& items) {
    auto r = Renderer::CreateOffscreen(1080, 1920, log_);
    return DrawOn(*r, items);
  }

  // A renderer composing still runs, `slice` pixels of layer work a frame.
  std::unique_ptr<Renderer> Composing(uint64_t slice) {
    auto r = Renderer::CreateOffscreen(1080, 1920, log_);
    r->SetComposeStill(true);
    r->SetStillLayerSlice(slice);
    return r;
  }

  // Draws `items` until their layer is made; every frame before that must be the parts
  // drawn one by one, and no frame may do more than its share. Returns the frames that did
  // layer work.
  int DrawUntilMade(Renderer& r, const std::vector<DrawItem>& items, uint64_t slice) {
    const Frame reference = Reference(items);
    const uint64_t made = r.StillLayersMade();
    int working = 0;
    for (int i = 0; i < kMaxFrames && r.StillLayersMade() == made; ++i) {
      const uint64_t before = r.StillLayerPixels();
      const Frame f = DrawOn(r, items);
      const uint64_t done = r.StillLayerPixels() - before;
      working += done > 0;
      EXPECT_LE(done, std::max(slice, kBoxPixels)) << "frame " << i;
      if (r.StillLayersMade() == made) {
        EXPECT_EQ(WorstChannel(f, reference), 0) << "frame " << i;
      }
    }
    EXPECT_EQ(r.StillLayersMade(), made + 1);
    return working;
  }
};

TEST_F(StillLayerSlicesTest, ALayerMadeOverSeveralFramesLooksLikeItsPartsDrawnOneByOne) {
  struct Case {
    const char* name;
    bool opaqueBase;
    uint64_t slice;
    int minFrames;  // frames that did layer work at the least
  };
  const Case cases[] = {
      // Clearing the target, then each of the four parts.
      {"opaque base, a step a frame", true, 1, 5},
      // Then the rows made straight, 64 a frame.
      {"see-through base, 64 rows a frame", false, 384 * 64, 11},
      // Parts and rows share frames.
      {"see-through base, steps sharing frames", false, 200000, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Composing(c.slice);
    const std::vector<DrawItem> items = LayeredCharacter(c.opaqueBase);
    EXPECT_GE(DrawUntilMade(*r, items, c.slice), c.minFrames);
    // A see-through layer goes through 8-bit premultiplied colour once more.
    EXPECT_LE(WorstChannel(DrawOn(*r, items), Reference(items)), c.opaqueBase ? 0 : 2);
  }
}

TEST_F(StillLayerSlicesTest, APartChangingWhileItsLayerIsMadeShowsAtOnceAndTheLayerIsMadeAgain) {
  struct Case {
    const char* name;
    std::function<void(std::vector<DrawItem>&)> change;
  };
  const Case cases[] = {
      {"a part drawn into it changes colour", [](std::vector<DrawItem>& c) { c[1].sprite.color = {0.3f, 0.3f, 1, 1}; }},
      {"a part drawn into it changes sprite", [](std::vector<DrawItem>& c) { c[1].sprite.sprite = "panel"; }},
      {"a part not drawn yet changes colour", [](std::vector<DrawItem>& c) { c[3].sprite.color.g = 0.2f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Composing(1);
    const std::vector<DrawItem> items = LayeredCharacter(true);
    // The target cleared, the base and the second part drawn into it.
    for (int i = 0, working = 0; i < kMaxFrames && working < 3; ++i) {
      const uint64_t before = r->StillLayerPixels();
      DrawOn(*r, items);
      working += r->StillLayerPixels() > before;
    }
    ASSERT_EQ(r->StillLayersMade(), 0u);
    std::vector<DrawItem> changed = items;
    c.change(changed);
    EXPECT_EQ(WorstChannel(DrawOn(*r, changed), Reference(changed)), 0);
    EXPECT_EQ(r->StillLayersMade(), 0u);
    DrawUntilMade(*r, changed, 1);
    EXPECT_EQ(WorstChannel(DrawOn(*r, changed), Reference(changed)), 0);
  }
}

}  // namespace
}  // namespace render::test
