#include "platform/engine/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/engine/engine_fixture.h"

namespace engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputTest : public EngineTest {
 protected:
  Vec2 Screen(Vec3 world) const { return run_.camera().WorldToScreen(world); }
  void Press(Vec2 px) {
    run_.input().SetPointer(true, px);
    Frames(1);
  }
  void Drag(Vec2 px) { Press(px); }
  void Release(Vec2 px) {
    run_.input().SetPointer(false, px);
    Frames(1);
  }
  void Tap(Vec2 px) {
    Press(px);
    Release(px);
  }
};

GameObject& Sprite(Engine& e, const Journal& journal, const std::string& name, Vec3 at, int order) {
  GameObject& o = e.CreateObject(name);
  o.transform.localPosition = at;
  o.AddComponent<SpriteRenderer>().sortingOrder = order;
  o.AddComponent<BoxCollider>().size = {2, 2};
  o.AddComponent<Recorder>(journal, name).notePerFrame = false;
  return o;
}

TEST_F(InputTest, FingerGoesToTheTopmostColliderFromDownToUp) {
  Build([this](Engine& e) {
    Sprite(e, journal_, "Back", {0, 0, 0}, 5);
    Sprite(e, journal_, "Front", {0.5f, 0, 0}, 6);
    Sprite(e, journal_, "Later", {-0.5f, 0, 0}, 1);  // later in the tree but lower in order
    Sprite(e, journal_, "Off", {0, 0, 0}, 9).SetActive(false);
  });
  Frames(1);
  Take();
  Press(Screen({0, 0, 0}));
  Drag(Screen({0.1f, 0, 0}));
  Drag(Screen({4, 4, 0}));  // off the collider: the same object keeps the finger
  Release(Screen({4, 4, 0}));
  EXPECT_THAT(Take(), ElementsAre("Front.Down", "Front.Drag", "Front.Drag", "Front.Up"));
  Tap(Screen({-1.2f, 0, 0}));
  EXPECT_THAT(Take(), ElementsAre("Later.Down", "Later.Up"));
  Tap(Screen({3, 3, 0}));
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesStillCountAsATap) {
  Build([this](Engine& e) { Sprite(e, journal_, "Target", {}, 0); });
  Frames(1);
  Take();
  run_.input().SetPointer(true, Screen({}));
  run_.input().SetPointer(false, Screen({}));
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("Target.Down", "Target.Up"));
}

TEST_F(InputTest, LiftedAndPressedAgainBetweenTwoFramesEndsTheFirstPressFirst) {
  Build([this](Engine& e) {
    Sprite(e, journal_, "First", {-2, 0, 0}, 0);
    Sprite(e, journal_, "Second", {2, 0, 0}, 0);
  });
  Frames(1);
  Take();
  Press(Screen({-2, 0, 0}));
  run_.input().SetPointer(false, Screen({-2, 0, 0}));
  run_.input().SetPointer(true, Screen({2, 0, 0}));
  Frames(1);
  Drag(Screen({2, 0.5f, 0}));
  Release(Screen({2, 0.5f, 0}));
  EXPECT_THAT(Take(), ElementsAre("First.Down", "First.Up", "Second.Down", "Second.Drag", "Second.Up"));
}

// Notes what a finger does to its object and, when it polls, what each frame's input says.
class Watch : public Behaviour {
 public:
  Watch(Journal journal, std::string name, bool polls)
      : journal_(std::move(journal)), name_(std::move(name)), polls_(polls) {}
  void Update() override {
    if (!polls_) return;
    const Input& in = engine().input();
    if (in.PointerWentDown()) Note("WentDown");
    if (in.PointerHeld()) Note("Held");
    if (in.PointerWentUp()) Note("WentUp");
  }
  void OnPointerDown(const PointerEvent&) override { Note("Down"); }
  void OnPointerDrag(const PointerEvent&) override { Note("Drag"); }
  void OnPointerUp(const PointerEvent&) override { Note("Up"); }
  void OnPointerCancel() override { Note("Cancel"); }

