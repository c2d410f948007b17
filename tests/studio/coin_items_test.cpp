// Wardrobe items bought with coins in the studio, and the daily gift buttons, on the real
// "NewLevels" scene: what a purchase charges, marks, hides and logs, the not-enough notice,
// and the gift notice's timing.
#include <string>

#include "levels/get_daily_reward_script.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/studio/studio_fixture.h"

namespace studio_test {
namespace {

using shell::Category;

struct BuyCase {
  const char* name;
  Category category;
  int item;
  int coins;
  bool marked;        // the coin mark is already set
  int left;           // the balance after
  int iconOff;        // the position of the icon switched off, -1: none
  const char* label;  // logged before the index, empty: none
  const char* mark;
  const char* itemName;
};

const BuyCase kBuys[] = {
    {"EyesAtTheirPrice", Category::Eyes, 4, 150, false, 0, 0, "eyeCoinMethodID4", "EyeMethodCoin4", "AllEyes[4]"},
    {"EyesNotACoinItem", Category::Eyes, 5, 400, false, 250, -1, "eyeCoinMethodID5", "EyeMethodCoin5", "AllEyes[5]"},
    {"EyebrowsLogTheirLabel", Category::EyeBrows, 7, 150, false, 0, 1, "eyeBrowCoinMethodID7", "EyeBrowMethodCoin7",
     "AllEyebrows[7]"},
    {"HairAlreadyBought", Category::Hairs, 14, 0, true, 0, 3, "HairsCoinMethodID14", "HairsMethodCoin14", "AllHair[14]"},
    {"BagsWithoutLabel", Category::Bags, 18, 300, false, 50, 4, "", "BagMethodCoin18", "AllBag[18]"},
};

class BuyTest : public StudioFixture, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyTest, ChargesMarksHidesTheIconAndPutsTheItemOn) {
  const BuyCase& c = GetParam();
  e.prefs().SetInt("CoinsValue", c.coins);
  if (c.marked) e.prefs().SetInt(c.mark, 5);
  const size_t before = e.log().Count();
  S().coins.Buy(S(), c.category, c.item);
  EXPECT_EQ(Coins(), c.left);
  EXPECT_EQ(e.prefs().GetInt(c.mark), 5);
  EXPECT_TRUE(Obj(c.itemName).ActiveSelf());
  const auto& icons = S().coins.locked[static_cast<size_t>(c.category)];
  for (size_t i = 0; i < icons.size(); ++i)
    EXPECT_EQ(icons[i].Get()->ActiveSelf(), static_cast<int>(i) != c.iconOff) << "icon " << i;
  const auto lines = e.log().Lines();
  bool labelled = false;
  for (size_t i = before; i < lines.size(); ++i) labelled |= !*c.label || lines[i].find(c.label) != std::string::npos;
  EXPECT_TRUE(labelled);
  EXPECT_EQ(Logged("CoinS Else else"), !c.marked);
}

INSTANTIATE_TEST_SUITE_P(Coins, BuyTest, ::testing::ValuesIn(kBuys), [](const auto& info) { return std::string(info.param.name); });

class CoinItemsTest : public StudioFixture {
 protected:
  float NoticeAlpha() { return Obj("NotEnough").GetComponent<engine::Image>()->Alpha(); }
};

TEST_F(CoinItemsTest, CoinItemButtonsCarryAWatchedLockThatBuys) {
  EXPECT_TRUE(Obj("AllEyesBtn[4]CoinLock").ActiveSelf());
  EXPECT_EQ(S().coins.locked[static_cast<size_t>(Category::Eyes)].size(), 5u);
  EXPECT_EQ(S().coins.locked[static_cast<size_t>(Category::Bags)].size(), 5u);
  EXPECT_EQ(S().coins.locked[static_cast<size_t>(Category::Socks)].size(), 3u);
  e.prefs().SetInt("CoinsValue", 200);
  Obj("AllShirtsBtn[8]").GetComponent<engine::Button>()->Click();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(S().coins.coinIcon.Get(), &Obj("AllShirtsBtn[8]CoinLock"));
  EXPECT_FALSE(Obj("AllShirtsBtn[8]CoinLock").ActiveSelf());
  // On the next visit the watcher hides the icon of the bought item only.
  ASSERT_TRUE(e.LoadSceneNow("NewLevels"));
  e.Frame(0);
  EXPECT_FALSE(Obj("AllShirtsBtn[8]CoinLock").ActiveInHierarchy());
  EXPECT_TRUE(Obj("AllShirtsBtn[4]CoinLock").ActiveSelf());
}

TEST_F(CoinItemsTest, TooFewCoinsShowTheNoticeAndChangeNothing) {
  EXPECT_FLOAT_EQ(NoticeAlpha(), 0) << "the notice starts fully transparent";
  e.prefs().SetInt("CoinsValue", 149);
  S().CoinEyeMethod(7);
  EXPECT_EQ(Coins(), 149);
  EXPECT_EQ(e.prefs().GetInt("EyeMethodCoin7"), 0);
  EXPECT_TRUE(Obj("AllEyesBtn[7]CoinLock").ActiveSelf());
  EXPECT_TRUE(Logged("CoinS Else else IF"));
  EXPECT_TRUE(Logged("Not Enough Coins "));
  Run(0.5f);
  EXPECT_NEAR(NoticeAlpha(), 0.5f, 0.03f);
  Run(0.55f);
  EXPECT_NEAR(NoticeAlpha(), 1, 0.03f);
  Run(0.5f);
  EXPECT_NEAR(NoticeAlpha(), 0.5f, 0.05f);
  EXPECT_FALSE(Logged("Back Enough Coins "));
  Run(0.6f);
  EXPECT_FLOAT_EQ(NoticeAlpha(), 0);
  EXPECT_TRUE(Logged("Back Enough Coins ")) << "the eyes log the notice's end";
}

TEST_F(CoinItemsTest, AGiftButtonPopsTheNoticeUpWhileNoGiftKeyExists) {
  Obj("HairGift").GetComponent<engine::Button>()->Click();
  GameObject& notice = Obj("DailyRewardText");
  const struct {
    float at;     // seconds after the press
    float scale;
  } timeline[] = {{0.2f, 0}, {0.7f, 0.5f}, {1.2f, 1}, {6.2f, 1}, {6.7f, 0.5f}, {7.2f, 0}};
  float now = 0;
  for (const auto& t : timeline) {
    Run(t.at - now);
    now = t.at;
    EXPECT_NEAR(notice.transform.localScale.x, t.scale, 0.03f) << "at " << t.at << " s";
  }
  EXPECT_FALSE(Obj("AllHair[11]").ActiveSelf()) << "no item changes";
}

TEST_F(CoinItemsTest, WithItsKeyAGiftPutsItsItemOn) {
  e.prefs().SetInt("ShoeMethod", 0);
  Obj("ShoesGift").GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(Obj("AllShoes[7]").ActiveSelf());
  EXPECT_FALSE(Of(S().Shoe).ActiveSelf());
  Run(1.5f);
  EXPECT_FLOAT_EQ(Obj("DailyRewardText").transform.localScale.x, 0);
}

}  // namespace
}  // namespace studio_test
