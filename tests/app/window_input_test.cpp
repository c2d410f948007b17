// A window's events on their way to the scene's objects: through the letterbox and the
// high-DPI ratio, and held back while the picture on screen is not the current scene's.
#include <cairo.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/screen.h"
#include "app/window_input.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/render/letterbox.h"
#include "platform/render/renderer.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::Vec2;
using engine_test::Journal;

// One pump's pointer: what happened to it and where it is at the end.
struct Pump {
  bool pressed = false, released = false, down = false;
  Vec2 at;
};
Pump Click(Vec2 at) { return {true, true, false, at}; }
Pump Press(Vec2 at) { return {true, false, true, at}; }
Pump Move(Vec2 at) { return {false, false, true, at}; }
Pump Release(Vec2 at) { return {false, true, false, at}; }
Pump LiftAndPress(Vec2 at) { return {true, true, true, at}; }
Pump Hover(Vec2 at) { return {false, false, false, at}; }

// Opens once: until then the painter of a new scene's sprite waits, so its first picture
// is held.
class Latch {
 public:
  void Wait() {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return open_; });
  }
  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

engine::SpriteDef Plain(const std::string& name, std::shared_ptr<Latch> latch = {}) {
  return {name, {100, 100}, {0.5f, 0.5f}, {}, [latch](cairo_t* cr) {
            if (latch) latch->Wait();
            cairo_set_source_rgb(cr, 1, 0, 0);
            cairo_paint(cr);
          }, "test.input"};
}

// A run fed as the window runner feeds it, noting the pointer events its objects get.
class Game {
 public:
  Game() {
    run.log().SetStderr(false);
    run.sprites().Add(Plain("quick"));
  }

  // A 2 x 2 world-unit collider drawn with `sprite`, noting "<name>.Down/Drag/Up".
  void Target(const std::string& name, engine::Vec3 at, const std::string& sprite = "quick") {
    engine::GameObject& o = run.CreateObject(name);
    o.transform.localPosition = at;
    o.AddComponent<engine::SpriteRenderer>(sprite);
    o.AddComponent<engine::BoxCollider>().size = {2, 2};
    o.AddComponent<engine_test::Recorder>(journal, name).notePerFrame = false;
  }

  void Step(const Pump& p, std::vector<std::string> keys = {}) {
    render::WindowEvents ev;
    ev.pointerPressed = p.pressed;
    ev.pointerReleased = p.released;
    ev.pointerDown = p.down;
    ev.pointer = p.at;
    ev.keys = std::move(keys);
    input.Feed(run.input(), ev, !pictureCurrent || pictureCurrent());
    run.Frame(engine_test::kFrame);
    last = p;
  }
  // A pump in which the pointer stays as it was.
  void Idle() { Step({false, false, last.down, last.at}); }

  std::vector<std::string> Touches() const {
    std::vector<std::string> out;
    for (const std::string& entry : *journal)
      for (const char* hook : {".Down", ".Drag", ".Up"})
        if (entry.ends_with(hook)) out.push_back(entry);
    return out;
  }

  engine::Engine run;
  Journal journal = std::make_shared<std::vector<std::string>>();
  app::WindowInput input;
  std::function<bool()> pictureCurrent;  // empty: the picture is always the scene's
  Pump last;
};

// Reference pixels of two targets at world x = -2 and 2 (192 px a unit), and between them.
struct MappingCase {
  const char* name;
  int windowWidth, windowHeight, drawableWidth, drawableHeight;
  std::vector<Pump> pumps;  // at: window points
  std::vector<std::string> want;
};

TEST(WindowInputTest, WindowPointsReachTheObjectUnderThemFromPressToRelease) {
  // Left spans reference x 0..348, Right 732..1116, both y 768..1152.
  const std::vector<MappingCase> cases{
      {"a click within one pump", 540, 960, 540, 960, {Click({78, 480})}, {"Left.Down", "Left.Up"}},
      {"high-DPI: press, move off it, release", 540, 960, 1080, 1920,
       {Press({462, 480}), Move({270, 480}), Release({270, 480})}, {"Right.Down", "Right.Drag", "Right.Up"}},
      {"letterboxed: lifted and pressed again within one pump", 800, 600, 800, 600,
       {Press({280, 300}), LiftAndPress({520, 300}), Release({520, 300})},
       {"Left.Down", "Left.Up", "Right.Down", "Right.Up"}},
      {"letterboxed high-DPI: between the two is neither", 800, 600, 1600, 1200,
       {Click({400, 300}), Click({520, 300})}, {"Right.Down", "Right.Up"}},
  };

  for (const MappingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    game.run.RegisterScene("Two", 0, [&game](engine::Engine&) {
      game.Target("Left", {-2, 0, 0});
      game.Target("Right", {2, 0, 0});
    });
    ASSERT_TRUE(game.run.LoadSceneNow("Two"));
    game.Idle();
    for (Pump p : c.pumps) {
      const Vec2 window = p.at;
      p.at = render::WindowToReference(window, c.windowWidth, c.windowHeight, c.drawableWidth, c.drawableHeight)
                 .reference;
      game.Step(p);
    }
    EXPECT_EQ(game.Touches(), c.want);
  }
}