 private:
  void Note(const std::string& what) { journal_->push_back(name_ + "." + what); }
  Journal journal_;
  std::string name_;
  bool polls_;
};

GameObject& Watched(Engine& e, const Journal& journal, const std::string& name, Vec3 at, bool polls = false) {
  GameObject& o = e.CreateObject(name);
  o.transform.localPosition = at;
  o.AddComponent<BoxCollider>().size = {2, 2};
  o.AddComponent<Watch>(journal, name, polls);
  return o;
}

struct AcrossALoad {
  const char* name;
  Vec3 pressed;                // where the finger goes down in the first scene
  bool liftedAndPressedAgain;  // within one frame of the new scene, on its object
  std::vector<std::string> want;
};

// A finger down when the scene changes belongs to the old scene: the new one sees neither
// it held nor its lift; what it pressed ends with a cancel if it outlives the old scene.
TEST(SceneLoadInputTest, AFingerDownAcrossASceneLoadIsNothingToTheNewScene) {
  const std::vector<std::string> newTap{"New.Down", "New.WentDown", "New.Held", "New.Up", "New.WentUp"};
  const auto then = [&newTap](std::vector<std::string> first) {
    first.insert(first.end(), newTap.begin(), newTap.end());
    return first;
  };
  const std::vector<AcrossALoad> cases{
      {"on a scene object, lifted later", {}, false, then({"Old.Down", "Old.Drag"})},
      {"on a scene object, lifted and pressed again at once", {}, true, then({"Old.Down", "Old.Drag"})},
      {"on an object kept across loads", {-3, 0, 0}, false, then({"Keeper.Down", "Keeper.Drag", "Keeper.Cancel"})},
  };
  for (const AcrossALoad& c : cases) {
    SCOPED_TRACE(c.name);
    Engine run;
    run.log().SetStderr(false);
    const Journal journal = std::make_shared<std::vector<std::string>>();
    run.RegisterScene("Old", 0, [&journal](Engine& e) {
      Watched(e, journal, "Old", {});
      e.DontDestroyOnLoad(Watched(e, journal, "Keeper", {-3, 0, 0}));
    });
    run.RegisterScene("New", 1, [&journal](Engine& e) { Watched(e, journal, "New", {}, true); });
    ASSERT_TRUE(run.LoadSceneNow("Old"));
    run.Frame(kFrame);
    Input& in = run.input();
    const Vec2 at = run.camera().WorldToScreen(c.pressed), middle = run.camera().WorldToScreen({});
    in.SetPointer(true, at);
    run.Frame(kFrame);
    ASSERT_TRUE(run.LoadScene("New"));
    in.SetPointer(true, at + Vec2{10, 0});
    run.Frame(kFrame);
    in.SetPointer(true, at + Vec2{40, 0});
    run.Frame(kFrame);
    in.SetPointer(false, at + Vec2{40, 0});
    if (!c.liftedAndPressedAgain) run.Frame(kFrame);
    in.SetPointer(true, middle);
    run.Frame(kFrame);
    in.SetPointer(false, middle);
    run.Frame(kFrame);
    EXPECT_EQ(*journal, c.want);
  }
}

// A canvas with a button in its middle over a world collider, and optionally a panel on top.
class ButtonTest : public InputTest {
 protected:
  void BuildButton(bool panelOnTop) {
    ++builds_;
    Build("Buttons" + std::to_string(builds_), builds_, [this, panelOnTop](Engine& e) {
      Sprite(e, journal_, "World", {}, 100);
      GameObject& canvas = CreateCanvas(e, "Canvas");
      GameObject& button = e.CreateObject("PlayButton", &canvas);
      button.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {300, 200}, {0, 0});
      button.AddComponent<Image>();
      button.AddComponent<Button>().AddListener([this] { journal_->push_back("Click"); });
      GameObject& label = e.CreateObject("Label", &button);
      label.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {100, 50}, {0, 0});
      label.AddComponent<Image>();  // a hit on the label is a hit on the button
      if (!panelOnTop) return;
      GameObject& panel = e.CreateObject("Panel", &canvas);
      panel.AddComponent<RectTransform>().Stretch();
      panel.AddComponent<Image>();
    });
    Frames(1);
    Take();
  }
  Vec2 Centre() const { return {Camera::kReferenceWidth / 2, Camera::kReferenceHeight / 2}; }
  int builds_ = 0;
};

