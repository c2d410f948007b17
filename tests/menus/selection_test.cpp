// The level selection screen on the real "SelectionScene": the progress overlays with their
// look-ahead, the coin and rewarded routes, playing a level, and the lock badges' watchers.
#include <string>

#include "menus/dress_up_selection_script.h"
#include "shell/loading_script.h"
#include "tests/menus/menu_fixture.h"

namespace menus_test {
namespace {

using menus::DressUpSelectionScript;

constexpr int kOverlays = 4;  // levels 1 to 4 open by playing

class SelectionTest : public MenuTest {
 protected:
  // Loads the screen; before its first frame, switches off the overlays listed.
  DressUpSelectionScript& Open(const std::vector<int>& offInScene = {}) {
    e.LoadSceneNow(shell::scene::SelectionScene);
    for (int i : offInScene) Obj(Overlay(i)).SetActive(false);
    Frames(1);
    DressUpSelectionScript* s = DressUpSelectionScript::instance();
    if (!s) throw std::runtime_error("the selection screen did not start");
    return *s;
  }
  static std::string Overlay(int i) { return "allLockedLevels[" + std::to_string(i) + "]"; }
  int Pref(const std::string& key) { return e.prefs().GetInt(key); }
  float NoticeAlpha() { return Get<engine::Image>("NotEnough").Alpha(); }
};

struct ProgressCase {
  const char* name;
  int counter;
  std::vector<int> offInScene;
  int counterAfter;
  int overlaysOff;  // from the front of the list
};

const ProgressCase kProgress[] = {
    {"FreshStore", 0, {}, 0, 0},
    {"OneLevelFinished", 1, {}, 1, 1},
    {"SecondOverlayAlreadyOff", 1, {1}, 2, 2},
    {"CounterPastTheList", 99, {}, 99, kOverlays},
};

class ProgressTest : public SelectionTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTest, TakesAwayAsManyOverlaysAsTheCounterSays) {
  const ProgressCase& c = GetParam();
  if (c.counter) e.prefs().SetInt("TotalLockedLevels", c.counter);
  DressUpSelectionScript& s = Open(c.offInScene);
  ASSERT_EQ(s.allLockedLevels.size(), static_cast<size_t>(kOverlays));
  EXPECT_EQ(Pref("TotalLockedLevels"), c.counterAfter);
  for (int i = 0; i < kOverlays; ++i) EXPECT_EQ(Active(Overlay(i)), i >= c.overlaysOff) << "overlay " << i;
  EXPECT_EQ(DressUpSelectionScript::LastLockedLevelCount(), kOverlays);
  EXPECT_EQ(Get<engine::Text>("_CoinsText").text, "0");
}

INSTANTIATE_TEST_SUITE_P(Counter, ProgressTest, ::testing::ValuesIn(kProgress),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, StartsTheBannersWhenThereIsAnAdManager) {
  AddAds();
  Open();
  EXPECT_EQ(AdCalls(), (std::vector<std::string>{"HideMediumBannerEvent", "ShowBannerTop", "ShowBannerBottom"}));
}

TEST_F(SelectionTest, PlayingALevelSavesItAndLoadsTheStudioAFrameLater) {
  DressUpSelectionScript& s = Open();
  s.TestingPlayBtn(7);
  EXPECT_EQ(Pref("LevelNumber"), 7);
  EXPECT_EQ(SoundCount("PlayBtnSound"), 1);
  EXPECT_EQ(e.ActiveScene(), "SelectionScene");
  Frames(2);
  EXPECT_EQ(e.ActiveScene(), "LoadingMenu");
  EXPECT_EQ(shell::LoadingScript::sceneName(), "NewLevels");
}

struct CoinCase {
  const char* name;
  int coins;
  bool marked;
  int left;
  bool plays;
};

const CoinCase kCoinCases[] = {
    {"ExactlyTheCost", 1000, false, 0, true},
    {"OneShort", 999, false, 999, false},
    {"AlreadyOpen", 0, true, 0, true},
};

class CoinUnlockTest : public SelectionTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinUnlockTest, ChargesMarksAndPlaysHalfASecondLater) {
  const CoinCase& c = GetParam();
  e.prefs().SetInt("CoinsValue", c.coins);
  if (c.marked) e.prefs().SetInt("LevelNumber6", 5);
  Open();
  Press("CoinLevelMethod(6)");
  EXPECT_EQ(Pref("CoinsValue"), c.left);
  EXPECT_EQ(Get<engine::Text>("_CoinsText").text, std::to_string(c.left));
  EXPECT_EQ(Pref("LevelNumber6"), c.plays ? 5 : 0);
  EXPECT_EQ(Active("CoinLock(6)"), !c.plays && !c.marked);
  Seconds(0.4f);
  EXPECT_EQ(e.prefs().HasKey("LevelNumber"), false) << "not played yet";
  Seconds(0.2f);
  EXPECT_EQ(Pref("LevelNumber"), c.plays ? 6 : 0);
  EXPECT_EQ(e.prefs().HasKey("LevelNumber"), c.plays);
}

