#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "app/screen.h"
#include "platform/engine/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/tween.h"
#include "platform/render/renderer.h"

namespace {

// What the painter was asked for, and on which thread.
struct Painted {
  std::thread::id thread;
  int width, height;
  bool operator==(const Painted&) const = default;
};

class MotionTest : public ::testing::Test {
 protected:
  MotionTest() {
    log_.SetStderr(false);
    run_.log().SetStderr(false);
    run_.sprites().Add({"zoomed", {100, 100}, {0.5f, 0.5f}, {}, [painted = painted_, guard = guard_](cairo_t* cr) {
                          cairo_surface_t* target = cairo_get_target(cr);
                          {
                            std::lock_guard lock(*guard);
                            painted->push_back({std::this_thread::get_id(), cairo_image_surface_get_width(target),
                                                cairo_image_surface_get_height(target)});
                          }
                          cairo_set_source_rgb(cr, 0, 0, 1);
                          cairo_paint(cr);
                        }, "test.shapes"});
  }
  ~MotionTest() override { run_.SetRenderHook({}, false); }

  std::vector<Painted> TakePainted() {
    std::lock_guard lock(*guard_);
    return std::exchange(*painted_, {});
  }

  engine::Log log_;
  engine::Engine run_;
  std::unique_ptr<render::Renderer> renderer_;
  std::shared_ptr<std::vector<Painted>> painted_ = std::make_shared<std::vector<Painted>>();
  std::shared_ptr<std::mutex> guard_ = std::make_shared<std::mutex>();
};

// The sprite is 100 reference pixels, 50 at 540 x 960; it rests 3 times larger. Each case
// scales it another way: by itself, while moving, through its parent, or by both at once.
TEST_F(MotionTest, ZoomEndSizeIsPaintedOnAWorkerAsItStartsAndDrawnExactlyAtRest) {
  struct Case {
    const char* name;
    float parentTo, childTo;  // scale tween ends; 1: no tween on that object
    bool moves;               // a move tween runs beside them, as framing a character does
    bool clip = false;        // the sprite's animator plays a clip growing it to 3 instead
  };
  const Case cases[] = {
      {"the sprite's own scale", 1, 3, false},
      {"scaled while moving", 1, 3, true},
      {"its parent's scale", 3, 1, false},
      {"parent and sprite together", 2, 1.5f, false},
      {"an animator clip", 1, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run_.RegisterScene(c.name, 0, [](engine::Engine& e) {
      engine::GameObject& parent = e.CreateObject("Parent");
      engine::GameObject& child = e.CreateObject("Zoomed", &parent);
      child.AddComponent<engine::SpriteRenderer>("zoomed");
      engine::AnimClip grow;
      grow.length = 0.5f;
      grow.tracks.push_back({engine::TweenProperty::Scale, {{0, {1, 1, 1, 0}}, {0.5f, {3, 3, 1, 0}}}});
      child.AddComponent<engine::Animator>().AddState("Grow", grow);
    });
    ASSERT_TRUE(run_.LoadSceneNow(c.name));
    renderer_ = render::Renderer::CreateOffscreen(540, 960, log_);
    ASSERT_NE(renderer_, nullptr);
    renderer_->SetWaitForPaint(false);  // as in a window: stand-ins during motion
    app::AttachRenderer(run_, *renderer_);
    for (int i = 0; i < 3; ++i) run_.Frame(1.0f / 60);
    renderer_->WaitForPrewarm();
    TakePainted();
    engine::GameObject& parent = *run_.Find("Parent");
    engine::GameObject& child = *run_.Find("Zoomed");
    if (c.parentTo != 1) engine::ScaleTo(parent, {c.parentTo, c.parentTo, 1}, 0.5f, engine::Ease::Linear);
    if (c.childTo != 1) engine::ScaleTo(child, {c.childTo, c.childTo, 1}, 0.5f, engine::Ease::Linear);
    if (c.moves) engine::LocalMoveTo(parent, {1, 2, 0}, 0.5f, engine::Ease::Linear);
    engine::Animator& animator = *child.GetComponent<engine::Animator>();
    if (c.clip) animator.Play("Grow");
    const auto moving = [&] { return run_.tweens().Scaling() || animator.Playing(); };

    run_.Frame(1.0f / 60);
    renderer_->WaitForPrewarm();  // whatever the workers were given by now
    EXPECT_TRUE(moving());
    const std::vector<Painted> ahead = TakePainted();
    ASSERT_EQ(ahead.size(), 1u);
    EXPECT_NE(ahead[0].thread, std::this_thread::get_id());
    EXPECT_EQ(ahead[0].width, 150);
    EXPECT_EQ(ahead[0].height, 150);

    uint64_t misses = renderer_->SpriteMisses();
    while (moving()) {
      misses = renderer_->SpriteMisses();
      run_.Frame(1.0f / 60);
    }
    // The frame the zoom came to rest in drew the size painted ahead, not a stand-in.
    EXPECT_EQ(renderer_->SpriteMisses(), misses);
    run_.Frame(1.0f / 60);
    renderer_->WaitForPrewarm();
    EXPECT_EQ(renderer_->SpriteMisses(), misses);
    // Nothing was painted on the way.
    EXPECT_EQ(TakePainted(), std::vector<Painted>{});
  }
}

}  // namespace