TEST_F(ButtonTest, ButtonOverAColliderTakesTheTapAndClicksOnUpInside) {
  BuildButton(false);
  Tap(Centre());
  EXPECT_THAT(Take(), ElementsAre("Click"));
  Press(Centre() + Vec2{140, 90});  // the corner, inside
  Release(Centre() + Vec2{-140, -90});
  EXPECT_THAT(Take(), ElementsAre("Click"));
}

TEST_F(ButtonTest, UpOutsideTheButtonDoesNotClick) {
  BuildButton(false);
  Press(Centre());
  EXPECT_TRUE(run_.Find("Canvas/PlayButton")->GetComponent<Button>()->Pressed());
  Drag(Centre() + Vec2{400, 0});
  Release(Centre() + Vec2{400, 0});
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_FALSE(run_.Find("Canvas/PlayButton")->GetComponent<Button>()->Pressed());
}

TEST_F(ButtonTest, ButtonThatCannotBePressedOrIsCoveredDoesNotClick) {
  struct Case {
    const char* name;
    bool panel;
    std::function<void(GameObject& button)> change;
    bool worldGetsIt;
  };
  const Case cases[] = {
      {"not interactable", false, [](GameObject& b) { b.GetComponent<Button>()->interactable = false; }, false},
      {"under a panel", true, [](GameObject&) {}, false},
      {"switched off", false, [](GameObject& b) { b.SetActive(false); }, true},
      {"button disabled, image still a target", false, [](GameObject& b) { b.GetComponent<Button>()->SetEnabled(false); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildButton(c.panel);
    c.change(*run_.FindAny("Canvas/PlayButton"));
    Tap(Centre());
    EXPECT_EQ(Count("Click"), 0u);
    EXPECT_EQ(Count("World.Down"), c.worldGetsIt ? 1u : 0u);
  }
}

class FieldTest : public InputTest {
 protected:
  FieldTest() {
    Build([](Engine& e) {
      GameObject& canvas = CreateCanvas(e, "Canvas");
      GameObject& field = e.CreateObject("NameField", &canvas);
      field.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {600, 120}, {0, 400});
      field.AddComponent<InputField>();
      GameObject& shown = e.CreateObject("Shown", &field);
      shown.AddComponent<RectTransform>().Stretch();
      shown.AddComponent<Text>();
      GameObject& other = e.CreateObject("OtherButton", &canvas);
      other.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {300, 120}, {0, -400});
      other.AddComponent<Button>();
    });
    Frames(1);
  }
  InputField& Field() { return *run_.Find("Canvas/NameField")->GetComponent<InputField>(); }
  Vec2 FieldAt() const { return {540, 960 - 400}; }
  void Type(const std::string& text, int backspaces = 0) {
    run_.input().TypeText(text);
    for (int i = 0; i < backspaces; ++i) run_.input().PressKey("Backspace");
    Frames(1);
  }
};

TEST_F(FieldTest, TapFocusesThenTypingAndBackspaceEditWholeCharacters) {
  Type("ignored");
  EXPECT_EQ(Field().Value(), "");
  Tap(FieldAt());
  EXPECT_TRUE(Field().Focused());
  Type("Zo\xC3\xAB ");  // Zoë
  Type("\xF0\x9F\x98\x80");  // an emoji, four bytes
  EXPECT_EQ(Field().Value(), "Zo\xC3\xAB \xF0\x9F\x98\x80");
  Type("", 1);
  EXPECT_EQ(Field().Value(), "Zo\xC3\xAB ");
  Type("", 2);
  EXPECT_EQ(Field().Value(), "Zo");
  EXPECT_EQ(run_.Find("Canvas/NameField/Shown")->GetComponent<Text>()->text, "Zo");
  Type("", 5);
  EXPECT_EQ(Field().Value(), "");
}

