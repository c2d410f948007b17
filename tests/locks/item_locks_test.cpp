// Item locks on the real level scenes: a locked item's button hands its icon over and asks
// for a rewarded ad; the reward (run by the ad double) opens the item asked for last.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/button.h"
#include "shell/check_reward.h"
#include "shell/item_locks.h"
#include "shell/store.h"
#include "tests/level1/level1_fixture.h"
#include "wardrobe/categories.h"
#include "wardrobe/item_locks.h"

namespace locks_test {
namespace {

using level1_test::kStep;
using shell::Category;

class LockFixture : public level1_test::Level1Fixture {
 protected:
  int level = 1;
  int LevelNumber() const override { return level; }
  wardrobe::WardrobeLevel& C() { return *Controller(); }

  std::string ButtonName(Category c, int i) { return std::string(shell::Row(c).buttons) + "[" + std::to_string(i) + "]"; }
  engine::GameObject& Icon(Category c, int i) { return Obj(ButtonName(c, i) + "Lock"); }
  void Press(Category c, int i) {
    Obj(ButtonName(c, i)).GetComponent<engine::Button>()->Click();
    e.Frame(kStep);
  }
  int RewardedAsked() const {
    const auto& calls = ads.Get()->calls;
    return static_cast<int>(std::count(calls.begin(), calls.end(), "ShowRewarded"));
  }
  void Earn() {
    ads.Get()->sentCallforReward();
    e.Frame(kStep);
    e.Frame(kStep);
  }
  bool Worn(Category c, int i) { return Of((C().*wardrobe::Spec(c).items)[static_cast<size_t>(i)]).ActiveSelf(); }
  bool Open(Category c, int i) { return shell::IsUnlocked(C().RewardMarkKey(c, i)); }
  void Reload() {
    ASSERT_TRUE(e.LoadSceneNow("Level" + std::to_string(level)));
    e.Frame(0);
  }
};

TEST_F(LockFixture, AnItemAlreadyOpenIsPutOnWithNoAdAndItsIconGoesAtOnce) {
  shell::MarkUnlocked("EyeMethod5");  // opened elsewhere during this visit: the icon still shows
  ASSERT_TRUE(Icon(Category::Eyes, 5).ActiveSelf());
  Press(Category::Eyes, 5);
  EXPECT_EQ(RewardedAsked(), 0);
  EXPECT_FALSE(Icon(Category::Eyes, 5).ActiveSelf());
  EXPECT_TRUE(Worn(Category::Eyes, 5));
  EXPECT_EQ(shell::ReadInt("Character1Eye"), 5);
}

// Requests made before one reward is earned; every callback reads the remembered index and
// the icon handed over last as they are when the reward arrives.
struct PendingCase {
  const char* name;
  std::vector<std::pair<Category, int>> presses;
  std::vector<std::pair<Category, int>> opened, stillLocked;
  std::pair<Category, int> iconGone;
};

class PendingTest : public LockFixture, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingTest, NothingOpensBeforeAnEarnedRewardThenTheLastAskedOpens) {
  const PendingCase& c = GetParam();
  for (const auto& [cat, i] : c.presses) Press(cat, i);
  EXPECT_EQ(RewardedAsked(), static_cast<int>(c.presses.size()));
  // The ads showed nothing (no fill, closed early, failed): all stays locked, the callbacks wait.
  Run(2);
  for (const auto& [cat, i] : c.presses) {
    EXPECT_FALSE(Open(cat, i));
    EXPECT_TRUE(Icon(cat, i).ActiveSelf());
  }
  EXPECT_EQ(ads.Get()->OnAdCompleted.size(), c.presses.size());
  Earn();
  for (const auto& [cat, i] : c.opened) {
    EXPECT_TRUE(Open(cat, i)) << shell::Row(cat).method << " " << i;
    EXPECT_TRUE(Worn(cat, i)) << shell::Row(cat).method << " " << i;
  }
  for (const auto& [cat, i] : c.stillLocked) EXPECT_FALSE(Open(cat, i)) << shell::Row(cat).method << " " << i;
  for (const auto& [cat, i] : c.presses)
    EXPECT_EQ(Icon(cat, i).ActiveSelf(), std::pair(cat, i) != c.iconGone) << shell::Row(cat).method << " " << i;
}

const PendingCase kPending[] = {
    {"One", {{Category::Eyes, 5}}, {{Category::Eyes, 5}}, {}, {Category::Eyes, 5}},
    {"TwoInOneCategory", {{Category::Eyes, 5}, {Category::Eyes, 9}}, {{Category::Eyes, 9}}, {{Category::Eyes, 5}},
     {Category::Eyes, 9}},
    {"TwoCategories", {{Category::Eyes, 5}, {Category::Lips, 9}}, {{Category::Eyes, 5}, {Category::Lips, 9}}, {},
     {Category::Lips, 9}},
};

INSTANTIATE_TEST_SUITE_P(Requests, PendingTest, ::testing::ValuesIn(kPending),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LockFixture, OpenForGoodAndOnlyUnderItsOwnLevelsPrefix) {
  Press(Category::Eyes, 5);
  Earn();
  ASSERT_EQ(shell::ReadInt("EyeMethod5"), shell::kUnlocked);
  Reload();
  EXPECT_FALSE(Icon(Category::Eyes, 5).ActiveSelf()) << "its watcher hides the icon on the next visit";
  EXPECT_TRUE(Icon(Category::Eyes, 9).ActiveSelf());
  Press(Category::Eyes, 5);
  EXPECT_EQ(RewardedAsked(), 1) << "no second ad for an open item";
  EXPECT_TRUE(Worn(Category::Eyes, 5));
  level = 2;
  Reload();
  EXPECT_TRUE(Icon(Category::Eyes, 5).ActiveSelf()) << "level 2 has marks of its own (EyeMethod25)";
}

TEST_F(LockFixture, WithoutAnAdManagerALockedItemStaysLocked) {
  e.Destroy(ads.Get()->gameObject());
  e.Frame(kStep);
  Press(Category::Shirts, 9);
  EXPECT_FALSE(Open(Category::Shirts, 9));
  EXPECT_TRUE(Icon(Category::Shirts, 9).ActiveSelf());
  EXPECT_FALSE(Worn(Category::Shirts, 9));
}

TEST(RewardMarkKeyTest, IndexFollowsThePrefixWithNoSeparator) {
  struct Case {
    Category category;
    const char* suffix;
    int item;
    const char* key;
  };
  for (const Case& c : {Case{Category::Eyes, "2", 5, "EyeMethod25"}, Case{Category::Eyes, "", 25, "EyeMethod25"},
                        Case{Category::Tattoos, "3", 0, "TattoMethod30"}, Case{Category::Backgrounds, "", 9, "BgsMethod9"}})
    EXPECT_EQ(shell::RewardMarkKey(c.category, c.suffix, c.item), c.key);
}

// Level 3's own tattoo lock: every third tattoo, from the first, wants an ad; the others are
// chosen at once.
class Level3TattooTest : public LockFixture {
 protected:
  void SetUp() override {
    level = 3;
    LockFixture::SetUp();
  }
};

TEST_F(Level3TattooTest, EveryThirdTattooIsLockedFromTheFirst) {
  struct Case {
    int index;
    bool locked;
  };
  int asked = 0;
  for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, true}}) {
    shell::WriteInt("Character3Tattos", -1);
    C().TattoMethod(c.index);
    asked += c.locked;
    EXPECT_EQ(RewardedAsked(), asked) << c.index;
    EXPECT_EQ(Worn(Category::Tattoos, c.index), !c.locked) << c.index;
    EXPECT_EQ(shell::ReadInt("Character3Tattos"), c.locked ? -1 : c.index) << "a locked tattoo is not chosen";
  }
  // The reward marks the last one asked for and comes back through TattoMethod, which chooses it.
  Earn();
  EXPECT_EQ(shell::ReadInt("TattoMethod33"), shell::kUnlocked);
  EXPECT_TRUE(Worn(Category::Tattoos, 3));
  EXPECT_FALSE(Open(Category::Tattoos, 0));
}

