// Step 1 of level 1 on the real scene: the opening, the four tools on their zones and what
// closes the step.
#include <algorithm>

#include "makeover/tool_drag.h"
#include "platform/ui/rect_transform.h"
#include "shell/keys.h"
#include "shell/store.h"
#include "tests/level1/level1_fixture.h"

namespace level1_test {
namespace {

constexpr float kIntro = 2.1f;     // framing, the first circle, the peeler's flight
constexpr float kNextTool = 2.1f;  // a tool button slides out, the next tool flies in

// A tool takes the finger only while it carries this component, so its presence tells whether the
// tool is in play.
bool Draggable(GameObject& o) { return o.GetComponent<makeover::ToolDrag>() != nullptr; }
// Finished pimples and retired tools lose their box, which makes its absence the sign that they
// are done.
bool HasBox(GameObject& o) { return o.GetComponent<engine::BoxCollider>() != nullptr; }

class OpeningTest : public Level1Fixture {
  // Runs before the scene loads, so the controller starts on leftover values of 2 and 3 and the
  // test can see them replaced by 0 and 5.
  void BeforeLoad() override {
    e.prefs().SetInt("selectedCharacter", 2);
    e.prefs().SetInt("characterUnlocked1", 3);
  }
};

// SetUp has already run a frame of zero length, so the saves and the interstitial are checked as
// effects of the start itself. The peeler may be dragged only after the opening has played.
TEST_F(OpeningTest, SavesTheFirstCharacterFramesTheFaceAndOffersThePeeler) {
  EXPECT_EQ(e.prefs().GetInt("characterUnlocked1"), 5);
  EXPECT_EQ(e.prefs().GetInt("selectedCharacter"), 0);
  EXPECT_EQ(Interstitials(), 1);
  EXPECT_FALSE(Draggable(Of(L().Tool1)));
  Run(kIntro);
  GameObject& ch = Of(L().Character1);
  EXPECT_NEAR(ch.transform.localPosition.x, -0.59f, 1e-4);
  EXPECT_NEAR(ch.transform.localPosition.y, -6, 1e-4);
  EXPECT_NEAR(ch.transform.localScale.x, 0.8f, 1e-4);
  EXPECT_NEAR(Of(L().Circle1).transform.localScale.x, 1.1f, 1e-4);
  EXPECT_TRUE(Draggable(Of(L().Tool1)));
  EXPECT_TRUE(Of(L().Handindication).ActiveSelf());
}

TEST_F(OpeningTest, PressingAToolSwitchesThePointingHandOff) {
  Run(kIntro);
  Drag(Centre(Obj("PeepTool")), Centre(Obj("PeepTool")) + Vec2{-0.5f, 0.5f});
  EXPECT_FALSE(Of(L().Handindication).ActiveSelf());
}

class PimpleTest : public Level1Fixture {
 protected:
  void SetUp() override {
    Level1Fixture::SetUp();
    Run(kIntro);
  }
  // Moves the tool without the finger, so what follows depends on the colliders' contact alone.
  void Squeeze(int n) { Place(Of(L().Tool1), "PeepTool", "PepeDamage" + std::to_string(n)); }
};

TEST_F(PimpleTest, APimpleCountsOnlyOnceItsPopHasGrown) {
  // Held as a Ref because the collider is destroyed during the test: the Ref then tests false,
  // where a plain pointer would dangle.
  const engine::Ref<engine::BoxCollider> tip(Obj("PeepTool").GetComponent<engine::BoxCollider>());
  Squeeze(1);
  Run(kStep);
  EXPECT_FALSE(Of(L().CircleIndication1).ActiveSelf()) << "the pointer goes at the touch";
  // Together with the first step this is 0.92 s after the touch, when nothing may count yet. The
  // next 0.2 s brings it to 1.12 s, when the pimple must be in AllOffObject and its box gone.
  Run(0.9f);
  EXPECT_TRUE(L().AllOffObject.empty());
  EXPECT_TRUE(HasBox(Obj("PepeDamage1")));
  EXPECT_TRUE(tip);
  Run(0.2f);
  ASSERT_EQ(L().AllOffObject.size(), 1u);
  EXPECT_EQ(L().AllOffObject[0].Get(), &Obj("PepeDamage1"));
  EXPECT_FALSE(HasBox(Obj("PepeDamage1")));
  EXPECT_FALSE(tip) << "the tip's collider went with the pimple";
  const auto* fresh = Obj("PeepTool").GetComponent<engine::BoxCollider>();
  ASSERT_NE(fresh, nullptr) << "the tip is rearmed at once";
  // The new collider starts as a non-trigger and gets its trigger flag and its 0.2 width within
  // the next 0.45 s, about 1.57 s after the touch.
  EXPECT_FALSE(fresh->isTrigger);
  Run(0.45f);
  EXPECT_TRUE(fresh->isTrigger);
  EXPECT_FLOAT_EQ(fresh->size.x, 0.2f);
}

TEST_F(PimpleTest, TouchingAPimpleAgainBeforeItCountsDoesNotCountItTwice) {
  // The first touch is left after 0.2 s and repeated 0.2 s later, while its pop is still growing.
  // The list must end with one entry, not one for each contact.
  Squeeze(1);
  Run(0.2f);
  Away(Of(L().Tool1));
  Run(0.2f);
  Squeeze(1);
  Run(1);
  EXPECT_EQ(L().AllOffObject.size(), 1u);
}

TEST_F(PimpleTest, TheThirdPimpleSendsThePeelerAwayAndBringsItsButton) {
  for (int n = 1; n <= 3; ++n) {
    Squeeze(n);
    // Long enough for the pop to count and for the tip to become a trigger again, which the next
    // pimple depends on.
    Run(1.6f);
  }
  EXPECT_EQ(L().AllOffObject.size(), 3u);
  GameObject& tool = Of(L().Tool1);
  // Both components must be gone before the tool flies off, so it cannot be caught on its way out.
  EXPECT_FALSE(Draggable(tool));
  EXPECT_FALSE(HasBox(tool));
  Run(2.1f);
  EXPECT_NEAR(tool.transform.localPosition.x, 31.19f, 1e-3);
  EXPECT_NEAR(Of(L().RightBtn1).transform.localPosition.x, 400, 1e-2);
  EXPECT_NEAR(Of(L().RightBtn1).transform.localPosition.y, -350, 1e-2);
}

TEST_F(PimpleTest, AQuickDoubleTapOnTheToolButtonRunsItsStepOnce) {
  for (int n = 1; n <= 3; ++n) {
    Squeeze(n);
    Run(1.6f);
  }
  Run(2.1f);
  const auto* button = Of(L().RightBtn1).GetComponent<engine::RectTransform>();
  // Clicks are counted as a difference from this point, so sounds started earlier do not matter.
  const auto clicks = [&] {
    const auto& started = e.SoundsStarted();
    return std::count(started.begin(), started.end(), "buttonClick");
  };
  const auto before = clicks();
  for (const float gap : {0.1f, 0.2f}) {  // a tap, then another while the button slides out
    // Read anew for each tap, because the button is already sliding when the second one comes; the
    // old position could miss it and prove nothing.
    const Vec2 at = button->WorldCenter().xy();
    Finger(at, true);
    e.Frame(kStep);
    Finger(at, false);
    e.Frame(kStep);
    Run(gap);
  }
  EXPECT_EQ(clicks() - before, 1);
  Run(kNextTool);
  EXPECT_TRUE(Draggable(Of(L().Tool2)));
  EXPECT_TRUE(Of(L().Circle1).Child(1)->ActiveSelf());
}

// The tube can take the dots in either order; only when dot 1 is the second does the
// finished sub-step ask for an interstitial.
class CreamTest : public Level1Fixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CreamTest, BothDotsInEitherOrder) {
  const auto [first, second] = GetParam();
  // Four entries stand for three pimples and the hair. The same object serves for all, as only the
  // length is used here: the dots then raise it to 5 and 6.
  for (int i = 0; i < 4; ++i) L().AllOffObject.push_back(&Obj("PepeDamage1"));  // pimples and hair done
  L().Tool2Method();
  Run(kNextTool);
  GameObject& tube = Of(L().Tool3);
  ASSERT_TRUE(Draggable(tube));
  const auto pointAt = [&](int n) { return Centre(Obj("FaceWashDot" + std::to_string(n))); };
  const Vec2 d1 = Centre(Of(L().CircleIndication1)) - pointAt(1);
  EXPECT_LT(std::hypot(d1.x, d1.y), 0.01f) << "the pointers moved onto the dots";
  // The opening has already asked for an interstitial, so the sub-step is measured against a
  // baseline.
  const int before = Interstitials();

