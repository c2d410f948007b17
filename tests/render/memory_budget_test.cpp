// What the renderer's memory caps count and what they let go: composed layers share the
// sprite budget, texts keep to their own, and rasters in flight on the workers stay few.
#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/render/sdl_handles.h"
#include "platform/render/sprite_cache.h"
#include "render_fixture.h"

namespace render::test {
namespace {

using engine::DrawItem;

constexpr size_t kLayerBytes = 384 * 384 * 4;  // the base's 2 x 2 units at 192 px each
constexpr int kSettle = 12;                    // frames for a still run to be composed

class MemoryBudgetTest : public RenderTest {
 protected:
  // Bytes the character's parts take as sprite textures.
  size_t PartBytes() {
    auto r = Renderer::CreateOffscreen(1080, 1920, log_);
    DrawOn(*r, LayeredCharacter(true));
    return r->SpriteBytes();
  }
};

TEST_F(MemoryBudgetTest, ComposedLayersMatchTheirPartsDrawnOneByOne) {
  // On an opaque base the parts blend as on the frame; a see-through layer goes through
  // 8-bit premultiplied colour once more, a step of rounding either way.
  for (const auto& [opaque, tolerance] : {std::pair{true, 0}, std::pair{false, 2}}) {
    SCOPED_TRACE(opaque ? "opaque base" : "see-through base");
    auto r = Renderer::CreateOffscreen(1080, 1920, log_);
    r->SetComposeStill(true);
    Frame composed;
    for (int i = 0; i < kSettle; ++i) composed = DrawOn(*r, LayeredCharacter(opaque));
    ASSERT_EQ(r->StillLayersMade(), 1u);
    EXPECT_EQ(r->StillLayerBytes(), kLayerBytes);
    auto layered = Renderer::CreateOffscreen(1080, 1920, log_);
    const Frame reference = DrawOn(*layered, LayeredCharacter(opaque));
    EXPECT_LE(WorstChannel(composed, reference), tolerance);
  }
}

// On SDL's path, stretched stand-ins go through a scratch texture that grows in quarters of the screen
// where the budget has room, to the piece alone where not, and not at all without room; it
// counts beside the sprites, and goes a few frames after the last stand-in.
TEST_F(MemoryBudgetTest, TheStandInScratchCountsInTheSpriteBudget) {
  const auto red = [](float side) {
    DrawItem item = SpriteItem("red", {0, 0}, {side, side});
    item.sprite.color.a = 0.8f;  // blended, so stretched through the scratch
    return item;
  };
  constexpr size_t kPiece = 576 * 576 * 4;   // 3 x 3 units
  constexpr size_t kStepped = 810 * 960 * 4;  // three quarters of the width, half the height
  size_t painted = 0;
  {
    auto r = Renderer::CreateOffscreen(1080, 1920, log_);
    DrawOn(*r, {red(2.7f)});
    painted = r->SpriteBytes();
  }
  struct Case {
    const char* name;
    size_t room;     // beside the painted stand-in
    size_t scratch;  // the scratch texture made
  };
  const Case cases[] = {
      {"room for the steps", kStepped, kStepped},
      {"one byte short", kStepped - 1, kPiece},
      {"no room for the piece", kPiece - 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Renderer::CreateOffscreen(1080, 1920, log_);
    r->SetBlitThreads(0);  // SDL's path: the blitter stretches without a scratch
    r->SetCacheBudget(painted + c.room);
    DrawOn(*r, {red(2.7f)});
    r->SetWaitForPaint(false);
    DrawOn(*r, {red(3)});
    EXPECT_EQ(r->ScratchBytes(), c.scratch);
    // The asked size lands beside the scratch, then is drawn as it is.
    r->SetWaitForPaint(true);
    for (int i = 0; i < 10; ++i) {
      DrawOn(*r, {red(3)});
      EXPECT_LE(r->SpriteBytes() + r->ScratchBytes(), painted + c.room) << "frame " << i;
    }
    EXPECT_EQ(r->ScratchBytes(), 0u);
  }
}

TEST_F(MemoryBudgetTest, LayersCountInTheSpriteBudgetAndTakeOnlyRoomNotInUse) {
  const size_t parts = PartBytes();
  struct Case {
    const char* name;
    size_t budget;
    bool oldSprite;  // a frame before drew a sprite the character does not use
    bool composed;
  };
  const Case cases[] = {
      {"room beside the parts", parts + kLayerBytes, false, true},
      {"room made from a sprite not drawn", parts + kLayerBytes, true, true},
      {"one byte short", parts + kLayerBytes - 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Renderer::CreateOffscreen(1080, 1920, log_);
    r->SetCacheBudget(c.budget);
    r->SetComposeStill(true);
    if (c.oldSprite) DrawOn(*r, {SpriteItem("panel", {0, -3}, {2, 2})});
    Frame f;
    for (int i = 0; i < kSettle; ++i) {
      f = DrawOn(*r, LayeredCharacter(true));
      EXPECT_LE(r->SpriteBytes() + r->StillLayerBytes(), c.budget) << "frame " << i;
    }
    EXPECT_EQ(r->StillLayersMade(), c.composed ? 1u : 0u);
    EXPECT_TRUE(Near(f.At(540 - 150, 960 - 150), kRed)) << Show(f.At(540 - 150, 960 - 150));
    if (c.oldSprite) {
      const uint64_t misses = r->SpriteMisses();
      DrawOn(*r, {SpriteItem("panel", {0, -3}, {2, 2})});
      EXPECT_EQ(r->SpriteMisses(), misses + 1) << "the old sprite gave its room to the layer";
    }
  }
}

TEST_F(MemoryBudgetTest, SpritesThisFrameNeedsTakeTheLayersRoom) {
  const size_t budget = PartBytes() + kLayerBytes;
  renderer_->SetCacheBudget(budget);
  renderer_->SetComposeStill(true);
  for (int i = 0; i < kSettle; ++i) Draw(LayeredCharacter(true));
  ASSERT_EQ(renderer_->StillLayerBytes(), kLayerBytes);
  // A sprite that fits the budget only once nothing else is held.
  const int side = static_cast<int>(std::sqrt(static_cast<double>(budget) / 4)) - 2;
  std::vector<DrawItem> items = LayeredCharacter(true);
  items.push_back(SpriteItem("white", {0, -3}, {side / 192.0f, side / 192.0f}));
  items.back().sprite.color = {0, 0, 1, 1};
  const Frame f = Draw(items);
  EXPECT_EQ(renderer_->StillLayerBytes(), 0u);
  EXPECT_LE(renderer_->SpriteBytes(), budget);
  EXPECT_TRUE(Near(f.At(540, 960 + 3 * 192), kBlue)) << Show(f.At(540, 960 + 3 * 192));
}

TEST_F(MemoryBudgetTest, TextTexturesKeepToOneScreenWhileEachFrameDrawsANewOne) {
  ASSERT_EQ(renderer_->FontError(), "");
  const size_t screen = size_t{1080} * 1920 * 4;
  // A score counting up: every value is a new text, far more than a screen of them.
  engine::DrawList list;
  for (int score = 0; score < 120; ++score) {
    DrawItem title = TextItem("Your score", {0, 3}, {5, 1});
    DrawItem value = TextItem(std::to_string(1000 + score * 37), {0, 0}, {5, 1.5f});
    value.text.fontPixels = 200;
    list.items = {title, value};
    renderer_->Draw(list, catalogue_);
    ASSERT_LE(renderer_->TextBytes(), screen) << "score " << score;
  }
  Frame f;
  ASSERT_TRUE(renderer_->ReadRgb(f.rgb, f.width, f.height));
  size_t ink = 0;
  for (int y = 900; y < 1020; ++y)
    for (int x = 300; x < 780; ++x) ink += !Near(f.At(x, y), kCream, 8);
  EXPECT_GT(ink, 500u) << "this frame's text is drawn";
}

// A sprite whose painter notes how many canvas bytes are being painted at once.
struct PaintWatch {
  std::atomic<size_t> now{0}, most{0};
  std::atomic<int> painted{0};
};

engine::SpriteDef Watched(const std::string& name, const std::shared_ptr<PaintWatch>& watch) {
  return {name, {100, 100}, {0.5f, 0.5f}, {}, [watch](cairo_t* cr) {
            cairo_surface_t* s = cairo_get_target(cr);
            const size_t bytes =
                static_cast<size_t>(cairo_image_surface_get_width(s)) * cairo_image_surface_get_height(s) * 4;
            const size_t now = watch->now += bytes;
            size_t most = watch->most;
            while (now > most && !watch->most.compare_exchange_weak(most, now)) {
            }
            for (int i = 0; i < 6; ++i) {
              cairo_set_source_rgba(cr, 0.2 * i, 0.5, 1, 0.5);
              cairo_paint(cr);
            }
            watch->now -= bytes;
            ++watch->painted;
          }, "test.shapes"};
}

TEST(RastersInFlightTest, StayUnderTheCapAndALargerOnePaintsAlone) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_NE(surface, nullptr);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_NE(renderer, nullptr);
  engine::Log log;
  log.SetStderr(false);
  SpriteCache cache(log, 0);
  constexpr size_t kSprite = 512 * 512 * 4, kCap = 2 * kSprite;
  cache.SetInFlightCap(kCap);
  auto watch = std::make_shared<PaintWatch>();
  auto paint = [&](int from, int to, int side) {
    std::vector<PaintJob> jobs;
    for (int i = from; i < to; ++i) jobs.push_back({Watched("s" + std::to_string(i), watch), side, side});
    cache.Paint(std::move(jobs), 8);
  };
  // Rasters waiting to become textures count too, so painting goes on only as they are taken.
  auto collectUntil = [&](int painted) {
    while (watch->painted < painted) {
      cache.Collect(renderer.get());
      std::this_thread::yield();
    }
    cache.WaitForPainting(renderer.get());
  };
  paint(0, 12, 512);
  collectUntil(12);
  EXPECT_EQ(cache.Bytes(), 12 * kSprite);
  EXPECT_LE(watch->most, kCap);
  paint(12, 13, 1024);  // twice the cap: it paints once nothing else is in flight
  collectUntil(13);
  EXPECT_EQ(cache.Bytes(), 16 * kSprite);

  // Without a cap, a frame's collection still takes its slice of what is ready, not all of it.
  cache.SetInFlightCap(SIZE_MAX);
  paint(13, 25, 512);
  while (watch->painted < 25) std::this_thread::yield();
  const size_t before = cache.Bytes();
  cache.Collect(renderer.get(), 4 * kSprite);
  EXPECT_LE(cache.Bytes() - before, 4 * kSprite);
  cache.WaitForPainting(renderer.get());
  EXPECT_EQ(cache.Bytes() - before, 12 * kSprite);
}

}  // namespace
}  // namespace render::test
