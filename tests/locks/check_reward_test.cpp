// The lock-overlay watcher hides its object at scene start only when its own mark is 5.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "shell/check_reward.h"

namespace {

// One row: the watcher's idName and methodID, the mark written before the scene loads (nullopt
// writes none) and whether the icon must end up hidden. storedKey is separate from idName +
// methodID, so a row can store a mark the watcher must not react to.
struct Case {
  const char* name;
  const char* idName;
  int methodID;
  const char* storedKey;
  std::optional<int> stored;
  bool hidden;
};

class CheckRewardTest : public ::testing::TestWithParam<Case> {};

TEST_P(CheckRewardTest, HidesOnlyAMarkedIcon) {
  const Case& c = GetParam();
  engine::Engine e;
  // The mark has to be stored before the load, because the watcher reads it when its scene starts.
  if (c.stored) e.prefs().SetInt(c.storedKey, *c.stored);
  e.RegisterScene("Locks", 0, [&c](engine::Engine& en) {
    engine::GameObject& icon = en.CreateObject("Lock");
    auto& w = icon.AddComponent<shell::checkReward>();
    w.idName = c.idName;
    w.methodID = c.methodID;
    w.obj = &icon;
  });
  ASSERT_TRUE(e.LoadSceneNow("Locks"));
  e.Frame(0);
  // The lookup has to find inactive objects too: in the hidden rows the icon is already off here.
  ASSERT_NE(e.FindAny("Lock"), nullptr);
  EXPECT_EQ(e.FindAny("Lock")->ActiveSelf(), !c.hidden);
  EXPECT_EQ(e.prefs().HasKey(std::string(c.idName) + std::to_string(c.methodID)), c.stored && c.storedKey ==
            std::string(c.idName) + std::to_string(c.methodID)) << "it writes nothing";
}

// In OtherLevelsMark the watched key is "EyeMethod3" + 5 = "EyeMethod35", so a 5 under
// "EyeMethod5" leaves the icon shown.
const Case kCases[] = {
    {"Open", "EyeMethod", 5, "EyeMethod5", 5, true},
    {"Absent", "EyeMethod", 5, "", std::nullopt, false},
    {"NotFive", "EyeMethod", 5, "EyeMethod5", 4, false},
    {"OtherLevelsMark", "EyeMethod3", 5, "EyeMethod5", 5, false},
    {"LevelLock", "LevelNumber", 3, "LevelNumber3", 5, true},
};

INSTANTIATE_TEST_SUITE_P(Marks, CheckRewardTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
