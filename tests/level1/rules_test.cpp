// The shared controller with another level's rules: the count-up's end, its log and the
// celebration's delay follow the rules, on a scene that holds only what they touch.
#include <algorithm>

#include <gtest/gtest.h>

#include "levels/presets.h"
#include "makeover/level/makeover_level.h"
#include "platform/engine/engine.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

namespace level1_test {
namespace {

class RulesLevel : public makeover::MakeoverLevel {
 public:
  explicit RulesLevel(makeover::LevelRules rules) : MakeoverLevel(rules) {}
  int& ScoreCounter() override { return score; }
  int score = 0;

 protected:
  void Publish() override {}
};

struct ScoreCase {
  const char* name;
  makeover::LevelRules rules;
  int end;         // the score shown when the count stops
  int frames;      // counting frames up to it
  float party;     // seconds from the end of the count to the camera button
  bool logsCount;  // "Check :" on every counting frame
};

class ScoreRulesTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreRulesTest, TheCountUpStopsWhereTheRulesSayAndThePartyFollows) {
  const ScoreCase c = GetParam();
  engine::Engine e;
  e.log().SetStderr(false);
  engine::Ref<RulesLevel> level;
  e.RegisterScene("Level", 0, [&](engine::Engine& en) {
    auto& l = en.CreateObject("Controller").AddComponent<RulesLevel>(c.rules);
    l.Score = &en.CreateObject("Score").AddComponent<engine::Text>();
    l.Character2 = &en.CreateObject("Character2");  // the friends' walk off leads to the camera
    l.Character3 = &en.CreateObject("Character3");
    l.CameraBtn = &en.CreateObject("CameraBtn");
    l.CameraBtn.Get()->SetActive(false);
    level = &l;
  });
  ASSERT_TRUE(e.LoadSceneNow("Level"));
  e.Frame(0);
  RulesLevel& l = *level.Get();
  ASSERT_TRUE(l.StartHearCount) << "idle until the level completes";
  l.StartHearCount = false;
  int frames = 0;
  while (!l.StartHearCount && frames < 1000) {
    e.Frame(1.0f / 60);
    ++frames;
  }
  EXPECT_EQ(frames, c.frames);
  EXPECT_EQ(l.score, c.end);
  EXPECT_EQ(l.Score.Get()->text, std::to_string(c.end));
  const auto lines = e.log().Lines();
  const bool logged = std::any_of(lines.begin(), lines.end(), [&](const std::string& s) {
    return s.find("Check :" + std::to_string(c.end)) != std::string::npos;
  });
  EXPECT_EQ(logged, c.logsCount);
  const auto run = [&](float s) {
    for (int i = 0; i < static_cast<int>(s * 50 + 0.5f); ++i) e.Frame(0.02f);
  };
  run(c.party - 0.1f);
  EXPECT_FALSE(l.CameraBtn.Get()->ActiveSelf());
  run(0.2f);
  EXPECT_TRUE(l.CameraBtn.Get()->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, ScoreRulesTest,
                         ::testing::Values(ScoreCase{"level1", levels::Level1Preset().level, 402, 134, 4, false},
                                           ScoreCase{"level2", levels::Level2Preset().level, 402, 134, 1, true},
                                           ScoreCase{"level3", levels::Level3Preset().level, 390, 130, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level1_test
