// What sets the three makeover levels apart, each test one body over the three real
// scenes: the keys written at the start and by the fourth step button, the ads at the start,
// where the tool buttons leave to, when the scissors start their sway, the cream's fade
// times, the peeler's rearm when the next squeeze took its collider, and the pointing hand.
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/ui/rect_transform.h"
#include "shell/store.h"
#include "tests/level1/level1_fixture.h"

namespace levels_test {
namespace {

using level1_test::kStep;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kIntro = 2.1f;     // framing, the first circle, the peeler's flight
constexpr float kNextTool = 2.1f;  // a tool button slides out, the next tool flies in

struct LevelCase {
  const char* name;
  int level;
  int unlockedAtStart, selectedAtStart;    // "characterUnlocked<n>" = 5, "selectedCharacter"
  int unlockedAtFourth, selectedAtFourth;  // the same, written by ForthStepMethod
  std::vector<std::string> startAds;
  float toolButtonOutY;
  bool scissorsSwayInFlight;
  float dot1Fade, dot2Fade;
  bool tipRearmedWithoutCollider;
  const char* backdrop;
  const char* companions[2];
  const char* eyeMark5;  // the rewarded-ad mark of eye item 5
};

const LevelCase kLevels[] = {
    {"Level1", 1, 1, 0, 2, 1, {"ShowInterstitialAd"}, -200, false, 1.6f, 1.6f, true, "bg.salon", {"companion1", "companion2"}, "EyeMethod5"},
    {"Level2", 2, 2, 1, 3, 2, {"ShowBannerBottom", "ShowInterstitialAd"}, 0, true, 1.6f, 3, false, "bg.salon2", {"companion3", "companion4"}, "EyeMethod25"},
    {"Level3", 3, 3, 2, 3, 0, {"ShowBannerBottom", "ShowInterstitialAd"}, 0, false, 3, 1.6f, true, "bg.salon3", {"companion5", "companion6"}, "EyeMethod35"},
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class LevelTest : public level1_test::Level1Fixture, public ::testing::WithParamInterface<LevelCase> {
 protected:
  int LevelNumber() const override { return GetParam().level; }
  wardrobe::WardrobeLevel& C() { return *Controller(); }
  static bool HasBox(GameObject& o) { return o.GetComponent<engine::BoxCollider>() != nullptr; }
  engine::Animator& Sway(const engine::ObjectRef& tool) { return *Of(tool).GetComponent<engine::Animator>(); }
};

TEST_P(LevelTest, HasItsOwnCharacterSalonAndFriends) {
  const LevelCase& c = GetParam();
  EXPECT_EQ(Obj("Body").GetComponent<engine::SpriteRenderer>()->sprite, art::kit::CharacterName(c.level - 1, "body"));
  EXPECT_EQ(Of(C().BG).GetComponent<engine::Image>()->sprite, c.backdrop);
  EXPECT_EQ(Of(C().Character2).GetComponent<engine::SpriteRenderer>()->sprite, c.companions[0]);
  EXPECT_EQ(Of(C().Character3).GetComponent<engine::SpriteRenderer>()->sprite, c.companions[1]);
  for (const char* sprite : {c.backdrop, c.companions[0], c.companions[1]})
    EXPECT_NE(e.sprites().Find(sprite), nullptr) << sprite << " is drawn by the art kit";
}

TEST_P(LevelTest, WritesItsKeysAtTheStartAndAtTheFourthStep) {
  const LevelCase& c = GetParam();
  EXPECT_EQ(e.prefs().GetInt("characterUnlocked" + std::to_string(c.unlockedAtStart)), 5);
  EXPECT_EQ(e.prefs().GetInt("selectedCharacter"), c.selectedAtStart);
  EXPECT_EQ(ads.Get()->calls, c.startAds);
  EXPECT_EQ(e.prefs().GetInt("characterUnlocked" + std::to_string(c.unlockedAtFourth)), c.unlockedAtFourth == c.unlockedAtStart ? 5 : 0);
  C().ForthStepMethod();
  EXPECT_EQ(e.prefs().GetInt("characterUnlocked" + std::to_string(c.unlockedAtFourth)), 5);
  EXPECT_EQ(e.prefs().GetInt("selectedCharacter"), c.selectedAtFourth);
}

TEST_P(LevelTest, ChoicesAndUnlockMarksUseTheLevelsKeys) {
  const LevelCase& c = GetParam();
  C().EyeMethod(3);
  EXPECT_EQ(e.prefs().GetInt("Character" + std::to_string(c.level) + "Eye", -1), 3);
  EXPECT_EQ(C().RewardMarkKey(shell::Category::Eyes, 5), c.eyeMark5);
}

TEST_P(LevelTest, TheScissorsSwayInFlightOnlyWhereTheLevelSaysSo) {
  const LevelCase& c = GetParam();
  Run(kIntro);
  C().Tool1Method();
  Run(1.5f);  // the button has left, the scissors are half way in
  const Vec3 out = Of(C().RightBtn1).transform.localPosition;
  EXPECT_NEAR(out.x, 1840, 1e-2);
  EXPECT_NEAR(out.y, c.toolButtonOutY, 1e-2);
  EXPECT_EQ(Sway(C().Tool2).Enabled(), c.scissorsSwayInFlight);
  Run(0.6f);
  EXPECT_TRUE(Sway(C().Tool2).Enabled()) << "every level sways the scissors once they are in";
  EXPECT_EQ(Sway(C().Tool2).State(), "ScissorAnim2");
}

TEST_P(LevelTest, EachCreamDotFadesInOverItsLevelsTime) {
  const LevelCase& c = GetParam();
  for (int i = 0; i < 4; ++i) C().AllOffObject.push_back(&Obj("PepeDamage1"));  // pimples and hair done
  C().Tool2Method();
  Run(kNextTool);
  GameObject& tube = Of(C().Tool3);
  const float fades[] = {c.dot1Fade, c.dot2Fade};
  for (int dot = 1; dot <= 2; ++dot) {
    const size_t before = C().AllOffObject.size();
    Place(tube, "TubeObj", "FaceWashDot" + std::to_string(dot));
    Run(2 * kStep);
    Run(fades[dot - 1] - 0.15f);
    EXPECT_EQ(C().AllOffObject.size(), before) << "dot " << dot << " still fading";
    EXPECT_LT(Alpha("FaceWashDot" + std::to_string(dot)), 1);
    Run(0.3f);
    EXPECT_EQ(C().AllOffObject.size(), before + 1) << "dot " << dot << " done";
    EXPECT_FLOAT_EQ(Alpha("FaceWashDot" + std::to_string(dot)), 1);
  }
}

// Pimples 2 and 3 squeezed 0.2 s apart: the third takes the collider the second's rearm gave
// the tip before the rearm's 0.4 s are up.
TEST_P(LevelTest, TheTipsRearmAfterTheNextSqueezeTookItsCollider) {
  Run(kIntro);
  GameObject& peeler = Of(C().Tool1);
  Place(peeler, "PeepTool", "PepeDamage1");
  Run(1.6f);
  ASSERT_EQ(C().AllOffObject.size(), 1u);
  Place(peeler, "PeepTool", "PepeDamage2");
  Run(0.2f);
  Place(peeler, "PeepTool", "PepeDamage3");
  Run(1.1f);
  ASSERT_EQ(C().AllOffObject.size(), 3u);
  EXPECT_FALSE(HasBox(Obj("PeepTool"))) << "the third squeeze took the tip's collider";
  Run(0.3f);
  ASSERT_EQ(HasBox(Obj("PeepTool")), GetParam().tipRearmedWithoutCollider);
  if (const auto* tip = Obj("PeepTool").GetComponent<engine::BoxCollider>()) {
    EXPECT_TRUE(tip->isTrigger);
    EXPECT_FLOAT_EQ(tip->size.x, 0.2f);
  }
}

TEST_P(LevelTest, GrabbingAToolPutsThePointingHandAway) {
  Run(kIntro);
  ASSERT_TRUE(Of(C().Handindication).ActiveSelf());
  Drag(Centre(Obj("PeepTool")), Centre(Obj("PeepTool")) + Vec2{-0.5f, 0.5f});
  EXPECT_FALSE(Of(C().Handindication).ActiveSelf());
}

// The lit marks are children of their circle, which grows to 1.1 while its step runs.
TEST_P(LevelTest, LitSubStepMarksSitOnTheirSlotsAtEveryCircleScale) {
  Run(kIntro);
  const engine::ObjectRef* circles[] = {&C().Circle1, &C().Circle2, &C().Circle3, &C().Circle4};
  for (float scale : {1.0f, 1.1f}) {
    for (size_t c = 0; c < std::size(circles); ++c) {
      GameObject& circle = Of(*circles[c]);
      circle.transform.localScale = {scale, scale, 1};
      for (size_t m = 0; m < circle.ChildCount(); ++m) circle.Child(m)->SetActive(true);
      e.Frame(kStep);
      const std::string n = std::to_string(c + 1);
      for (size_t m = 0; m < circle.ChildCount(); ++m) {
        const auto* lit = circle.Child(m)->GetComponent<engine::RectTransform>();
        const auto* slot = Obj("Circle" + n + "Marks").Child(m)->GetComponent<engine::RectTransform>();
        const Vec3 d = lit->WorldCenter() - slot->WorldCenter();
        EXPECT_LT(std::hypot(d.x, d.y), 1e-4f) << "Circle" << n << " mark " << m << " at scale " << scale;
        EXPECT_NEAR(lit->WorldSize().x, slot->WorldSize().x, 1e-4f) << "Circle" << n << " mark " << m;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace levels_test
