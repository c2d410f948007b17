// The coin route on the real "Level1" wardrobe (the studio's controller is one of its kind):
// the balance, the coin mark, the coin icon and the not-enough notice.
#include <optional>
#include <string>

#include "platform/ui/image.h"
#include "shell/store.h"
#include "tests/level1/level1_fixture.h"
#include "wardrobe/categories.h"
#include "wardrobe/coin_route.h"

namespace locks_test {
namespace {

using shell::Category;

// One purchase: the balance and mark before it, then the balance, mark, icon and log text expected
// after it. opened also stands for the item being put on, and a row with opened false expects the
// notice.
struct CoinCase {
  const char* name;
  Category category;
  int index;
  int balance;
  bool alreadyOpen;
  int balanceAfter;
  bool opened;
  int iconOff;  // position in the icon list switched off; -1: none
  const char* logged;
};

class CoinRouteTest : public level1_test::Level1Fixture, public ::testing::WithParamInterface<CoinCase> {
 protected:
  wardrobe::CoinRoute shop;

  // The level has to be loaded first, since the icons and the notice are created in its engine.
  // The five icons go only into the list of the row's own category, and the notice starts fully
  // transparent.
  void SetUp() override {
    level1_test::Level1Fixture::SetUp();
    for (int i = 0; i < 5; ++i) {
      auto& icon = e.CreateObject("CoinIcon" + std::to_string(i));
      shop.locked[static_cast<size_t>(GetParam().category)].push_back(&icon);
    }
    auto& notice = e.CreateObject("NotEnough");
    notice.AddComponent<engine::Image>().color.a = 0;
    shop.NotEnough = &notice;
  }
  bool Logged(const std::string& text) {
    for (const std::string& line : e.log().Lines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_P(CoinRouteTest, BuysAtThePriceOrShowsTheNotice) {
  const CoinCase& c = GetParam();
  shell::WriteInt(shell::keys::CoinsValue, c.balance);
  // The mark is set under the same key that is checked after the purchase, so a row with
  // alreadyOpen starts as if the item had been bought before.
  if (c.alreadyOpen) shell::MarkUnlocked(shell::CoinMarkKey(c.category, c.index));
  shop.Buy(L(), c.category, c.index);
  EXPECT_EQ(shell::Coins(), c.balanceAfter);
  EXPECT_EQ(shell::IsUnlocked(shell::CoinMarkKey(c.category, c.index)), c.opened);
  // Spec(...).items is a pointer to member, so the category picks which of the level's item lists
  // is indexed.
  EXPECT_EQ(Of((L().*wardrobe::Spec(c.category).items)[static_cast<size_t>(c.index)]).ActiveSelf(), c.opened);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Obj("CoinIcon" + std::to_string(i)).ActiveSelf(), i != c.iconOff) << i;
  EXPECT_TRUE(Logged(c.logged)) << c.logged;
  const float alpha = Obj("NotEnough").GetComponent<engine::Image>()->color.a;
  Run(1.0f);
  const float shown = Obj("NotEnough").GetComponent<engine::Image>()->color.a;
  Run(1.2f);
  EXPECT_FLOAT_EQ(alpha, 0);
  EXPECT_NEAR(shown, c.opened ? 0 : 1, 0.05) << "the notice only for a refusal";
  EXPECT_NEAR(Obj("NotEnough").GetComponent<engine::Image>()->color.a, 0, 0.01) << "and gone again";
}

// A balance equal to the price is enough: 150 - 150 = 0, while 149 is refused and stays 149. Socks
// cost 170 here, and an item already open costs nothing, even at balance 0. iconOff is a position
// in the icon list and not the item's index: eye 4 switches off icon 0 and eye 13 icon 2. Eye 5
// has no icon in the list, yet is still charged, 1000 - 150 = 850.
const CoinCase kCoins[] = {
    {"BalanceEqualToThePrice", Category::Eyes, 4, 150, false, 0, true, 0, "Work2"},
    {"NotACoinItem", Category::Eyes, 5, 1000, false, 850, true, -1, "CoinS Else else"},
    {"TooFew", Category::Eyes, 7, 149, false, 149, false, -1, "Not Enough Coins "},
    {"AlreadyOpen", Category::Eyes, 13, 0, true, 0, true, 2, "Work1"},
    {"EyebrowLogsItsIndex", Category::EyeBrows, 7, 500, false, 350, true, 1, "eyeBrowCoinMethodID7"},
    {"SocksByTheirOwnMethod", Category::Socks, 12, 170, false, 0, true, 2, "SockCoinMethodID12"},
};

INSTANTIATE_TEST_SUITE_P(Coins, CoinRouteTest, ::testing::ValuesIn(kCoins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace locks_test