// The lock icons each level scene carries: the table's, level 3's tattoos by its own rule.
struct SceneCase {
  int level;
  std::vector<int> tattoos;
};

class LockSceneTest : public LockFixture, public ::testing::WithParamInterface<SceneCase> {
 protected:
  void SetUp() override {
    level = GetParam().level;
    LockFixture::SetUp();
  }
};

TEST_P(LockSceneTest, EveryLockedButtonCarriesAWatchedIcon) {
  for (const wardrobe::CategorySpec& spec : wardrobe::Categories()) {
    const std::vector<int> locked = wardrobe::LockedItems(C(), spec.category);
    if (spec.category == Category::Tattoos) {
      EXPECT_EQ(locked, GetParam().tattoos);
    }
    if (spec.category == Category::Blush) {
      EXPECT_TRUE(locked.empty());
    }
    for (size_t i = 0; i < (C().*spec.buttons).size(); ++i) {
      const bool isLocked = std::find(locked.begin(), locked.end(), static_cast<int>(i)) != locked.end();
      engine::GameObject* icon = e.FindAny(ButtonName(spec.category, static_cast<int>(i)) + "Lock");
      ASSERT_EQ(icon != nullptr, isLocked) << spec.Row().buttons << " " << i;
      if (!icon) continue;
      const auto* watcher = icon->GetComponent<shell::checkReward>();
      ASSERT_NE(watcher, nullptr);
      EXPECT_EQ(watcher->idName + std::to_string(watcher->methodID), C().RewardMarkKey(spec.category, static_cast<int>(i)));
      EXPECT_EQ(watcher->obj.Get(), icon);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LockSceneTest,
                         ::testing::Values(SceneCase{1, {5, 9, 11}}, SceneCase{2, {5, 9, 11}}, SceneCase{3, {0, 3, 6, 9}}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Without a separator a level-2 mark can be a level-1 mark ("EyeMethod2" + 5 = "EyeMethod" +
// 25); the table keeps the locked items of the three levels on different keys.
TEST(LockTableTest, NoTwoLockedItemsOfTheLevelsShareAMark) {
  for (const shell::CategoryRow& row : shell::kCategories) {
    const auto table = shell::LockedItems(row.category);
    std::vector<int> level3(table.begin(), table.end());
    if (row.category == Category::Tattoos) {
      level3.clear();
      for (int i = 0; i < row.itemCount; i += shell::kGuardedTattooEvery) level3.push_back(i);
    }
    std::set<std::string> keys;
    size_t count = 0;
    const auto add = [&](const char* suffix, const auto& items) {
      for (int i : items) keys.insert(shell::RewardMarkKey(row.category, suffix, i));
      count += std::size(items);
    };
    add("", table);
    add("2", table);
    add("3", level3);
    EXPECT_EQ(keys.size(), count) << row.method;
  }
}

}  // namespace
}  // namespace locks_test