// Drawn like a window (nothing waits for paint), switching from a scene with a target in
// the middle to one with another target there, whose sprite is painted only when the
// latch opens: until then its first picture is held and the old one stays on screen.
class HeldPicture : public Game {
 public:
  HeldPicture() {
    log_.SetStderr(false);
    renderer_ = render::Renderer::CreateOffscreen(540, 960, log_);
    renderer_->SetWaitForPaint(false);
    run.sprites().Add(Plain("slow", latch_));
    run.RegisterScene("Old", 0, [this](engine::Engine&) { Target("Old", {}); });
    run.RegisterScene("New", 1, [this](engine::Engine&) { Target("New", {}, "slow"); });
    pictureCurrent = app::AttachRenderer(run, *renderer_);
  }
  ~HeldPicture() {
    latch_->Open();
    run.SetRenderHook({}, false);
  }

  void Switch() {
    run.LoadScene("New");
    Idle();
  }
  // A pump while the old picture is held; keys pass all the same.
  void Held(const Pump& p) {
    const uint64_t before = renderer_->FramesHeld();
    Step(p, {"Escape"});
    EXPECT_EQ(renderer_->FramesHeld(), before + 1) << "the picture was not held";
    EXPECT_TRUE(run.input().KeyPressed("Escape"));
  }
  void ShowNew() {
    latch_->Open();
    renderer_->WaitForPrewarm();
    Idle();
  }

 private:
  engine::Log log_;
  std::shared_ptr<Latch> latch_ = std::make_shared<Latch>();
  std::unique_ptr<render::Renderer> renderer_;
};

struct HeldCase {
  const char* name;
  std::vector<Pump> onOld, held, onNew;  // at most four held: the hold ends after six
  std::vector<std::string> want;
};

TEST(WindowInputTest, PressesBegunWhileTheOldPictureIsHeldReachNothing) {
  const Vec2 middle{540, 960}, nearby{600, 1000};
  const std::vector<HeldCase> cases{
      {"a click at the switch", {}, {Click(middle)}, {}, {}},
      {"a click in a later held frame", {}, {Hover(nearby), Hover(nearby), Click(middle)}, {}, {}},
      {"pressed while held, released once the new picture is up",
       {}, {Hover(nearby), Press(middle), Move(nearby)}, {Move(middle), Release(middle)}, {}},
      {"pressed on the old picture, released while held",
       {Press(middle)}, {Release(middle)}, {}, {"Old.Down", "Old.Drag"}},
      {"pressed on the old picture, released once the new picture is up",
       {Press(middle)}, {Move(nearby)}, {Release(nearby)}, {"Old.Down", "Old.Drag"}},
      {"pressed on the old picture, lifted and pressed again while held",
       {Press(middle)}, {LiftAndPress(middle)}, {Release(middle)}, {"Old.Down", "Old.Drag"}},
      {"a tap once the new picture is up",
       {}, {Hover(nearby)}, {Press(middle), Release(middle)}, {"New.Down", "New.Up"}},
  };

  for (const HeldCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeldPicture game;
    ASSERT_TRUE(game.run.LoadSceneNow("Old"));
    game.Idle();
    ASSERT_TRUE(game.pictureCurrent());
    for (const Pump& p : c.onOld) game.Step(p);
    game.Switch();
    EXPECT_FALSE(game.pictureCurrent());
    for (const Pump& p : c.held) game.Held(p);
    game.ShowNew();
    EXPECT_TRUE(game.pictureCurrent());
    for (const Pump& p : c.onNew) game.Step(p);
    // Nothing is left pressed: the next tap clicks as usual.
    game.Step(Press(middle));
    game.Step(Release(middle));
    std::vector<std::string> want = c.want;
    for (const char* hook : {"New.Down", "New.Up"}) want.emplace_back(hook);
    EXPECT_EQ(game.Touches(), want);
  }
}

}  // namespace