TEST_F(FieldTest, CharacterLimitCountsCodePoints) {
  Field().characterLimit = 3;
  Tap(FieldAt());
  Type("\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB");
  EXPECT_EQ(Field().Value(), "\xC3\xAB\xC3\xAB\xC3\xAB");
}

TEST_F(FieldTest, TapOnOtherInterfaceTakesTheFocusAway) {
  Tap(FieldAt());
  Tap({540, 960 + 400});
  EXPECT_FALSE(Field().Focused());
  Type("x");
  EXPECT_EQ(Field().Value(), "");
}

TEST_F(EngineTest, AnchoredPositionIsRelativeToTheAnchorsInTheParentRect) {
  Build([](Engine& e) {
    GameObject& canvas = CreateCanvas(e, "Canvas");
    GameObject& panel = e.CreateObject("Panel", &canvas);
    panel.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {400, 400}, {100, 0});
    e.CreateObject("Element", &canvas).AddComponent<RectTransform>();
    e.CreateObject("Inner", &panel).AddComponent<RectTransform>();
  });
  const float u = run_.camera().UnitsPerPixel();
  struct Case {
    const char* object;
    Vec2 anchor, pivot, anchored;
    Vec2 world;
  };
  const Case cases[] = {
      {"Canvas/Element", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
      {"Canvas/Element", {0, 0}, {0.5f, 0.5f}, {100, 200}, {-440 * u, -760 * u}},
      {"Canvas/Element", {1, 1}, {0.5f, 0.5f}, {-100, -100}, {440 * u, 860 * u}},
      {"Canvas/Element", {0, 1}, {0, 1}, {0, 0}, {-540 * u, 960 * u}},
      {"Canvas/Panel/Inner", {0, 0}, {0.5f, 0.5f}, {0, 0}, {-100 * u, -200 * u}},
      {"Canvas/Panel/Inner", {1, 0.5f}, {0.5f, 0.5f}, {10, 0}, {310 * u, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + " anchored at " + std::to_string(c.anchor.x) + "," +
                 std::to_string(c.anchor.y));
    GameObject& o = *run_.Find(c.object);
    auto& rt = *o.GetComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = c.anchor;
    rt.pivot = c.pivot;
    rt.SetAnchoredPosition(c.anchored);
    EXPECT_NEAR(o.transform.Position().x, c.world.x, 1e-4);
    EXPECT_NEAR(o.transform.Position().y, c.world.y, 1e-4);
    // A world move reads back as an anchored move of the same number of canvas pixels.
    o.transform.SetPosition({c.world.x + 50 * u, c.world.y - 20 * u, 0});
    EXPECT_NEAR(rt.AnchoredPosition().x, c.anchored.x + 50, 1e-2);
    EXPECT_NEAR(rt.AnchoredPosition().y, c.anchored.y - 20, 1e-2);
  }
}

TEST_F(EngineTest, WorldMoveTweenOnAnInterfaceElementEndsAtItsAnchoredTarget) {
  Build([](Engine& e) {
    GameObject& canvas = CreateCanvas(e, "Canvas");
    e.CreateObject("Badge", &canvas).AddComponent<RectTransform>().Place({0, 0}, {50, 50}, {0, 0});
  });
  GameObject& badge = *run_.Find("Canvas/Badge");
  auto& rt = *badge.GetComponent<RectTransform>();
  const float u = run_.camera().UnitsPerPixel();
  MoveTo(badge, {0, 0, 0}, 0.2f);
  Frames(20);
  EXPECT_NEAR(rt.AnchoredPosition().x, 540, 1e-2);
  EXPECT_NEAR(rt.AnchoredPosition().y, 960, 1e-2);
  EXPECT_NEAR(badge.transform.Position().x, 0, 1e-5);
  AnchoredMoveTo(badge, {100, 100}, 0.2f);
  Frames(20);
  EXPECT_NEAR(badge.transform.Position().x, (-540 + 100) * u, 1e-4);
  EXPECT_NEAR(badge.transform.Position().y, (-960 + 100) * u, 1e-4);
}

}  // namespace
}  // namespace engine_test
