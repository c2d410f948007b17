// The dress-up studio's own rules on the real "NewLevels" scene: the character built from the
// chosen level, the clothes colours, the coin payment, the way back to the selection screen,
// the drag tools' extra scene line and the zone triggers reaching the studio.
#include <string>

#include "art/kit/kit.h"
#include "art/kit/rig.h"
#include "menus/dress_up_selection_script.h"
#include "platform/engine/particles.h"
#include "shell/loading_script.h"
#include "tests/studio/studio_fixture.h"

namespace studio_test {
namespace {

using engine::Color;

struct LevelCase {
  int stored;  // "LevelNumber"
  int built;   // the level the character is dressed as
};

class StudioLevelTest : public StudioFixture, public ::testing::WithParamInterface<LevelCase> {
 protected:
  void BeforeLoad() override { e.prefs().SetInt("LevelNumber", GetParam().stored); }

  void ExpectDressedAs(int level) {
    const Color hair = Color::Hex(art::rig::kApplyColors[static_cast<size_t>(level)]);
    EXPECT_EQ(Sprite("Hair").sprite, art::kit::StudioName(level, "hair.front"));
    EXPECT_EQ(Sprite("Hair").color, hair);
    EXPECT_EQ(Sprite("HairBack").sprite, art::kit::StudioName(level, "hair.back"));
    EXPECT_EQ(Sprite("HairBack").color, hair);
    EXPECT_EQ(Sprite("Body").sprite, art::kit::StudioName(level, "body"));
    EXPECT_EQ(Sprite("RoughHair").sprite, art::kit::StudioName(level, "hair.untidy"));
    EXPECT_EQ(Sprite("RoughHair").color, hair);
    EXPECT_EQ(Obj("CutHairparticle").GetComponent<engine::ParticleSystem>()->startColor, hair);
    for (const char* worn : {"Hair", "HairBack", "Body", "RoughHair"})
      EXPECT_NE(e.sprites().Find(Sprite(worn).sprite), nullptr) << worn << " is drawn by the art kit";
  }
};

// Two visits of one level keep hair, colour and body; a level the lists do not cover is
// played as level 0 instead of reading past them.
TEST_P(StudioLevelTest, BuildsTheCharacterFromTheChosenLevelOnEveryVisit) {
  const LevelCase& c = GetParam();
  EXPECT_EQ(S().Level(), c.built);
  EXPECT_TRUE(Logged("LevelNumber:" + std::to_string(c.stored)));
  ExpectDressedAs(c.built);
  ASSERT_TRUE(e.LoadSceneNow("NewLevels"));
  e.Frame(0);
  ExpectDressedAs(c.built);
}

INSTANTIATE_TEST_SUITE_P(Levels, StudioLevelTest, ::testing::Values(LevelCase{0, 0}, LevelCase{3, 3}, LevelCase{9, 9},
                                                                      LevelCase{10, 0}, LevelCase{-1, 0}),
                         [](const auto& info) { return "stored" + std::to_string(info.index); });

class StudioTest : public StudioFixture {};

TEST_F(StudioTest, StartsLikeLevelOneAndShowsTheBalance) {
  EXPECT_EQ(e.prefs().GetInt("characterUnlocked1"), 5);
  EXPECT_EQ(e.prefs().GetInt("selectedCharacter", -1), 0);
  EXPECT_EQ(ads.Get()->calls, std::vector<std::string>{"ShowInterstitialAd"});
  EXPECT_EQ(Obj("_CoinsText").GetComponent<engine::Text>()->text, "0");
  const Color shirt = Sprite("Shirt").color, pants = Sprite("Pent").color;
  EXPECT_EQ(shirt, S().ApplyColor[static_cast<size_t>(S()._randomValue1)]);
  EXPECT_EQ(pants, S().ApplyColor[static_cast<size_t>(S()._randomValue2)]);
}

class OneColourTest : public StudioFixture {
 protected:
  void BeforeStart() override { Unstarted().ApplyColor = {kOnly}; }
  static constexpr Color kOnly{0.9f, 0.2f, 0.5f, 1};
};

TEST_F(OneColourTest, ColoursHairShirtAndPantsAlike) {
  EXPECT_EQ(S()._randomValue1, 0);
  EXPECT_EQ(S()._randomValue2, 0);
  for (const char* part : {"Hair", "HairBack", "RoughHair", "Shirt", "Pent"}) EXPECT_EQ(Sprite(part).color, kOnly) << part;
}

// The first finished level pays 1000 (the bonus once, then 500), every later one 500; the
// counter shows the balance at once.
TEST_F(StudioTest, PaysForEveryFinishedLevelAndOnceMoreTheFirstTime) {
  const struct {
    int before;
    int after;
  } plays[] = {{0, 1000}, {1000, 1500}, {20, 520}};
  for (const auto& p : plays) {
    e.prefs().SetInt("CoinsValue", p.before);
    S().CompleteGamePlay();
    EXPECT_EQ(Coins(), p.after);
    EXPECT_EQ(S().coins.CoinsValue, p.after);
    EXPECT_EQ(Obj("_CoinsText").GetComponent<engine::Text>()->text, std::to_string(p.after));
    EXPECT_EQ(e.prefs().GetInt("newGame"), 5);
  }
  EXPECT_EQ(ads.Get()->calls.back(), "ShowBannerBottom");
}

// The counter rises by 1 modulo the overlays of the selection screen started last.
TEST_F(StudioTest, NextRaisesProgressByOneModuloTheOverlays) {
  const struct {
    int overlays;  // -1: no selection screen started in this run
    int raise;
  } cases[] = {{-1, 1}, {10, 1}, {2, 1}, {1, 0}, {0, 0}};
  for (const auto& c : cases) {
    if (c.overlays >= 0) {
      GameObject& screen = e.CreateObject("SelectionScreen");
      auto& selection = screen.AddComponent<menus::DressUpSelectionScript>();
      for (int i = 0; i < c.overlays; ++i) selection.allLockedLevels.emplace_back(&e.CreateObject("Overlay"));
      e.Frame(kStep);
    }
    ASSERT_EQ(menus::DressUpSelectionScript::LastLockedLevelCount(), c.overlays);
    e.prefs().SetInt("TotalLockedLevels", 4);
    S().NextButton();
    EXPECT_EQ(e.prefs().GetInt("TotalLockedLevels"), 4 + c.raise) << c.overlays << " overlays";
  }
}

TEST_F(StudioTest, NextLeavesForTheSelectionScreenASecondLater) {
  S().NextButton();
  Run(0.9f);
  EXPECT_EQ(e.ActiveScene(), "NewLevels");
  Run(0.2f);
  EXPECT_EQ(e.ActiveScene(), "LoadingMenu");
  EXPECT_EQ(shell::LoadingScript::sceneName(), "SelectionScene");
}

TEST_F(StudioTest, GrabbingAToolRepeatsTheSceneLineAndPutsTheHandAway) {
  Run(2.1f);
  ASSERT_TRUE(Of(S().Handindication).ActiveSelf());
  const size_t before = e.log().Count();
  Drag(Centre(Obj("PeepTool")), Centre(Obj("PeepTool")) + engine::Vec2{-0.5f, 0.5f});
  int lines = 0;
  const auto all = e.log().Lines();
  for (size_t i = before; i < all.size(); ++i) lines += all[i].find("Active Scene is 'NewLevels'.") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_FALSE(Of(S().Handindication).ActiveSelf());
}

TEST_F(StudioTest, TheZoneTriggersReachTheStudio) {
  Run(2.1f);
  Place(Of(S().Tool1), "PeepTool", "PepeDamage1");
  Run(1.6f);
  EXPECT_EQ(S().AllOffObject.size(), 1u);
}

}  // namespace
}  // namespace studio_test
