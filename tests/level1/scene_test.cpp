// The real "Level1", "Level2" and "Level3" scenes hold every object their controller needs,
// named after its field, consistent wardrobe lists, zones the tools can reach while the face
// is framed, tools that take the finger anywhere on them, and only sprites the art kit draws.
#include <array>

#include "makeover/level/motion.h"
#include "makeover/tool_drag.h"
#include "platform/engine/particles.h"
#include "tests/level1/level1_fixture.h"
#include "wardrobe/categories.h"

namespace level1_test {
namespace {

using makeover::MakeoverLevel;
using wardrobe::WardrobeLevel;
using Field = engine::ObjectRef WardrobeLevel::*;

// Every makeover level's scene comes from the same builder; each is checked alike.
class SceneTest : public Level1Fixture, public ::testing::WithParamInterface<int> {
 protected:
  // SetUp asks for this number to build the scene name and to pick the controller class, so the
  // parameter alone decides which level is loaded and checked.
  int LevelNumber() const override { return GetParam(); }
  // Hides the fixture's L(), which is tied to Level1Script and would not give the running
  // controller for levels 2 and 3. The base class returned here is common to all three.
  WardrobeLevel& L() { return *Controller(); }
};

TEST_P(SceneTest, EveryObjectFieldHoldsAnObjectNamedAfterIt) {
  // Each row pairs an expected object name with a pointer to the field that must hold it. Fields
  // of MakeoverLevel fit the WardrobeLevel pointer type because a base member pointer converts to
  // the derived class. Where the two names differ, the object's name is the one listed, as with
  // SettingPannel for SettingObj.
  const std::vector<std::pair<std::string, Field>> fields{
      {"Character1", &MakeoverLevel::Character1}, {"Character2", &MakeoverLevel::Character2},
      {"Character3", &MakeoverLevel::Character3}, {"Circle1", &MakeoverLevel::Circle1},
      {"Circle2", &MakeoverLevel::Circle2},       {"Circle3", &MakeoverLevel::Circle3},
      {"Circle4", &MakeoverLevel::Circle4},       {"Tool1", &MakeoverLevel::Tool1},
      {"Tool2", &MakeoverLevel::Tool2},           {"Tool3", &MakeoverLevel::Tool3},
      {"Tool4", &MakeoverLevel::Tool4},           {"SoapHands", &MakeoverLevel::SoapHands},
      {"BlushTool", &MakeoverLevel::BlushTool},   {"Peep1", &MakeoverLevel::Peep1},
      {"Peep2", &MakeoverLevel::Peep2},           {"Peep3", &MakeoverLevel::Peep3},
      {"CircleIndication1", &MakeoverLevel::CircleIndication1},
      {"CircleIndication2", &MakeoverLevel::CircleIndication2},
      {"CircleIndication3", &MakeoverLevel::CircleIndication3},
      {"Handindication", &MakeoverLevel::Handindication},
      {"FaceHandIndication", &MakeoverLevel::FaceHandIndication},
      {"RoughHair", &MakeoverLevel::RoughHair},   {"PowderLayer", &MakeoverLevel::PowderLayer},
      // The names the rules compare win over the field names.
      {"FaceWashDot1", &MakeoverLevel::Facewashdot1}, {"FaceWashDot2", &MakeoverLevel::Facewashdot2},
      {"DustLayer", &MakeoverLevel::DustLayer},   {"StarParticle", &MakeoverLevel::StarParticle},
      {"RightBtn1", &MakeoverLevel::RightBtn1},   {"RightBtn2", &MakeoverLevel::RightBtn2},
      {"RightBtn3", &MakeoverLevel::RightBtn3},   {"RightBtn4", &MakeoverLevel::RightBtn4},
      {"RightBtn5", &MakeoverLevel::RightBtn5},   {"LeftBtn1", &MakeoverLevel::LeftBtn1},
      {"FirstStepBtn", &MakeoverLevel::FirstStepBtn}, {"SecondStepBtn", &MakeoverLevel::SecondStepBtn},
      {"thiredStepBtn", &MakeoverLevel::thiredStepBtn}, {"forthStepBtn", &MakeoverLevel::forthStepBtn},
      {"Tick1", &MakeoverLevel::Tick1},           {"Tick2", &MakeoverLevel::Tick2},
      {"Tick3", &MakeoverLevel::Tick3},           {"Tick4", &MakeoverLevel::Tick4},
      {"FrontBar", &MakeoverLevel::FrontBar},     {"BackBar", &MakeoverLevel::BackBar},
      {"BlushObj", &MakeoverLevel::BlushObj},     {"mainPosition", &MakeoverLevel::mainPosition},
      {"CameraBtn", &MakeoverLevel::CameraBtn},   {"ScoreingObj", &MakeoverLevel::ScoreingObj},
      {"SettingPannel", &MakeoverLevel::SettingObj}, {"fakeLoading", &MakeoverLevel::fakeLoading},
      {"BG", &WardrobeLevel::BG},                 {"Eye", &WardrobeLevel::Eye},
      {"EyeBrow", &WardrobeLevel::EyeBrow},       {"Hair", &WardrobeLevel::Hair},
      {"Shirt", &WardrobeLevel::Shirt},           {"Pent", &WardrobeLevel::Pent},
      {"Shoe", &WardrobeLevel::Shoe},
  };
  for (const auto& [name, field] : fields) {
    GameObject* o = (L().*field).Get();
    // Has to stop the test, because the next line reads the name through this pointer.
    ASSERT_NE(o, nullptr) << name;
    EXPECT_EQ(o->Name(), name);
  }
  // These two fields refer to components rather than objects, so they cannot go in the table and
  // are checked through their owners.
  EXPECT_EQ(L().lips.Get()->gameObject().Name(), "lips");
  EXPECT_EQ(L().Score.Get()->gameObject().Name(), "Score");
  // Position among the children is checked along with the name, so reordering a tool's parts in
  // the scene fails here even if every name is kept.
  EXPECT_EQ(Obj("Tool1").Child(0)->Name(), "PeepTool");
  EXPECT_EQ(Obj("Tool2").Child(0)->Name(), "ScissorTool");
  EXPECT_EQ(Obj("Tool3").Child(0)->Name(), "TubeObj");
  EXPECT_EQ(Obj("Tool3").Child(1)->Name(), "Cap") << "the cap pops off as the tube's child 1";
  EXPECT_EQ(Obj("BlushTool").Child(0)->Name(), "BrushTool");
  // The tag is a separate property from the name, and both palms need it.
  EXPECT_TRUE(Obj("SoapLeft").CompareTag("Soap"));
  EXPECT_TRUE(Obj("SoapRight").CompareTag("Soap"));
}

TEST_P(SceneTest, TheWardrobeListsAreCompleteAndConsistent) {
  // The size is asserted and not just expected, since the loop below indexes all 17 entries
  // directly.
  ASSERT_EQ(L().AllSelectionOption.size(), 17u);
  for (size_t k = 0; k < 17; ++k) EXPECT_EQ(Of(L().AllSelectionOption[k]).Name(), "AllSelectionOption[" + std::to_string(k) + "]");
  for (const wardrobe::CategorySpec& spec : wardrobe::Categories()) {
    // A category may have no item list. Its member pointer is null then and must not be applied to
    // the controller, so the row is skipped before that happens.
    if (!spec.items) continue;
    const shell::CategoryRow& row = spec.Row();
    const auto& items = L().*spec.items;
    const auto& buttons = L().*spec.buttons;
    ASSERT_FALSE(items.empty()) << row.items;
    // Item i belongs to button i. Equal lengths are what allow one index to serve both lists in
    // the loop below.
    ASSERT_EQ(items.size(), buttons.size()) << row.items;
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string n = "[" + std::to_string(i) + "]";
      // Names are the row's list name plus the index in brackets, so the first entry of
      // AllTieBowNeclaceBtn is AllTieBowNeclaceBtn[0]. An entry put in the wrong slot therefore
      // fails by name.
      EXPECT_EQ(Of(items[i]).Name(), std::string(row.items) + n);
      EXPECT_EQ(Of(buttons[i]).Name(), std::string(row.buttons) + n);
      EXPECT_FALSE(Of(items[i]).ActiveSelf()) << "the character starts in her own clothes";
      // Items hang under the character, so they follow her when she is moved or scaled. Buttons
      // hang under their category's panel, for which the category number doubles as the index into
      // AllSelectionOption.
      EXPECT_EQ(Of(items[i]).Parent(), L().Character1.Get());
      EXPECT_EQ(Of(buttons[i]).Parent(), L().AllSelectionOption[static_cast<size_t>(row.category)].Get());
    }
  }
  EXPECT_EQ(Of(L().AllTieBowNeclaceBtn[0]).Name(), "AllTieBowNeclaceBtn[0]") << "the scene spells the fields as the game does";
  // Backgrounds and blush colours are sprite names rather than scene objects, so here only the
  // counts can be matched: each button needs a sprite at its own index.
  EXPECT_EQ(L().AllBgBtn.size(), L().AllBGSprite.size());
  EXPECT_FALSE(L().AllBgBtn.empty());
  EXPECT_EQ(L().AllEyeBrowSprite.size(), L().AllBlushBtn.size());
  // Expected number of child marks under each circle. Marks are switched by child index, for
  // instance children 1 and 3 of Circle1 in step 1, so a missing child would shift or break the
  // later ones.
  const std::array<std::pair<Field, size_t>, 4> marks{
      {{&MakeoverLevel::Circle1, 4}, {&MakeoverLevel::Circle2, 2}, {&MakeoverLevel::Circle3, 5}, {&MakeoverLevel::Circle4, 7}}};
  for (const auto& [circle, count] : marks) EXPECT_EQ(Of(L().*circle).ChildCount(), count);
  ASSERT_GE(L().AllwinParticle.size(), 2u);
  for (const auto& p : L().AllwinParticle) EXPECT_NE(Of(p).GetComponent<engine::ParticleSystem>(), nullptr);
}

// While the face is framed each zone lies inside the tools' clamp box, and the tool can
// bring its working part onto the zone's centre without leaving the box.
TEST_P(SceneTest, EveryZoneIsInsideTheToolBoxAndWithinReachOfItsTool) {
  // The boxes are measured in world space, so the opening must first have moved and scaled the
  // character to frame the face; measured earlier they would describe another framing.
  Run(1.1f);
  struct Reach {
    std::string zone, tool, part;
  };
  // The part is what touches the zone. SoapHands is listed once for each palm, so either one must
  // reach the foam alone, and Tool4 is its own working part.
  const std::vector<Reach> reaches{
      {"PepeDamage1", "Tool1", "PeepTool"}, {"PepeDamage2", "Tool1", "PeepTool"}, {"PepeDamage3", "Tool1", "PeepTool"},
      {"RoughHair", "Tool2", "ScissorTool"}, {"FaceWashDot1", "Tool3", "TubeObj"}, {"FaceWashDot2", "Tool3", "TubeObj"},
      {"PowderLayer", "SoapHands", "SoapLeft"}, {"PowderLayer", "SoapHands", "SoapRight"},
      {"PowderLayer", "Tool4", "Tool4"},     {"BlushObj", "BlushTool", "BrushTool"},
  };
  using makeover::ToolDrag;
  for (const Reach& r : reaches) {
    // The box is given by its low corner and size, so the low edges are compared with the minimum
    // and corner plus size with the maximum.
    const engine::Rect box = Obj(r.zone).GetComponent<engine::BoxCollider>()->WorldBox();
    EXPECT_GE(box.x, ToolDrag::kMinX) << r.zone;
    EXPECT_LE(box.x + box.w, ToolDrag::kMaxX) << r.zone;
    EXPECT_GE(box.y, ToolDrag::kMinY) << r.zone;
    EXPECT_LE(box.y + box.h, ToolDrag::kMaxY) << r.zone;
    // The clamp limits the tool's own position, not its part's, so the tool is shifted by the gap
    // between part and zone. With the tool at (0, 0), its part at (0.5, 1) and the zone at (2, 1),
    // the tool would have to stand at (1.5, 0), and that point is tested.
    const Vec2 toolAt = Obj(r.tool).transform.Position().xy() + (box.Center() - Centre(Obj(r.part)));
    EXPECT_GE(toolAt.x, ToolDrag::kMinX) << r.part << " on " << r.zone;
    EXPECT_LE(toolAt.x, ToolDrag::kMaxX) << r.part << " on " << r.zone;
    EXPECT_GE(toolAt.y, ToolDrag::kMinY) << r.part << " on " << r.zone;
    EXPECT_LE(toolAt.y, ToolDrag::kMaxY) << r.part << " on " << r.zone;
  }
}

TEST_P(SceneTest, APressAnywhereOnAToolTakesIt) {
  const std::vector<std::string> tools{"Tool1", "Tool2", "Tool3", "Tool4", "SoapHands", "BlushTool"};
  for (const std::string& t : tools) {
    GameObject& tool = Obj(t);
    // In play a tool becomes active and draggable only when its turn comes. Here all six are
    // prepared at once, given a collider only if they have none, and parked away from the spot
    // where the presses are made.
    tool.SetActive(true);
    makeover::MakeDraggable(&tool);
    if (!tool.GetComponent<engine::BoxCollider>()) makeover::AddCollider(&tool);
    Away(tool);
  }
  Run(kStep);
  for (const std::string& t : tools) {
    GameObject& tool = Obj(t);
    // The tool itself and its direct children are the places a finger can land; each is pressed in
    // turn and must move the whole tool.
    std::vector<GameObject*> parts{&tool};
    for (size_t i = 0; i < tool.ChildCount(); ++i) parts.push_back(tool.Child(i));
    int pressed = 0;
    for (GameObject* p : parts) {
      const auto* box = p->GetComponent<engine::BoxCollider>();
      // A part with no box, or with its box switched off, cannot take a press and is passed over.
      if (!box || !box->Enabled()) continue;
      // Every press starts from the same place, so the drag by (0.3, 0.2) must end at (0.3, -1.3)
      // whichever part was held. The box centre is read after this move, because it travels with
      // the tool.
      tool.transform.SetPosition({0, -1.5f, 0});
      const Vec2 spot = box->WorldBox().Center();
      Drag(spot, spot + Vec2{0.3f, 0.2f});
      const Vec3 after = tool.transform.Position();
      EXPECT_NEAR(after.x, 0.3f, 1e-3) << t << " pressed on " << p->Name();
      EXPECT_NEAR(after.y, -1.3f, 1e-3) << t << " pressed on " << p->Name();
      ++pressed;
    }
    // Without this a tool whose parts were all passed over would succeed with nothing tested.
    EXPECT_GT(pressed, 0) << t;
    // Parked again so that it does not lie under the finger when the next tool is pressed.
    Away(tool);
  }
}

TEST_P(SceneTest, EverySpriteTheSceneShowsIsDrawnByTheArtKit) {
  // Missing sprites are gathered with the place that uses them and reported together, so one run
  // names them all.
  std::vector<std::string> missing;
  const auto need = [&](const std::string& sprite, const std::string& where) {
    // An empty name means there is nothing to draw and is accepted.
    if (!sprite.empty() && !e.sprites().Has(sprite)) missing.push_back(where + ": " + sprite);
  };
  e.Walk([&](GameObject& o) {
    if (const auto* sr = o.GetComponent<engine::SpriteRenderer>()) need(sr->sprite, o.Name());
    if (const auto* img = o.GetComponent<engine::Image>()) need(img->sprite, o.Name());
    if (const auto* p = o.GetComponent<engine::ParticleSystem>()) need(p->sprite, o.Name());
    return true;
  });
  // These names sit in the controller's fields and are put on objects during play, so the walk
  // over the scene's components need not meet them.
  need(L().smoileLips, "smoileLips");
  need(L().SelectedImage, "SelectedImage");
  need(L().UnselectedImage, "UnselectedImage");
  for (const auto& s : L().AllBGSprite) need(s, "AllBGSprite");
  for (const auto& s : L().AllEyeBrowSprite) need(s, "AllEyeBrowSprite");
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

INSTANTIATE_TEST_SUITE_P(Levels, SceneTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace level1_test