  Place(tube, "TubeObj", "FaceWashDot" + std::to_string(first));
  Run(2 * kStep);
  EXPECT_FALSE(Draggable(tube)) << "the tube is busy creaming";
  Run(1.8f);
  EXPECT_EQ(L().AllOffObject.size(), 5u);
  EXPECT_NEAR(Alpha("FaceWashDot" + std::to_string(first)), 1, 1e-3);
  EXPECT_TRUE(Draggable(tube) && HasBox(tube)) << "the tube is given back for the other dot";

  // The second dot can be placed straight away because the tube got its drag and its box back
  // after the first.
  Place(tube, "TubeObj", "FaceWashDot" + std::to_string(second));
  Run(1.9f);
  EXPECT_EQ(L().AllOffObject.size(), 6u);
  Run(1.1f);
  EXPECT_NEAR(tube.transform.localPosition.x, 31.19f, 1e-3);
  EXPECT_EQ(Interstitials() - before, second == 1 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, CreamTest, ::testing::Values(std::pair{1, 2}, std::pair{2, 1}));

class FoamTest : public Level1Fixture {
 protected:
  // Calls the soap step directly after the opening, without playing the tools before it, and waits
  // until the hands are in place.
  void SetUp() override {
    Level1Fixture::SetUp();
    Run(kIntro);
    L().Tool3Method();
    Run(1.1f);
  }
  // Holds the soapy hands on the face for exactly `fills` physics steps of contact.
  void Stroke(int fills) {
    // Neither the press frame nor the frame that begins the contact adds foam. Stroke(80)
    // therefore runs these two, then 79 filling frames, then the lifting frame, which is the 80th
    // fill. Moving the hands away and running one more frame ends the contact before the next
    // stroke.
    GameObject& hands = Of(L().SoapHands);
    Place(hands, "SoapHands", "PowderLayer");
    const Vec2 at = Centre(hands);
    Finger(at, true);
    Run(2 * kStep);  // the press switches the palms on; the next step begins the contact
    for (int i = 1; i < fills; ++i) e.Frame(kStep);
    Finger(at, false);
    e.Frame(kStep);  // this step still touches; then the lift switches the palms off
    Away(hands);
    e.Frame(kStep);
  }
};

TEST_F(FoamTest, LatherCompletesAfterFourPointEightSecondsOfContactInAnyNumberOfStrokes) {
  ASSERT_TRUE(Of(L().SoapHands).ActiveSelf());
  // A step adds 0.004, so 80 steps give 0.32; counting each palm separately would give 0.64. After
  // 235 steps the foam is at 0.94 and still open, and the 240th, at 4.8 s, completes it.
  Stroke(80);
  EXPECT_NEAR(Alpha("PowderLayer"), 0.32f, 1e-4) << "both palms together fill as fast as one";
  Run(1);
  EXPECT_NEAR(Alpha("PowderLayer"), 0.32f, 1e-4) << "leaving keeps the foam";
  Stroke(80);
  Stroke(75);  // 4.7 s in all
  EXPECT_NEAR(Alpha("PowderLayer"), 0.94f, 1e-3);
  EXPECT_TRUE(Of(L().SoapHands).ActiveSelf());
  Stroke(5);  // 4.8 s
  EXPECT_FALSE(Of(L().SoapHands).ActiveSelf());
  EXPECT_FALSE(Of(L().DustLayer).ActiveSelf());
  EXPECT_FALSE(Of(L().Facewashdot1).ActiveSelf());
  EXPECT_FALSE(Of(L().FaceHandIndication).ActiveSelf());
  Run(1.1f);
  EXPECT_NEAR(Of(L().RightBtn4).transform.localPosition.x, 400, 1e-2);
}

struct PadCase {
  // Foam alpha before wiping, the number of steps that wipe, and whether the pad must then be
  // finished.
  float start;
  int fills;
  bool finished;
};

class PadTest : public Level1Fixture, public ::testing::WithParamInterface<PadCase> {};

// Wiping ends the step only once the foam is below 0.1; a pad lifted at 0.1 leaves it open.
TEST_P(PadTest, TheStepEndsOnlyBelowATenth) {
  const PadCase c = GetParam();
  Run(kIntro);
  L().Tool3Method();
  Run(1.1f);
  L().HandOffMethod();
  Run(kNextTool);
  GameObject& pad = Of(L().Tool4);
  ASSERT_TRUE(Draggable(pad));
  // Set directly to place the foam next to the threshold, so no lathering has to be played first.
  Obj("PowderLayer").GetComponent<engine::SpriteRenderer>()->color.a = c.start;
  Place(pad, "Tool4", "PowderLayer");
  Run(static_cast<float>(c.fills + 1) * kStep);  // the first step only begins the contact
  Away(pad);
  Run(1);
  // The pad losing its box is the sign that the step has closed.
  EXPECT_EQ(!HasBox(pad), c.finished);
  if (!c.finished) {
    EXPECT_GE(Alpha("PowderLayer"), 0.1f);
  }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, PadTest,
                         ::testing::Values(PadCase{0.1081f, 2, false}, PadCase{0.1079f, 2, true},
                                           PadCase{0.5f, 99, false}, PadCase{0.5f, 101, true}));

TEST_F(Level1Fixture, TheFoamGoneClosesStepOneWithAQuarterBarAndTheFirstStepButton) {
  Run(kIntro);
  // Closes the step directly. The 2.6 s cover the character's return from the face framing, scale
  // 0.8 and height -6, to 0.5 and -2, along with the bar, the tick and the button.
  L().Tool4Method();
  Run(2.6f);
  GameObject& ch = Of(L().Character1);
  EXPECT_NEAR(ch.transform.localScale.x, 0.5f, 1e-4);
  EXPECT_NEAR(ch.transform.localPosition.y, -2, 1e-4);
  EXPECT_FLOAT_EQ(Of(L().FrontBar).GetComponent<engine::Image>()->FillAmount(), 0.25f);
  EXPECT_TRUE(Of(L().Tick1).ActiveSelf());
  EXPECT_TRUE(Of(L().FirstStepBtn).ActiveSelf());
  EXPECT_FALSE(Of(L().Circle1).Child(3)->ActiveSelf());
  EXPECT_EQ(L().lips.Get()->sprite, L().smoileLips);
}

}  // namespace
}  // namespace level1_test
