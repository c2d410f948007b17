// The level's interface: the backdrop behind the world, and on the canvas above it the
// step progress (bar, four step circles with their sub-step marks, ticks), home and
// settings, the next-tool buttons, the step buttons, the wardrobe's forward and back
// buttons, the score panel, the camera button and the in-scene loading overlay.
#include <algorithm>
#include <array>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/unscaled_child.h"
#include "scenes/level_builder.h"
#include "scenes/settings_panel.h"
#include "scenes/ui_builder.h"
#include "shell/categories.h"
#include "shell/fake_loading_screen.h"

namespace scenes::level {

namespace {
using engine::GameObject;
using engine::Vec2;
using makeover::MakeoverLevel;

constexpr int kBackdropLayer = -1;
constexpr int kInterfaceLayer = 1;
constexpr int kOverlayOrder = 100;
const engine::Color kWhite = engine::Color::Hex(0xFFFFFF);

// The bar across the top; the step circles sit on it at a quarter, half, three quarters
// and its end, where the fill stands after each step.
constexpr Vec2 kBarSize{600, 44};
constexpr Vec2 kBarAt{-60, -210};  // from the top centre, below the top banner's strip
constexpr float kCircleSize = 112;
constexpr float kMarkSize = 20, kMarkPitch = 21, kMarkDrop = 74;

Vec2 SpriteSize(const engine::Engine& e, const std::string& sprite, Vec2 fallback) {
  const engine::SpriteDef* def = e.sprites().Find(sprite);
  return def ? def->size : fallback;
}

GameObject& Button(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 anchor, Vec2 at,
                   std::function<void()> onClick = {}) {
  const Vec2 size = SpriteSize(parent.engine(), sprite, {170, 186});
  return AddButton(parent, name, sprite, {anchor, size, at}, std::move(onClick)).gameObject();
}

// A row of sub-step marks under a step circle, all shown. Marks on a circle hold their slot
// and size as the circle grows while its step runs.
void AddMarks(GameObject& parent, const std::string& name, const std::string& sprite, int count, bool onCircle) {
  const float left = -(static_cast<float>(count) - 1) * kMarkPitch / 2;
  for (int i = 0; i < count; ++i) {
    const Vec2 at{left + static_cast<float>(i) * kMarkPitch, -kMarkDrop};
    GameObject& mark = AddImage(parent, name + std::to_string(i), sprite, {{0.5f, 0.5f}, {kMarkSize, kMarkSize}, at}).gameObject();
    if (onCircle) mark.AddComponent<engine::UnscaledChild>(mark.transform.localPosition);
  }
}

// Sub-steps of each step: step 1's four tools, then one mark per category mark of the table.
std::array<int, 4> MarkCounts() {
  std::array<int, 4> counts{4, 0, 0, 0};
  for (const shell::CategoryRow& row : shell::kCategories)
    if (row.step >= 2 && row.step <= 4 && row.mark >= 0)
      counts[static_cast<size_t>(row.step - 1)] = std::max(counts[static_cast<size_t>(row.step - 1)], row.mark + 1);
  return counts;
}

void AddProgress(LevelBuild& b, GameObject& canvas) {
  MakeoverLevel& l = b.level;
  engine::Image& fill = AddBar(canvas, "BackBar", "FrontBar", {{0.5f, 1}, kBarSize, kBarAt});
  GameObject& bar = *fill.gameObject().Parent();
  l.BackBar = &bar;
  l.FrontBar = &fill.gameObject();
  const std::array<engine::ObjectRef*, 4> circles{&l.Circle1, &l.Circle2, &l.Circle3, &l.Circle4};
  const std::array<engine::ObjectRef*, 4> ticks{&l.Tick1, &l.Tick2, &l.Tick3, &l.Tick4};
  const std::array<int, 4> marks = MarkCounts();
  for (size_t i = 0; i < circles.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    const Vec2 at{-kBarSize.x / 2 + kBarSize.x * static_cast<float>(i + 1) / 4, 0};
    // The plain marks of every sub-step, under the circle's own children that light up.
    GameObject& dots = Element(bar, "Circle" + n + "Marks", {{0.5f, 0.5f}, {kCircleSize, kCircleSize}, at});
    AddMarks(dots, "Mark", "ui.substep", marks[i], false);
    GameObject& circle = AddImage(bar, "Circle" + n, "ui.step." + n, {{0.5f, 0.5f}, {kCircleSize, kCircleSize}, at}).gameObject();
    // The circle's children light up one sub-step at a time; the first of steps 1 and 2 is
    // lit from the start, the later steps light their first on arrival.
    AddMarks(circle, "Circle" + n + "Mark", "ui.substep.active", marks[i], true);
    for (size_t m = 0; m < circle.ChildCount(); ++m) circle.Child(m)->SetActive(m == 0 && i < 2);
    *circles[i] = &circle;
    const float tick = kCircleSize * 1.15f;
    GameObject& t = AddImage(bar, "Tick" + n, "ui.step." + n + ".done", {{0.5f, 0.5f}, {tick, tick}, at}).gameObject();
    t.SetActive(false);
    *ticks[i] = &t;
  }
}

void AddToolButtons(LevelBuild& b, GameObject& canvas) {
  MakeoverLevel& l = b.level;
  const std::array<std::pair<engine::ObjectRef*, void (MakeoverLevel::*)()>, 4> buttons{{
      {&l.RightBtn1, &MakeoverLevel::Tool1Method},
      {&l.RightBtn2, &MakeoverLevel::Tool2Method},
      {&l.RightBtn3, &MakeoverLevel::Tool3Method},
      {&l.RightBtn4, &MakeoverLevel::HandOffMethod},
  }};
  const Vec2 waiting{l.Rules().toolButtonOut.x, MakeoverLevel::kToolButtonIn.y};
  for (size_t i = 0; i < buttons.size(); ++i)
    *buttons[i].first = &Button(canvas, "RightBtn" + std::to_string(i + 1), "ui.btn.next", {0.5f, 0.5f}, waiting,
                                Call(l, buttons[i].second));
}

void AddStepButtons(LevelBuild& b, GameObject& canvas) {
  MakeoverLevel& l = b.level;
  struct Step {
    engine::ObjectRef MakeoverLevel::*field;
    const char* name;
    void (MakeoverLevel::*op)();
    const char* sprite;
    const char* label;
  };
  const std::array<Step, 4> steps{{
      {&MakeoverLevel::FirstStepBtn, "FirstStepBtn", &MakeoverLevel::FirstStepMethod, "ui.btn.pill", "Makeup"},
      {&MakeoverLevel::SecondStepBtn, "SecondStepBtn", &MakeoverLevel::SecondStepMethod, "ui.btn.pill.violet", "Outfit"},
      {&MakeoverLevel::thiredStepBtn, "thiredStepBtn", &MakeoverLevel::ThiredStepMethod, "ui.btn.pill.teal", "Accessories"},
      {&MakeoverLevel::forthStepBtn, "forthStepBtn", &MakeoverLevel::ForthStepMethod, "ui.btn.pill.coral", "Background"},
  }};
  for (const Step& s : steps) {
    GameObject& button = Button(canvas, s.name, s.sprite, {0.5f, 0}, {0, 130}, Call(l, s.op));
    AddText(button, std::string(s.name) + "Label", s.label, 60, {{0.5f, 0.5f}, {420, 100}, {0, 8}}).color = kWhite;
    button.SetActive(false);
    l.*s.field = &button;
  }
}

void AddScore(LevelBuild& b, GameObject& canvas) {
  MakeoverLevel& l = b.level;
  GameObject& score = canvas.engine().CreateObject("ScoreingObj", &canvas);
  score.AddComponent<engine::RectTransform>().Stretch();
  // A small board above the final pose, clear of the home and settings buttons.
  AddImage(score, "ScoreBoard", "ui.panel.score", {{0.5f, 1}, {560, 250}, {0, -135}}).sliced = true;
  AddText(score, "ScoreTitle", "Score", 52, {{0.5f, 1}, {300, 80}, {0, -58}}).color = kWhite;
  for (int i = 0; i < 2; ++i)
    AddImage(score, "ScoreStar" + std::to_string(i), "ui.star", {{0.5f, 1}, {64, 64}, {i == 0 ? -150.0f : 150.0f, -58}});
  l.Score = &AddText(score, "Score", "0", 100, {{0.5f, 1}, {400, 120}, {0, -182}});
  Button(score, "NextButton", "ui.btn.next", {1, 0}, {-150, 210}, Call(l, &MakeoverLevel::NextButton));
  score.SetActive(false);
  l.ScoreingObj = &score;
  GameObject& camera = Button(canvas, "CameraBtn", "ui.btn.camera", {0.5f, 0}, {0, 210});
  camera.SetActive(false);
  l.CameraBtn = &camera;
}

void AddLoadingOverlay(LevelBuild& b, GameObject& canvas) {
  GameObject& overlay = canvas.engine().CreateObject("fakeLoading", &canvas);
  overlay.AddComponent<engine::RectTransform>().Stretch();
  auto& own = overlay.AddComponent<engine::Canvas>();
  own.sortingLayer = kInterfaceLayer;
  own.sortingOrder = kOverlayOrder;
  overlay.AddComponent<engine::Image>("screen.loading");  // takes every tap while it shows
  AddImage(overlay, "Logo", "logo", {{0.5f, 0.5f}, {900, 420}, {0, -40}});
  engine::Image& fill = AddBar(overlay, "LoadingBar", "filBar", {{0.5f, 0}, {760, 72}, {0, 300}});
  AddText(overlay, "LoadingText", "Loading...", 44, {{0.5f, 0}, {760, 80}, {0, 380}});
  overlay.AddComponent<shell::fakeLoadingScreen>().filBar = &fill;
  overlay.SetActive(false);
  b.level.fakeLoading = &overlay;
}

// The settings panel's own button opens it; here it goes through the controller.
void AddSettings(LevelBuild& b, GameObject& canvas) {
  b.level.SettingObj = AddSettingsPanelOpenedBy(canvas, Call(b.level, &MakeoverLevel::SettingMethod));
}
}  // namespace

void BuildHud(LevelBuild& b) {
  MakeoverLevel& l = b.level;
  GameObject& back = engine::CreateCanvas(b.e, "Backdrop");
  back.GetComponent<engine::Canvas>()->sortingLayer = kBackdropLayer;
  b.level.BG = &AddBackdrop(back, "BG", std::string(b.row.backdrop)).gameObject();

  GameObject& canvas = engine::CreateCanvas(b.e, "Canvas");
  canvas.GetComponent<engine::Canvas>()->sortingLayer = kInterfaceLayer;
  b.hud = &canvas;
  AddProgress(b, canvas);
  Button(canvas, "HomeMethod", "ui.btn.home", {0, 1}, {120, -240}, Call(l, &MakeoverLevel::HomeMethod));
  AddToolButtons(b, canvas);
  AddStepButtons(b, canvas);
  l.RightBtn5 = &Button(canvas, "RightBtn5", "ui.btn.arrow.right", {1, 0.5f}, wardrobe::WardrobeLevel::kForwardOut);
  l.LeftBtn1 = &Button(canvas, "LeftBtn1", "ui.btn.arrow.left", {0, 0.5f}, wardrobe::WardrobeLevel::kBackOut);
  AddScore(b, canvas);
  AddSettings(b, canvas);
  AddLoadingOverlay(b, canvas);
}

}  // namespace scenes::level
