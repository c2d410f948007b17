// Choosing items: what a choice puts on and writes, the blush's two routes, the owed
// interstitial, Check, and indexes outside a category's lists.
#include <algorithm>

#include "makeover/tool_drag.h"
#include "platform/ui/image.h"
#include "shell/keys.h"
#include "tests/wardrobe/wardrobe_fixture.h"

namespace wardrobe_test {
namespace {

using shell::Category;

std::string Key(Category c) { return shell::SelectionKey(1, c); }
Category Cat(int panel) { return static_cast<Category>(panel); }

using ChooseTest = WardrobeFixture;

TEST_F(ChooseTest, AChoicePutsTheItemOnInPlaceOfTheCharactersOwnPartAndMarksItsButton) {
  Choose(Category::Shirts, 4);
  EXPECT_FALSE(On(L().Shirt));
  for (size_t i = 0; i < Items(Category::Shirts).size(); ++i) {
    EXPECT_EQ(On(Items(Category::Shirts)[i]), i == 4) << i;
    const std::string& sprite = Of(Buttons(Category::Shirts)[i]).GetComponent<engine::Image>()->sprite;
    EXPECT_EQ(sprite, i == 4 ? L().SelectedImage : L().UnselectedImage) << i;
  }
  EXPECT_EQ(L().shirtMethodID, 4);
  EXPECT_EQ(e.prefs().GetInt(Key(Category::Shirts), -1), 4);
  Choose(Category::Shirts, 1);
  EXPECT_FALSE(On(Items(Category::Shirts)[4]));
  EXPECT_TRUE(On(Items(Category::Shirts)[1]));
}

// Every category writes its key on every choice, the same item chosen again included.
class WriteTwiceTest : public WardrobeFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WriteTwiceTest, TheSameItemChosenTwiceWritesItsIndexTwice) {
  const Category c = Cat(GetParam());
  L().StartChose = true;  // the blush is painted on: its buttons choose finished items
  Choose(c, 1);
  Choose(c, 1);
  EXPECT_EQ(Writes(Key(c), 1), 2) << Key(c);
}

INSTANTIATE_TEST_SUITE_P(Categories, WriteTwiceTest, ::testing::Range(0, wardrobe::kPanelCount));

struct OweCase {
  Category category;
  bool owes;
};

class OwedInterstitialTest : public WardrobeFixture, public ::testing::WithParamInterface<OweCase> {};

TEST_P(OwedInterstitialTest, EyesPantsEarringsAndNecklacesOweOneInterstitialUntilItIsPaid) {
  const OweCase c = GetParam();
  const int before = Interstitials();
  Choose(c.category, 0);
  Choose(c.category, 2);
  EXPECT_EQ(Interstitials(), before) << "the choice only owes it";
  L().showTaskAD();
  EXPECT_EQ(Interstitials() - before, c.owes ? 1 : 0);
  L().showTaskAD();
  EXPECT_EQ(Interstitials() - before, c.owes ? 1 : 0) << "paid once";
  EXPECT_FALSE(L().showAD);
}

INSTANTIATE_TEST_SUITE_P(Categories, OwedInterstitialTest,
                         ::testing::Values(OweCase{Category::Eyes, true}, OweCase{Category::Pants, true},
                                           OweCase{Category::Earrings, true}, OweCase{Category::Necklace, true},
                                           OweCase{Category::EyeBrows, false}, OweCase{Category::Shirts, false},
                                           OweCase{Category::Wings, false}),
                         [](const auto& info) { return std::string(shell::Row(info.param.category).method); });

TEST_F(ChooseTest, ChoicesInSeveralOwingCategoriesStillOweOnlyOne) {
  const int before = Interstitials();
  Choose(Category::Eyes, 1);
  Choose(Category::Pants, 1);
  Choose(Category::Necklace, 1);
  L().showTaskAD();
  L().showTaskAD();
  EXPECT_EQ(Interstitials() - before, 1);
}

TEST_F(ChooseTest, WithoutAnAdManagerTheOwedInterstitialIsStillCleared) {
  Choose(Category::Earrings, 0);
  e.Destroy(ads.Get()->gameObject());
  Run(kStep);
  L().showTaskAD();
  EXPECT_FALSE(L().showAD);
}

// The eyes' forward button takes 2 s; a forward press meanwhile sends it out for good.
TEST_F(ChooseTest, AForwardPressDuringTheEyesSlideKeepsTheForwardButtonOut) {
  OpenFace();
  L().StartChose = true;
  Forward();
  Choose(Category::Eyes, 0);
  Run(0.5f);
  EXPECT_FALSE(ForwardShown()) << "a quarter of the way in";
  EXPECT_FALSE(ForwardAway());
  L().SelectionMethod(0);
  Run(2);
  EXPECT_TRUE(ForwardAway());
}

// ---- the blush

TEST_F(ChooseTest, ABlushPressBeforePaintingSendsTheBrushBackAndInAgainWithTheNewShape) {
  OpenFace();
  L().BlushMethod(2);
  Run(0.25f);
  GameObject& brush = Of(L().BlushTool);
  ASSERT_TRUE(L().StopBlush);
  const Vec3 ready = brush.transform.localPosition;
  EXPECT_NEAR(ready.x, 1.3f, 1e-4);
  EXPECT_NEAR(ready.y, -1, 1e-4);

  L().BlushMethod(5);
  EXPECT_FALSE(L().StopBlush);
  EXPECT_NEAR(brush.transform.Position().x, 4.52f, 1e-4);
  EXPECT_NEAR(brush.transform.Position().y, -1, 1e-4);
  const auto* blush = Of(L().BlushObj).GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(blush->sprite, L().AllEyeBrowSprite[5]);
  EXPECT_FLOAT_EQ(blush->color.a, 0);
  Run(0.25f);
  EXPECT_NEAR(brush.transform.localPosition.x, 1.3f, 1e-4);
  EXPECT_TRUE(L().StopBlush);
  EXPECT_NE(brush.GetComponent<makeover::ToolDrag>(), nullptr);
  EXPECT_EQ(brush.GetComponents<engine::BoxCollider>().size(), 1u) << "one collider, however many presses";
  EXPECT_FALSE(e.prefs().HasKey(Key(Category::Blush))) << "nothing is chosen until it is painted";
}

TEST_F(ChooseTest, AfterPaintingABlushPressOnlySwapsFinishedItems) {
  OpenFace();
  L().StartChose = true;  // what the brush's trigger does once the blush is on
  L().value = L().ThiredCounter = L().FifthCounter = L().sixthcounter = 1;
  L().BlushMethod(3);
  Run(0.25f);
  EXPECT_FALSE(On(L().BlushObj));
  for (size_t i = 0; i < L().AllBlush.size(); ++i) EXPECT_EQ(On(L().AllBlush[i]), i == 3) << i;
  EXPECT_NEAR(Of(L().BlushTool).transform.Position().x, 4.52f, 1e-4) << "the brush stays away";
  EXPECT_EQ(e.prefs().GetInt(Key(Category::Blush), -1), 3);
  EXPECT_EQ(L().value + L().ThiredCounter + L().FifthCounter + L().sixthcounter, 0);
}

// ---- Check

struct CheckCase {
  const char* name;
  std::vector<std::string> stored;
  bool shows;
};

class CheckTest : public WardrobeFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckTest, ShowsBothButtonsOnlyWhenACharacterOneChoiceIsStored) {
  for (const std::string& key : GetParam().stored) e.prefs().SetInt(key, 0);
  L().Check();
  Run(kMove);
  EXPECT_EQ(ForwardShown(), GetParam().shows);
  EXPECT_EQ(std::abs(Anchored(L().LeftBtn1).x - MakeoverLevel::kBackIn.x) < 0.5f, GetParam().shows);
  if (!GetParam().shows) {
    EXPECT_TRUE(ForwardAway());
    EXPECT_NEAR(Anchored(L().LeftBtn1).x, WardrobeLevel::kBackOut.x, 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, CheckTest,
                         ::testing::Values(CheckCase{"empty", {}, false},
                                           CheckCase{"backgroundOnly", {"Character1BGS"}, true},
                                           CheckCase{"blushOnly", {"Character1Blush"}, true},
                                           CheckCase{"otherCharacter", {"Character2Eye", "Character3BGS"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- indexes outside the lists

struct OutsideCase {
  int panel;
  bool below;  // -1, or else the length of the category's lists
};

class OutsideTest : public WardrobeFixture, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideTest, AnIndexOutsideTheListsIsLoggedAndChangesNothing) {
  const Category c = Cat(GetParam().panel);
  const auto& spec = wardrobe::Spec(c);
  const int index = GetParam().below ? -1 : static_cast<int>(Buttons(c).size());
  L().StartChose = GetParam().panel == 0 && !GetParam().below;  // both blush routes
  const size_t sounds = e.SoundsStarted().size();
  const std::string bg = Of(L().BG).GetComponent<engine::Image>()->sprite;
  (L().*spec.op)(index);
  EXPECT_TRUE(Logged(std::string(spec.Row().method) + "(" + std::to_string(index) + ")"));
  EXPECT_FALSE(e.prefs().HasKey(Key(c)));
  EXPECT_EQ(e.SoundsStarted().size(), sounds);
  EXPECT_FALSE(L().showAD);
  EXPECT_EQ(Of(L().BG).GetComponent<engine::Image>()->sprite, bg);
  if (spec.remembered) {
    EXPECT_EQ(L().*spec.remembered, 0);
  }
  if (spec.items) {
    for (const auto& item : L().*spec.items) EXPECT_FALSE(On(item));
  }
  Run(kMove);
  EXPECT_TRUE(ForwardAway());
}

std::vector<OutsideCase> OutsideCases() {
  std::vector<OutsideCase> cases;
  for (int panel = 0; panel < wardrobe::kPanelCount; ++panel) {
    cases.push_back({panel, true});
    cases.push_back({panel, false});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Categories, OutsideTest, ::testing::ValuesIn(OutsideCases()),
                         [](const auto& info) {
                           return "panel" + std::to_string(info.param.panel) + (info.param.below ? "Below" : "Past");
                         });

}  // namespace
}  // namespace wardrobe_test