INSTANTIATE_TEST_SUITE_P(Coins, CoinUnlockTest, ::testing::ValuesIn(kCoinCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, TooFewCoinsFadeTheNoticeInAndOutAndChangeNothing) {
  e.prefs().SetInt("CoinsValue", 999);
  DressUpSelectionScript& s = Open();
  EXPECT_FLOAT_EQ(NoticeAlpha(), 0);
  s.CoinLevelMethod(8);
  Seconds(0.5f);
  EXPECT_NEAR(NoticeAlpha(), 0.5f, 0.03f);
  Seconds(0.5f);
  EXPECT_NEAR(NoticeAlpha(), 1, 0.03f);
  Seconds(0.5f);
  EXPECT_NEAR(NoticeAlpha(), 0.5f, 0.05f);
  Seconds(0.55f);
  EXPECT_FLOAT_EQ(NoticeAlpha(), 0);
  EXPECT_EQ(Pref("CoinsValue"), 999);
  EXPECT_FALSE(e.prefs().HasKey("LevelNumber8"));
  EXPECT_EQ(e.ActiveScene(), "SelectionScene");
}

TEST_F(SelectionTest, ARewardedLevelAlreadyOpenPlaysASecondLaterWithoutAnAd) {
  AddAds();
  e.prefs().SetInt("LevelNumber5", 5);
  Open();
  ASSERT_FALSE(Active("AdLock(5)")) << "the watcher hides an open level's badge";
  Press("rewardLevelMethod(5)");
  EXPECT_EQ(AdCount("ShowRewarded"), 0);
  Seconds(0.9f);
  EXPECT_FALSE(e.prefs().HasKey("LevelNumber"));
  Seconds(0.2f);
  EXPECT_EQ(Pref("LevelNumber"), 5);
}

TEST_F(SelectionTest, AnEarnedRewardOpensTheLevelTappedLast) {
  testing_support::RecordingAds& ads = AddAds();
  Open();
  Press("rewardLevelMethod(5)");
  Press("rewardLevelMethod(7)");
  EXPECT_EQ(AdCount("ShowRewarded"), 2);
  EXPECT_FALSE(e.prefs().HasKey("LevelNumber7"));
  ads.sentCallforReward();
  Frames(2);
  EXPECT_EQ(Pref("LevelNumber7"), 5);
  EXPECT_FALSE(e.prefs().HasKey("LevelNumber5"));
  EXPECT_FALSE(Active("AdLock(7)"));
  Seconds(1.1f);
  EXPECT_EQ(Pref("LevelNumber"), 7);
}

TEST_F(SelectionTest, WithoutAnAdManagerTheRewardedRouteDoesNothing) {
  Open();
  Press("rewardLevelMethod(5)");
  Seconds(1.5f);
  EXPECT_FALSE(e.prefs().HasKey("LevelNumber5"));
  EXPECT_TRUE(Active("AdLock(5)"));
  EXPECT_EQ(e.ActiveScene(), "SelectionScene");
}

}  // namespace
}  // namespace menus_test
