// The wardrobe with other controllers' rules, on a level scene built from the same pieces
// as "Level1" around a test controller: the eyes' slide, the owed interstitial, the trace
// lines of the later levels, the gate of the background panel and the studio's
// interstitials on arrival.
#include <algorithm>

#include <gtest/gtest.h>

#include "art/catalogue.h"
#include "art/kit/kit.h"
#include "art/ui/interface.h"
#include "art/world/backgrounds.h"
#include "levels/presets.h"
#include "platform/ui/rect_transform.h"
#include "scenes/level_builder.h"
#include "scenes/settings_panel.h"
#include "tests/support/recording_ads.h"
#include "wardrobe/wardrobe.h"

namespace wardrobe_test {
namespace {

using wardrobe::WardrobeLevel;
using wardrobe::WardrobeRules;

// The smallest concrete WardrobeLevel: the rules come from the test, the score is a plain member
// that the base reaches through the returned reference, and publishing does nothing.
class VariantLevel : public WardrobeLevel {
 public:
  explicit VariantLevel(WardrobeRules rules) : WardrobeLevel({}, rules) {}
  int& ScoreCounter() override { return score; }
  int score = 0;

 protected:
  void Publish() override {}
};

WardrobeRules Level2() { return levels::Level2Preset().wardrobe; }
WardrobeRules Studio() { return levels::StudioPreset().wardrobe; }

class VariantFixture : public ::testing::Test {
 protected:
  engine::Engine e;
  engine::Ref<testing_support::RecordingAds> ads;
  engine::Ref<VariantLevel> level;

  // Every test goes through here before it calls L(): the level reference is empty until the
  // scene's callback has run. The sprites are registered before the scene is built from them.
  void Load(WardrobeRules rules) {
    art::RegisterAll(e.sprites());
    art::RegisterInterface(e.sprites());
    art::RegisterCharacters(e.sprites());
    art::RegisterWardrobe(e.sprites());
    art::RegisterBackgrounds(e.sprites());
    e.log().SetStderr(false);
    engine::GameObject& o = e.CreateObject("ads");
    ads = &o.AddComponent<testing_support::RecordingAds>();
    // The ads object is made before the scene loads, so it has to outlive the load for the
    // recorded calls to stay readable.
    e.DontDestroyOnLoad(o);
    // The callback runs later, inside LoadSceneNow, so it holds its own copy of the rules.
    e.RegisterScene("Variant", 0, [this, rules](engine::Engine& en) {
      scenes::AddSoundPlayers(en);
      auto& c = en.CreateObject("VariantLevel").AddComponent<VariantLevel>(rules);
      // The same row serves every case, so cases differ by their rules and not by their layout.
      scenes::level::LevelRow row = scenes::level::MakeoverLevelRow(2);
      row.addTrigger = [](engine::GameObject&) {};
      scenes::level::LevelBuild b{en, c, row};
      scenes::level::BuildCharacter(b);
      scenes::level::BuildTools(b);
      scenes::level::BuildHud(b);
      scenes::level::BuildWardrobe(b);
      // Binding comes after the builders, once the buttons exist.
      wardrobe::BindButtons(c);
      level = &c;
    });
    ASSERT_TRUE(e.LoadSceneNow("Variant"));
    e.Frame(0);
  }
  VariantLevel& L() { return *level.Get(); }
  // Adding 0.5 rounds to the nearest whole frame instead of cutting down: Run(1.1f) gives 55
  // frames of 0.02 s.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) e.Frame(0.02f);
  }
  void Forward() {
    L().SelectionMethod(0);
    Run(1.1f);
  }
  float ForwardX() { return L().RightBtn5.Get()->GetComponent<engine::RectTransform>()->AnchoredPosition().x; }
  // A running total since the load, so tests compare it with a count taken just before the step
  // they check.
  int Interstitials() const {
    const auto& c = ads.Get()->calls;
    return static_cast<int>(std::count(c.begin(), c.end(), "ShowInterstitialAd"));
  }
  // Info lines with the six characters of "info: " cut off. Traced then compares whole lines, so
  // "Count 1: 1" is not met by "Count 1: 10".
  std::vector<std::string> Trace() {
    std::vector<std::string> out;
    for (const std::string& line : e.log().Lines())
      if (line.rfind("info: ", 0) == 0) out.push_back(line.substr(6));
    return out;
  }
  bool Traced(const std::string& line) {
    const auto t = Trace();
    return std::find(t.begin(), t.end(), line) != t.end();
  }
};

// One controller's rules with what they should lead to. The flags are compared with EXPECT_EQ, so
// a false one demands that the thing does not happen.
struct RulesCase {
  const char* name;
  WardrobeRules rules;
  bool eyesInAfterOneSecond;
  bool taskAsks;
  bool itemsTraced;    // "BBB", "Game object <i> is active."
  bool countsTraced;   // "Count 1: ", "Value4 : ", "Count 2: "
  bool faceEndTraced;  // "D"
};

class WardrobeRulesTest : public VariantFixture, public ::testing::WithParamInterface<RulesCase> {
 protected:
  void SetUp() override { Load(GetParam().rules); }
};

TEST_P(WardrobeRulesTest, TheEyesSlideAndTheOwedInterstitialFollowTheRules) {
  L().EyeMethod(2);
  Run(1.05f);
  // In place means within half a unit of kForwardIn; for level1 the button must still be further
  // off after 53 frames.
  EXPECT_EQ(std::abs(ForwardX() - makeover::MakeoverLevel::kForwardIn.x) < 0.5f, GetParam().eyesInAfterOneSecond);
  // Counted after the eye choice, so only a request made by showTaskAD itself shows in the
  // difference.
  const int before = Interstitials();
  L().showTaskAD();
  EXPECT_EQ(Interstitials() - before, GetParam().taskAsks ? 1 : 0);
  EXPECT_FALSE(L().showAD) << "paid or not, it is no longer owed";
}

TEST_P(WardrobeRulesTest, TheLaterLevelsTraceTheirWayThroughTheFaceStep) {
  L().FirstStepMethod();
  Run(2.1f);
  L().StartChose = true;
  L().BlushMethod(1);
  // Switched on directly, so that the trace has an active object with index 4 to name.
  L().AllEyes[4].Get()->SetActive(true);
  Forward();
  // One press back in the middle: the counter goes 0, 1, 0 and then 1, 2, 3, 4, where the face
  // step closes.
  L().SelectionMethod(1);
  Run(1.1f);
  Forward();
  Forward();
  Forward();
  Forward();  // lips: the face step ends
  const RulesCase& c = GetParam();
  EXPECT_EQ(Traced("BBB"), c.itemsTraced);
  EXPECT_EQ(Traced("Game object 4 is active."), c.itemsTraced);
  EXPECT_EQ(Traced("Count 1: 1"), c.countsTraced);
  EXPECT_EQ(Traced("Value4 : 0"), c.countsTraced);
  EXPECT_EQ(Traced("Count 2: 0"), c.countsTraced);
  EXPECT_EQ(Traced("D"), c.faceEndTraced);
  EXPECT_FALSE(Traced("C")) << "the clothes step has not ended";
}

// Level1 stands for the default rules, the others take theirs from the presets. The last argument
// names each case after its row, so a failure shows "level2" and not an index.
INSTANTIATE_TEST_SUITE_P(Controllers, WardrobeRulesTest,
                         ::testing::Values(RulesCase{"level1", {}, false, true, false, false, false},
                                           RulesCase{"level2", Level2(), true, false, true, true, true},
                                           RulesCase{"level3", levels::Level3Preset().wardrobe, true, true, true,
                                                     false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VariantFixture, InLevelTwoTheWingsPanelLeavesTheBackgroundsGateShut) {
  Load(Level2());
  L().ThiredStepMethod();
  Run(1.1f);
  // Set by hand to skip the panels before this step; six presses then lead from 9 to 15, and the
  // seventh closes the step.
  L().SelectionCounter = 9;
  for (int i = 0; i < 6; ++i) Forward();
  ASSERT_EQ(L().SelectionCounter, 15);
  EXPECT_EQ(L().value3, 1);
  EXPECT_EQ(L().sixthcounter, 0);
  Forward();  // the accessories step ends
  L().ForthStepMethod();
  Run(1.1f);
  ASSERT_EQ(L().sixthcounter, 1);
  L().SelectionMethod(1);
  EXPECT_EQ(L().SelectionCounter, 15);
  EXPECT_EQ(L().sixthcounter, 1) << "back onto the wings leaves the gate as it was";
}

TEST_F(VariantFixture, TheStudioAsksForAnInterstitialOnArrivingAtItsPanels) {
  Load(Studio());
  L().FirstStepMethod();
  Run(2.1f);
  // Taken once panel 0 is open, so requests made while getting there are left out.
  const int start = Interstitials();
  Forward();  // 1
  EXPECT_EQ(Interstitials() - start, 1);
  Forward();  // 2
  EXPECT_EQ(Interstitials() - start, 1);
  Forward();  // 3
  EXPECT_EQ(Interstitials() - start, 2);
  // Panel 2 asks when reached backwards though not when reached forwards. No frames run before the
  // check, so the request has to come from the press itself.
  L().SelectionMethod(1);  // back to 2
  EXPECT_EQ(Interstitials() - start, 3);
}

}  // namespace
}  // namespace wardrobe_test
